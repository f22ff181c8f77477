#include "AddPayeeDialog.h"

#include "DialogButtonRow.h"
#include "PayeeTypeChoice.h"
#include "common/UserDialogs.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyfen {

AddPayeeDialog::AddPayeeDialog(UserDialogs &dialogs, const QString &helpPage, QWidget *parent)
    : QDialog(parent), dialogs(dialogs)
{
    setWindowTitle(QStringLiteral("Tallyfen - Add Payee"));
    auto *heading = new QLabel(QStringLiteral("Add Payee(s)"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    heading->setFont(bold);
    types = new PayeeTypeChoice(QStringLiteral("Select Payment Summary Type"), this);

    auto *buttons = new DialogButtonRow(*this);
    QPushButton *manual = buttons->addButton(QStringLiteral("Manually Add One"),
                                             QStringLiteral("Click to type in one Payee of the chosen type"));
    manual->setObjectName(QStringLiteral("manual"));
    QPushButton *import = buttons->addButton(
        QStringLiteral("Tab Delimited Import"),
        QStringLiteral("Click to import Payees of the chosen type from a tab delimited file"));
    import->setObjectName(QStringLiteral("import"));
    buttons->addHelp(helpPage, dialogs);
    buttons->addCancel(QStringLiteral("Click to close this dialog"))->setObjectName(QStringLiteral("cancel"));
    buttons->setMainButton(manual);
    connect(manual, &QPushButton::clicked, this, [this] { choose(Way::ManualEntry); });
    connect(import, &QPushButton::clicked, this, [this] { choose(Way::TabDelimitedImport); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(types);
    layout->addWidget(buttons);
}

void AddPayeeDialog::choose(Way way)
{
    const std::optional<PayeeFileType> type = types->chosen();
    if (!type) {
        dialogs.showMessage(QStringLiteral("Please selection a Payment Summary Type before continuing."));
        return;
    }
    chosen = {way, *type};
    types->clear();
    accept();
}

} // namespace tallyfen
