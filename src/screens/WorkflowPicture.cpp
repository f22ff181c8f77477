#include "WorkflowPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>

namespace tallyfen {

namespace {
struct Step
{
    const char *title;
    const char *detail;
};
const Step steps[] = {
    {"1. Payer", "Choose the Payer from the Payer List (add or edit Payers there)"},
    {"2. Year", "Choose the year ended 30 June"},
    {"3. Payees", "Add INB, ETP and BUS payees, import them from tab-delimited files, or load them from an "
                  "existing EMPDUPE file"},
    {"4. Supplier", "Who sends the file to the ATO"},
    {"5. Ref No.", "An optional file reference"},
    {"6. Data Review", "Check All until no payee is left to be checked"},
    {"7. Generate Files", "EMPDUPE.A01, its summary and the PDF payment summaries"},
};
} // namespace

WorkflowPicture::WorkflowPicture(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(560, 500);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // A screen reader cannot see the drawing, so it hears the same steps as text.
    setAccessibleName(QStringLiteral("Outline of the Tallyfen process"));
    QStringList description;
    for (const Step &step : steps)
        description.append(
            QStringLiteral("%1: %2.").arg(QLatin1String(step.title), QLatin1String(step.detail)));
    setAccessibleDescription(description.join(u' '));
}

void WorkflowPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int count = int(std::size(steps));
    const qreal margin = 16;
    const qreal gap = 14;
    const qreal boxHeight = (height() - 2 * margin - (count - 1) * gap) / count;
    const qreal titleWidth = qMin<qreal>(170, width() * 0.3);
    const QColor blue(0, 0, 255);
    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(font().pointSizeF() * 1.15);

    for (int i = 0; i < count; ++i) {
        const qreal top = margin + i * (boxHeight + gap);
        const QRectF box(margin, top, width() - 2 * margin, boxHeight);
        const QRectF titleBox(box.left(), box.top(), titleWidth, box.height());
        const bool last = i == count - 1;

        painter.setPen(QPen(blue, 1.5));
        painter.setBrush(last ? QColor(225, 235, 255) : QColor(245, 248, 255));
        painter.drawRoundedRect(box, 8, 8);
        painter.setBrush(blue);
        painter.drawRoundedRect(titleBox, 8, 8);

        painter.setPen(Qt::white);
        painter.setFont(titleFont);
        painter.drawText(titleBox, Qt::AlignCenter, QLatin1String(steps[i].title));
        painter.setPen(Qt::black);
        painter.setFont(font());
        painter.drawText(box.adjusted(titleWidth + 12, 0, -8, 0), Qt::AlignVCenter | Qt::TextWordWrap,
                         QLatin1String(steps[i].detail));

        if (!last) {
            // An arrow down to the next step.
            const qreal x = titleBox.center().x();
            const qreal y0 = box.bottom() + 1;
            const qreal y1 = box.bottom() + gap - 1;
            painter.setPen(QPen(blue, 2));
            painter.drawLine(QPointF(x, y0), QPointF(x, y1 - 4));
            QPainterPath head;
            head.moveTo(x - 5, y1 - 6);
            head.lineTo(x + 5, y1 - 6);
            head.lineTo(x, y1);
            head.closeSubpath();
            painter.fillPath(head, blue);
        }
    }
}

} // namespace tallyfen
