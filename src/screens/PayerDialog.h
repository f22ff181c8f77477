#pragma once

#include "app/PayerMaintenance.h"

#include <QDialog>

namespace tallyfen {

class EntryForm;

// The Report's Payer, shown read-only; it is chosen and changed through the Payer List.
// Enter is Update; Esc is Close, which asks first when a Payer was chosen but not updated.
class PayerDialog : public QDialog
{
    Q_OBJECT

public:
    PayerDialog(PayerMaintenance &maintenance, const Report &report, UserDialogs &dialogs,
                const QString &helpPage, QWidget *parent = nullptr);

    EntryForm &form() const { return *entryForm; }
    // True once the Report's Payer or its snapshot was changed here.
    bool changedReport() const { return changed; }

    // Update.
    void accept() override;
    // Close.
    void reject() override;

private:
    void showReportPayer();
    PayerTexts shownTexts() const;

    PayerMaintenance &maintenance;
    const Report &report;
    UserDialogs &dialogs;
    QString helpPage;
    EntryForm *entryForm;
    bool changed = false;
};

} // namespace tallyfen
