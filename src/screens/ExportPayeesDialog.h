#pragma once

#include <QDialog>

namespace tallyfen {

class PayeeTypeChoice;
class Report;
class UserDialogs;

// Export Payees: chooses the payment summary type whose payees are written to a tab-delimited
// file, then runs the export.
class ExportPayeesDialog : public QDialog
{
    Q_OBJECT

public:
    // startFolder is the folder of saved EMPDUPE files, where the file box starts.
    ExportPayeesDialog(const Report &report, const QString &startFolder, UserDialogs &dialogs,
                       const QString &helpPage, QWidget *parent = nullptr);

private:
    void onExport();

    const Report &report;
    QString startFolder;
    UserDialogs &dialogs;
    PayeeTypeChoice *types;
};

} // namespace tallyfen
