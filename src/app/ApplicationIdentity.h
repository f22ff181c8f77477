#pragma once

#include <QString>

namespace tallyfen {

// The program's name as the user sees it: the caption of its message boxes.
QString programName();

// Who the program is to Qt: the maker and release that key its settings, and its version. The
// desktop program and tallyfen-cli set the same, so that both read the same preferences. No
// display name is set, because Qt's desktop platforms would add it to every window caption, and
// the captions ("Tallyfen - Preferences") already name the program.
void setApplicationIdentity();

} // namespace tallyfen
