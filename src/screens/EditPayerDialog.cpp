#include "EditPayerDialog.h"

namespace tallyfen {

EditPayerDialog::EditPayerDialog(PayerMaintenance &maintenance, const QString &key,
                                 const PayerListEntry &entry, UserDialogs &dialogs, const QString &helpPage,
                                 QWidget *parent)
    : PayerEntryDialog(maintenance, dialogs, helpPage, false, parent), key(key)
{
    setWindowTitle(QStringLiteral("Payer List - Edit an existing Payer"));
    showTexts(PayerMaintenance::textsOf(entry));
}

PayerMaintenance::EntryResult EditPayerDialog::save(PayerTexts &texts, UserDialogs &messages)
{
    return maintenance.edit(key, texts, messages);
}

} // namespace tallyfen
