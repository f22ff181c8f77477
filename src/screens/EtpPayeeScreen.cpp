#include "EtpPayeeScreen.h"

#include "PayeeFieldTables.h"
#include "app/Preferences.h"

namespace tallyfen {

EtpPayeeScreen::EtpPayeeScreen(PayeeEditing &editing, const Preferences &preferences, UserDialogs &dialogs,
                               QWidget *parent)
    : PayeeScreen(
          editing, etpFieldTable(),
          {QStringLiteral("Tallyfen - Eligible Termination Payment (ETP)"),
           // Worded as the ETP screen has always worded it.
           QStringLiteral("Indicates one or more fields may be incorrect. Review and if filed is correct "
                          "choose Ignore Warnings to force a Save.")},
          preferences.helpPage(), dialogs, parent)
{
}

} // namespace tallyfen
