#include "OnlineHelp.h"

#include "common/UserDialogs.h"

#include <QDesktopServices>
#include <QUrl>

namespace tallyfen {

void openOnlineHelp(const QString &address, UserDialogs &dialogs)
{
    if (!QDesktopServices::openUrl(QUrl(address)))
        dialogs.showMessage(
            QStringLiteral("An error occurred while trying to access the Tallyfen Help page "
                           "(%1).\n\nPlease send this message to support@ostrel.com.au so that we "
                           "can fix it.")
                .arg(address));
}

} // namespace tallyfen
