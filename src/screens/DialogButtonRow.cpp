#include "DialogButtonRow.h"

#include "ScreenHelp.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

namespace tallyfen {

const QString DialogButtonRow::helpToolTip = QStringLiteral("Click to open online help in browser window");
const QString DialogButtonRow::cancelToolTip =
    QStringLiteral("Click to close this dialog without saving any changes");

DialogButtonRow::DialogButtonRow(QDialog &dialog)
    : QWidget(&dialog), dialog(dialog), commands(new QHBoxLayout), box(new QDialogButtonBox(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(commands);
    row->addStretch();
    row->addWidget(box);
}

QPushButton *DialogButtonRow::named(QPushButton *button, const QString &toolTip)
{
    button->setToolTip(toolTip);
    button->setAccessibleName(button->text().trimmed());
    orderTabs();
    return button;
}

QPushButton *DialogButtonRow::add(const QString &text, const QString &toolTip, int role)
{
    // The box's own accepted() and rejected() stay unconnected: each button says what it does.
    return named(box->addButton(text, QDialogButtonBox::ButtonRole(role)), toolTip);
}

QPushButton *DialogButtonRow::addButton(const QString &text, const QString &toolTip)
{
    auto *button = new QPushButton(text, this);
    commands->addWidget(button);
    return named(button, toolTip);
}

// Tab walks the row as it is seen: the commands on the left, then the box in the desktop's order.
void DialogButtonRow::orderTabs()
{
    QWidgetList chain;
    for (int i = 0; i < commands->count(); ++i)
        if (QWidget *widget = commands->itemAt(i)->widget())
            chain.append(widget);
    // The box lays its buttons out by role as they are added.
    QList<QAbstractButton *> boxed = box->buttons();
    std::sort(boxed.begin(), boxed.end(), [this](QAbstractButton *a, QAbstractButton *b) {
        return box->layout()->indexOf(a) < box->layout()->indexOf(b);
    });
    for (QAbstractButton *button : boxed)
        chain.append(button);
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));
}

QPushButton *DialogButtonRow::addAffirmative(const QString &text, const QString &toolTip)
{
    return add(text, toolTip, QDialogButtonBox::AcceptRole);
}

QPushButton *DialogButtonRow::addDismissive(const QString &text, const QString &toolTip)
{
    return add(text, toolTip, QDialogButtonBox::RejectRole);
}

QPushButton *DialogButtonRow::addHelpButton(const QString &toolTip)
{
    auto *help = new QPushButton(QStringLiteral("Help"), this);
    commands->insertWidget(0, help);
    return named(help, toolTip);
}

QPushButton *DialogButtonRow::addHelp(const QString &helpPage, UserDialogs &dialogs, const QString &toolTip)
{
    QPushButton *help = addHelpButton(toolTip);
    connectHelp(help, helpPage, dialogs);
    return help;
}

QPushButton *DialogButtonRow::addOk()
{
    QPushButton *ok = addAffirmative(QStringLiteral("OK"),
                                     QStringLiteral("Click to close this dialog and save any changes"));
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    setMainButton(ok);
    return ok;
}

QPushButton *DialogButtonRow::addCancel(const QString &toolTip)
{
    QPushButton *cancel = addDismissive(QStringLiteral("Cancel"), toolTip);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return cancel;
}

void DialogButtonRow::setMainButton(QPushButton *button)
{
    for (QPushButton *other : findChildren<QPushButton *>())
        other->setDefault(other == button);
}

} // namespace tallyfen
