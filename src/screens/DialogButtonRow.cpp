#include "DialogButtonRow.h"

#include "OnlineHelp.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace tallyfen {

DialogButtonRow::DialogButtonRow(QDialog &dialog)
    : QWidget(&dialog), dialog(dialog), row(new QHBoxLayout(this))
{
    row->setContentsMargins(0, 0, 0, 0);
}

QPushButton *DialogButtonRow::addButton(const QString &text, const QString &toolTip)
{
    auto *button = new QPushButton(text, this);
    button->setToolTip(toolTip);
    row->addWidget(button);
    return button;
}

QPushButton *DialogButtonRow::addHelp(const QString &helpPage, UserDialogs &dialogs)
{
    QPushButton *help =
        addButton(QStringLiteral("Help"), QStringLiteral("Click to open online help in browser window"));
    connect(help, &QPushButton::clicked, this, [helpPage, &dialogs] { openOnlineHelp(helpPage, dialogs); });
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

QPushButton *DialogButtonRow::addCancel()
{
    QPushButton *cancel = addButton(QStringLiteral("Cancel"),
                                    QStringLiteral("Click to close this dialog without saving any changes"));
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
