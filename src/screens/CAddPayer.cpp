#include "CAddPayer.h"

#include "model/Report.h"

namespace tallyfen {

CAddPayer::CAddPayer(PayerMaintenance &maintenance, const Report &report, UserDialogs &dialogs,
                     const QString &helpPage, QWidget *parent)
    : PayerEntryDialog(maintenance, dialogs, helpPage, report.LoadedFromEmpdupe() == QLatin1String("Yes"),
                       parent)
{
    setWindowTitle(QStringLiteral("Payer List - Add a new Payer"));
}

PayerMaintenance::EntryResult CAddPayer::save(PayerTexts &texts)
{
    return maintenance.add(texts, dialogs);
}

} // namespace tallyfen
