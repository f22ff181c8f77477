#pragma once

#include <QSize>

class QWidget;

namespace tallyfen {

// Gives a window the size it asks for, as far as its display has room for it and its frame.
void resizeWithinScreen(QWidget &window, QSize wanted);
// Keeps a small window wide enough for its whole title beside the title bar's buttons.
void makeRoomForTitle(QWidget &window);
// The width that makeRoomForTitle keeps.
int titleRoom(const QWidget &window);

} // namespace tallyfen
