#include "HowToUseDialog.h"

#include "FieldScrollArea.h"
#include "ScreenHelp.h"
#include "WorkflowPicture.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyfen {

HowToUseDialog::HowToUseDialog(UserDialogs &dialogs, const QString &helpPage, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Tallyfen - Outline of Process"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new FieldScrollArea(new WorkflowPicture, this), 1);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *help = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    connectHelp(help, helpPage, dialogs);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

} // namespace tallyfen
