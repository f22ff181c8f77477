#pragma once

#include <QDialog>

namespace tallyfen {

class EntryForm;
class Report;
class UserDialogs;

// The optional file reference of a Report.
class CFileRef1 : public QDialog
{
    Q_OBJECT

public:
    CFileRef1(Report &report, UserDialogs &dialogs, QWidget *parent = nullptr);

    void accept() override;

private:
    Report &report;
    UserDialogs &dialogs;
    EntryForm *form;
};

} // namespace tallyfen
