#include "PayeeScreens.h"

#include "BusPayeeScreen.h"
#include "EtpPayeeScreen.h"
#include "InbPayeeScreen.h"
#include "app/PayeeEditing.h"
#include "model/Report.h"

namespace tallyfen {

std::unique_ptr<PayeeScreen> makePayeeScreen(PayeeEditing &editing, const Preferences &preferences,
                                             UserDialogs &dialogs, QWidget *parent)
{
    const QString &type = editing.payeeType();
    if (type == u"INB")
        return std::make_unique<InbPayeeScreen>(editing, preferences, dialogs, parent);
    if (type == u"ETP")
        return std::make_unique<EtpPayeeScreen>(editing, preferences, dialogs, parent);
    if (type == u"BUS")
        return std::make_unique<BusPayeeScreen>(editing, preferences, dialogs, parent);
    return nullptr;
}

namespace {

bool runPayeeScreen(QWidget *parent, PayeeEditing &editing, const Preferences &preferences,
                    UserDialogs &dialogs)
{
    const std::unique_ptr<PayeeScreen> screen = makePayeeScreen(editing, preferences, dialogs, parent);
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
    const Payee *stored = report.Payees.find(payeeID);
    if (!stored)
        return false;
    PayeeEditing editing(report, *stored);
    return runPayeeScreen(parent, editing, preferences, dialogs);
}

} // namespace tallyfen
