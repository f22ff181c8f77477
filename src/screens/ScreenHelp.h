#pragma once

#include <QMap>
#include <QString>

class QAbstractButton;
class QWidget;

namespace tallyfen {

class UserDialogs;

// Help and F1 open the user guide inside the program at the section of the screen they were
// pressed on. The maker's web page (the "Help Page" preference) stands in only where the guide
// is not installed.

// The section that explains the messages that say "See Help".
inline const QString seeHelpSection = QStringLiteral("messages-that-say-see-help");

// The guide section of every screen, by the screen's class name: those with a Help button and those
// that only F1 opens the guide from.
const QMap<QString, QString> &screenHelpSections();

// Opens the guide, or brings up the one already open over this window, at section.
void openGuide(QWidget *from, const QString &section, const QString &webPage, UserDialogs &dialogs);
// Opens the guide at the section of screen, looked up by its class.
void openScreenHelp(QWidget *screen, const QString &webPage, UserDialogs &dialogs);
// The button opens the guide at the section of its window; F1 there presses it.
void connectHelp(QAbstractButton *help, const QString &webPage, UserDialogs &dialogs);
// F1 on the button's window presses it, for a Help button whose click is wired elsewhere.
void addHelpKey(QAbstractButton *help);
// F1 on a screen without a Help button opens its section, when the guide is installed.
void addGuideKey(QWidget *screen);

} // namespace tallyfen
