#pragma once

#include <QString>

namespace tallyfen {

class UserDialogs;

// Opens a web page in the user's browser, telling the user when the browser cannot be started.
void openOnlineHelp(const QString &address, UserDialogs &dialogs);

} // namespace tallyfen
