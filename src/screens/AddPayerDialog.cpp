#include "AddPayerDialog.h"

#include "model/Report.h"

namespace tallyfen {

AddPayerDialog::AddPayerDialog(PayerMaintenance &maintenance, const Report &report, UserDialogs &dialogs,
                               const QString &helpPage, QWidget *parent)
    : PayerEntryDialog(maintenance, dialogs, helpPage, report.LoadedFromEmpdupe() == QLatin1String("Yes"),
                       parent)
{
    setWindowTitle(QStringLiteral("Payer List - Add a new Payer"));
}

PayerMaintenance::EntryResult AddPayerDialog::save(PayerTexts &texts, UserDialogs &messages)
{
    return maintenance.add(texts, messages);
}

} // namespace tallyfen
