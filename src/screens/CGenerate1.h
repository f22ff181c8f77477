#pragma once

#include <QDialog>

class QPushButton;

namespace tallyfen {

class EmpdupeSummary;
class Report;
class UserDialogs;

// Generate Files: writes the EMPDUPE lodgement file of the open Report and saves its summary.
class CGenerate1 : public QDialog
{
    Q_OBJECT

public:
    // The summary outlives the dialog so that it can still be saved after the dialog is reopened.
    CGenerate1(const Report &report, EmpdupeSummary &summary, UserDialogs &dialogs,
               const QString &savedFilesFolder, QWidget *parent = nullptr);

private:
    void onEmpdupeFile();
    void onSummary();

    const Report &report;
    EmpdupeSummary &summary;
    UserDialogs &dialogs;
    QString savedFilesFolder;
    QPushButton *empdupeFile;
    QPushButton *summaryFile;
};

} // namespace tallyfen
