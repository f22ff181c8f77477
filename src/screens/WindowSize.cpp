#include "WindowSize.h"

#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

namespace tallyfen {

void resizeWithinScreen(QWidget &window, QSize wanted)
{
    if (const QScreen *screen = window.screen()) {
        // Room for the title bar and the frame the window manager adds.
        const QSize room = screen->availableGeometry().size() - QSize(16, 48);
        wanted = wanted.boundedTo(room);
    }
    window.resize(wanted.expandedTo(window.minimumSize()));
}

int titleRoom(const QWidget &window)
{
    QFont font = window.font();
    font.setBold(true);
    // The window manager's buttons and margins take about ten lines' height.
    return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + QFontMetrics(font).height() * 10;
}

void makeRoomForTitle(QWidget &window)
{
    window.setMinimumWidth(std::max(window.minimumWidth(), titleRoom(window)));
}

} // namespace tallyfen
