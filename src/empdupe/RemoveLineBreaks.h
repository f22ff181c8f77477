#pragma once

#include "common/UserDialogs.h"

namespace tallyfen {

// Tools command: copies an EMPDUPE file that an editor broke into lines back into one line, by
// leaving out every CR and LF byte. Asks for the file to read and the file to write, both boxes
// starting in startFolder (the EMPDUPE folder of the preferences).
Outcome RemoveLineBreaks(UserDialogs &dialogs, const QString &startFolder = QString());

} // namespace tallyfen
