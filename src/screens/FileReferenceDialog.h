#pragma once

#include <QDialog>

namespace tallyfen {

class EntryForm;
class Report;
class UserDialogs;

// The optional file reference of a Report.
class FileReferenceDialog : public QDialog
{
    Q_OBJECT

public:
    FileReferenceDialog(Report &report, UserDialogs &dialogs, QWidget *parent = nullptr);

    void accept() override;

private:
    Report &report;
    UserDialogs &dialogs;
    EntryForm *form;
};

} // namespace tallyfen
