#include "DialogButtonRow.h"

#include "ScreenHelp.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace tallyfen {

const QString DialogButtonRow::helpToolTip = QStringLiteral("Click to open online help in browser window");
const QString DialogButtonRow::cancelToolTip =
    QStringLiteral("Click to close this dialog without saving any changes");

DialogButtonRow::DialogButtonRow(QDialog &dialog)
    : QWidget(&dialog), dialog(dialog), row(new QHBoxLayout(this))
{
    row->setContentsMargins(0, 0, 0, 0);
}

QPushButton *DialogButtonRow::addButton(const QString &text, const QString &toolTip)
{
    auto *button = new QPushButton(text, this);
    button->setToolTip(toolTip);
    button->setAccessibleName(text.trimmed());
    row->addWidget(button);
    return button;
}

QPushButton *DialogButtonRow::addHelp(const QString &helpPage, UserDialogs &dialogs, const QString &toolTip)
{
    QPushButton *help = addButton(QStringLiteral("Help"), toolTip);
    connectHelp(help, helpPage, dialogs);
    return help;
}

QPushButton *DialogButtonRow::addOk()
{
    QPushButton *ok =
        addButton(QStringLiteral("OK"), QStringLiteral("Click to close this dialog and save any changes"));
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    setMainButton(ok);
    return ok;
}

QPushButton *DialogButtonRow::addCancel(const QString &toolTip)
{
    QPushButton *cancel = addButton(QStringLiteral("Cancel"), toolTip);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return cancel;
}

void DialogButtonRow::addStretch()
{
    row->addStretch();
}

void DialogButtonRow::setMainButton(QPushButton *button)
{
    for (QPushButton *other : findChildren<QPushButton *>())
        other->setDefault(other == button);
}

} // namespace tallyfen
