#pragma once

#include <QString>

namespace tallyfen {

// The program's name as the user sees it: the caption of its message boxes.
QString programName();

// Who the desktop program is to Qt: the maker and release that key its settings, and its
// version. No display name is set, because Qt's desktop platforms would add it to every window
// caption, and the captions ("Tallyfen - Preferences") already name the program.
void setApplicationIdentity();

} // namespace tallyfen
