#pragma once

#include "PayerEntryDialog.h"

namespace tallyfen {

// An entry of the Payer List changed in place, under the key it had.
class EditPayerDialog : public PayerEntryDialog
{
    Q_OBJECT

public:
    EditPayerDialog(PayerMaintenance &maintenance, const QString &key, const PayerListEntry &entry,
                    UserDialogs &dialogs, const QString &helpPage, QWidget *parent = nullptr);

protected:
    PayerMaintenance::EntryResult save(PayerTexts &texts, UserDialogs &messages) override;

private:
    QString key;
};

} // namespace tallyfen
