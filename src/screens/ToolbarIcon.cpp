#include "ToolbarIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tallyfen {

namespace {

const QColor ink(60, 60, 60);
const QColor paper(255, 255, 255);
const QColor folder(232, 184, 74);
const QColor folderInk(150, 105, 20);
const QColor blue(47, 111, 191);
const QColor board(181, 130, 74);

void page(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(ink, 1));
    p.setBrush(paper);
    p.drawRect(r);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    for (qreal y = r.top() + 3; y < r.bottom() - 1; y += 2.5)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

// Each drawing fills a 16 by 16 square.
void draw(QPainter &p, ToolbarIcon::Kind kind)
{
    switch (kind) {
    case ToolbarIcon::Kind::New: {
        QPainterPath sheet;
        sheet.moveTo(3.5, 1.5);
        sheet.lineTo(9.5, 1.5);
        sheet.lineTo(12.5, 4.5);
        sheet.lineTo(12.5, 14.5);
        sheet.lineTo(3.5, 14.5);
        sheet.closeSubpath();
        p.setPen(QPen(ink, 1));
        p.setBrush(paper);
        p.drawPath(sheet);
        p.drawPolyline(QPolygonF{{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}});
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 190, 40));
        p.drawEllipse(QPointF(12, 12), 2.5, 2.5);
        break;
    }
    case ToolbarIcon::Kind::Open:
        p.setPen(QPen(folderInk, 1));
        p.setBrush(folder.darker(115));
        p.drawPolygon(QPolygonF{{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {13.5, 5}, {13.5, 13.5}, {1.5, 13.5}});
        p.setBrush(folder);
        p.drawPolygon(QPolygonF{{3.5, 7.5}, {15, 7.5}, {13.5, 13.5}, {1.5, 13.5}});
        break;
    case ToolbarIcon::Kind::Save:
        p.setPen(QPen(blue.darker(140), 1));
        p.setBrush(blue);
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(paper);
        p.drawRect(QRectF(4, 2, 8, 5));
        p.setBrush(QColor(210, 215, 225));
        p.drawRect(QRectF(4.5, 9.5, 7, 5));
        p.setBrush(blue.darker(140));
        p.drawRect(QRectF(9, 10.5, 1.5, 3));
        break;
    case ToolbarIcon::Kind::Cut:
        p.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5.5, 10), QPointF(11, 1.5));
        p.drawLine(QPointF(10.5, 10), QPointF(5, 1.5));
        p.setPen(QPen(QColor(200, 40, 40), 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(4.5, 12), 2.2, 2.2);
        p.drawEllipse(QPointF(11.5, 12), 2.2, 2.2);
        break;
    case ToolbarIcon::Kind::Copy:
        page(p, QRectF(1.5, 1.5, 8, 10));
        page(p, QRectF(6.5, 4.5, 8, 10));
        break;
    case ToolbarIcon::Kind::Paste:
        p.setPen(QPen(board.darker(150), 1));
        p.setBrush(board);
        p.drawRoundedRect(QRectF(1.5, 2.5, 11, 12), 1, 1);
        p.setBrush(QColor(190, 190, 190));
        p.drawRoundedRect(QRectF(4.5, 1.5, 5, 3), 1, 1);
        page(p, QRectF(6.5, 6.5, 8, 8));
        break;
    case ToolbarIcon::Kind::Print:
        p.setPen(QPen(ink, 1));
        p.setBrush(paper);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(170, 170, 170));
        p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
        p.setBrush(paper);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 170, 60));
        p.drawEllipse(QPointF(12.5, 8.5), 0.8, 0.8);
        break;
    case ToolbarIcon::Kind::About:
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.setBrush(paper);
        p.drawEllipse(QPointF(8, 4.7), 1.3, 1.3);
        p.drawRoundedRect(QRectF(6.9, 7, 2.2, 6), 0.6, 0.6);
        break;
    }
}

const char *themeName(ToolbarIcon::Kind kind)
{
    switch (kind) {
    case ToolbarIcon::Kind::New:
        return "document-new";
    case ToolbarIcon::Kind::Open:
        return "document-open";
    case ToolbarIcon::Kind::Save:
        return "document-save";
    case ToolbarIcon::Kind::Cut:
        return "edit-cut";
    case ToolbarIcon::Kind::Copy:
        return "edit-copy";
    case ToolbarIcon::Kind::Paste:
        return "edit-paste";
    case ToolbarIcon::Kind::Print:
        return "document-print";
    case ToolbarIcon::Kind::About:
        return "help-about";
    }
    return "";
}

} // namespace

QIcon ToolbarIcon::icon(Kind kind)
{
    return QIcon::fromTheme(QLatin1String(themeName(kind)), QIcon(new ToolbarIcon(kind)));
}

void ToolbarIcon::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect.topLeft());
    painter->scale(rect.width() / 16.0, rect.height() / 16.0);
    // A command that cannot be used now shows faded, as the theme's icons do.
    if (mode == QIcon::Disabled)
        painter->setOpacity(0.35);
    draw(*painter, kind);
    painter->restore();
}

QPixmap ToolbarIcon::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return picture;
}

} // namespace tallyfen
