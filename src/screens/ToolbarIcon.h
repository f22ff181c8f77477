#pragma once

#include <QIcon>
#include <QIconEngine>

namespace tallyfen {

// The toolbar's pictures, drawn at whatever size the screen asks for so that they stay sharp at
// any scale. They ship with the program; the desktop's icon theme may still put its own in
// their place.
class ToolbarIcon : public QIconEngine
{
public:
    enum class Kind { New, Open, Save, Cut, Copy, Paste, Print, About };

    // The theme's icon of that name when the theme has one, else the drawing.
    static QIcon icon(Kind kind);

    explicit ToolbarIcon(Kind kind) : kind(kind) {}
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    // A transparent picture of the drawing; QIconEngine's own leaves the pixels around it as
    // whatever the memory held.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override { return new ToolbarIcon(kind); }

private:
    Kind kind;
};

} // namespace tallyfen
