#pragma once

#include "PayerEntryDialog.h"

namespace tallyfen {

// An entry of the Payer List changed in place, under the key it had.
class CEditPayer : public PayerEntryDialog
{
    Q_OBJECT

public:
    CEditPayer(PayerMaintenance &maintenance, const QString &key, const CPayers &entry, UserDialogs &dialogs,
               const QString &helpPage, QWidget *parent = nullptr);

protected:
    PayerMaintenance::EntryResult save(PayerTexts &texts) override;

private:
    QString key;
};

} // namespace tallyfen
