#pragma once

#include <QDialog>

class QLineEdit;

namespace tallyfen {

class Report;
class UserDialogs;

// The optional file reference of a Report.
class CFileRef1 : public QDialog
{
    Q_OBJECT

public:
    CFileRef1(Report &report, UserDialogs &dialogs, QWidget *parent = nullptr);

    QLineEdit *referenceEdit() const { return reference; }

    void accept() override;

private:
    Report &report;
    UserDialogs &dialogs;
    QLineEdit *reference;
};

} // namespace tallyfen
