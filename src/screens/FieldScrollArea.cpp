#include "FieldScrollArea.h"

#include "WindowSize.h"

#include <QEvent>
#include <QScrollBar>

namespace tallyfen {

FieldScrollArea::FieldScrollArea(QWidget *fields, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(fields);
    window()->installEventFilter(this);
}

// QScrollArea's own hint stops at a few dozen lines of text, which would cut a large form short
// on any display.
QSize FieldScrollArea::sizeHint() const
{
    return widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) +
           QSize(frameWidth() * 2, frameWidth() * 2);
}

QSize FieldScrollArea::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    const int bar = verticalScrollBar()->sizeHint().width();
    return {std::min(sizeHint().width(), line * 12 + bar), std::min(sizeHint().height(), line * 6 + bar)};
}

// Qt opens a window at no more than two thirds of the display: the first time the window shows,
// it takes the size its fields need, as far as the display has room.
bool FieldScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window() && event->type() == QEvent::Show && !windowFitted) {
        windowFitted = true;
        resizeWithinScreen(*window(), window()->sizeHint());
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace tallyfen
