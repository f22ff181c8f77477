#pragma once

#include <QScrollArea>

namespace tallyfen {

// The field area of an entry screen. Where the display has room the window opens as large as the
// fields need, without scroll bars; on a small display, or when the user makes the window
// smaller, the fields scroll and the buttons below them stay in view.
class FieldScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    FieldScrollArea(QWidget *fields, QWidget *parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool windowFitted = false;
};

} // namespace tallyfen
