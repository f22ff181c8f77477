#pragma once

#include <QWidget>

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace tallyfen {

class UserDialogs;

// The row of buttons under a dialog, left to right in the order they are added, which is also
// their tab order. Help, OK and Cancel come with their usual tooltips and actions; any other
// button brings its own tooltip. The main button is the one Enter presses; Esc rejects the
// dialog, so a screen whose Close asks a question does so in its reject().
class DialogButtonRow : public QWidget
{
    Q_OBJECT

public:
    explicit DialogButtonRow(QDialog &dialog);

    static const QString helpToolTip;
    static const QString cancelToolTip;

    // The accessible name is the text without the blanks some captions start with.
    QPushButton *addButton(const QString &text, const QString &toolTip);
    // Opens the guide at the dialog's section, also on F1; the web page only when the guide is not
    // installed. Some screens word the tooltip their own way.
    QPushButton *addHelp(const QString &helpPage, UserDialogs &dialogs, const QString &toolTip = helpToolTip);
    // Accepts the dialog; OK is the main button unless another is made so.
    QPushButton *addOk();
    // Rejects the dialog.
    QPushButton *addCancel(const QString &toolTip = cancelToolTip);
    void addStretch();

    void setMainButton(QPushButton *button);

private:
    QDialog &dialog;
    QHBoxLayout *row;
};

} // namespace tallyfen
