#include "PayeeScreens.h"

#include "CPayeeBUS.h"
#include "CPayeeETP.h"
#include "CPayeeINB.h"
#include "app/PayeeEditing.h"
#include "model/Report.h"

#include <memory>

namespace tallyfen {

namespace {

bool runPayeeScreen(QWidget *parent, PayeeEditing &editing, const Preferences &preferences,
                    UserDialogs &dialogs)
{
    std::unique_ptr<PayeeScreen> screen;
    const QString &type = editing.payeeType();
    if (type == u"INB")
        screen = std::make_unique<CPayeeINB>(editing, preferences, dialogs, parent);
    else if (type == u"ETP")
        screen = std::make_unique<CPayeeETP>(editing, preferences, dialogs, parent);
    else if (type == u"BUS")
        screen = std::make_unique<CPayeeBUS>(editing, preferences, dialogs, parent);
    if (!screen) {
        dialogs.showMessage(QStringLiteral("Invalid Payee Type - Please contact Ostrel about this error."));
        return false;
    }
    return screen->exec() == QDialog::Accepted;
}

} // namespace

bool openNewPayee(QWidget *parent, Report &report, const Preferences &preferences, UserDialogs &dialogs,
                  const QString &payeeType, const QString &dataSource)
{
    PayeeEditing editing(report, payeeType, dataSource);
    return runPayeeScreen(parent, editing, preferences, dialogs);
}

bool openStoredPayee(QWidget *parent, Report &report, const Preferences &preferences, UserDialogs &dialogs,
                     qint32 payeeID)
{
    const CCards *stored = report.Payees.find(payeeID);
    if (!stored)
        return false;
    PayeeEditing editing(report, *stored);
    return runPayeeScreen(parent, editing, preferences, dialogs);
}

} // namespace tallyfen
