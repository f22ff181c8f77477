#pragma once

#include <QWidget>

class QDialog;
class QDialogButtonBox;
class QHBoxLayout;
class QPushButton;

namespace tallyfen {

class UserDialogs;

// The row of buttons under a dialog: Help and the dialog's own commands on the left, on the right
// the button that does what the dialog is for and the one that leaves it, in the order the
// desktop puts OK and Cancel. The tab order follows the row. Help, OK and
// Cancel come with their usual tooltips and actions; any other button brings its own tooltip.
// The main button is the one Enter presses; Esc rejects the dialog, so a screen whose Close asks
// a question does so in its reject().
class DialogButtonRow : public QWidget
{
    Q_OBJECT

public:
    explicit DialogButtonRow(QDialog &dialog);

    static const QString helpToolTip;
    static const QString cancelToolTip;

    // One of the dialog's own commands ("Add", "Load Default"). The accessible name is the text
    // without the blanks some captions start with.
    QPushButton *addButton(const QString &text, const QString &toolTip);
    // The button that does what the dialog is for ("Save", "Update", "Select for Report").
    QPushButton *addAffirmative(const QString &text, const QString &toolTip);
    // The button that leaves the dialog ("Close", "Cancel").
    QPushButton *addDismissive(const QString &text, const QString &toolTip);
    // Opens the guide at the dialog's section, also on F1; the web page only when the guide is not
    // installed. Some screens word the tooltip their own way.
    QPushButton *addHelp(const QString &helpPage, UserDialogs &dialogs, const QString &toolTip = helpToolTip);
    // Help in its place, for a screen that opens its help its own way.
    QPushButton *addHelpButton(const QString &toolTip = helpToolTip);
    // Accepts the dialog; OK is the main button unless another is made so.
    QPushButton *addOk();
    // Rejects the dialog.
    QPushButton *addCancel(const QString &toolTip = cancelToolTip);

    void setMainButton(QPushButton *button);

private:
    QPushButton *add(const QString &text, const QString &toolTip, int role);
    QPushButton *named(QPushButton *button, const QString &toolTip);
    void orderTabs();

    QDialog &dialog;
    QHBoxLayout *commands;
    QDialogButtonBox *box;
};

} // namespace tallyfen
