#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace tallyfen {

class PayeeEditing;
class PayeeScreen;
class Preferences;
class Report;
class UserDialogs;

// The screen of the payee's type, or null for a type other than "INB", "ETP" and "BUS".
std::unique_ptr<PayeeScreen> makePayeeScreen(PayeeEditing &editing, const Preferences &preferences,
                                             UserDialogs &dialogs, QWidget *parent = nullptr);

// Opens an empty payee screen of the type ("INB", "ETP" or "BUS") for a payee from the given
// origin ("Manually Added"). True when the payee was saved, which changed the Report.
bool openNewPayee(QWidget *parent, Report &report, const Preferences &preferences, UserDialogs &dialogs,
                  const QString &payeeType, const QString &dataSource);

// Opens the screen of a stored payee's type. True when the payee was saved, which changed the
// Report; false when the Report holds no such payee.
bool openStoredPayee(QWidget *parent, Report &report, const Preferences &preferences, UserDialogs &dialogs,
                     qint32 payeeID);

} // namespace tallyfen
