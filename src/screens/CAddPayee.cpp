#include "CAddPayee.h"

#include "OnlineHelp.h"
#include "PayeeTypeChoice.h"
#include "common/UserDialogs.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyfen {

CAddPayee::CAddPayee(UserDialogs &dialogs, const QString &helpPage, QWidget *parent)
    : QDialog(parent), dialogs(dialogs)
{
    setWindowTitle(QStringLiteral("Tallyfen - Add Payee"));
    auto *heading = new QLabel(QStringLiteral("Add Payee(s)"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    heading->setFont(bold);
    types = new PayeeTypeChoice(QStringLiteral("Select Payment Summary Type"), this);

    auto button = [this](const QString &text, const QString &tip) {
        auto *pushButton = new QPushButton(text, this);
        pushButton->setAutoDefault(false);
        pushButton->setToolTip(tip);
        return pushButton;
    };
    QPushButton *manual = button(QStringLiteral("Manually Add One"),
                                 QStringLiteral("Click to type in one Payee of the chosen type"));
    manual->setObjectName(QStringLiteral("manual"));
    manual->setDefault(true);
    QPushButton *import = button(QStringLiteral("Tab Delimited Import"),
                                 QStringLiteral("Click to import Payees of the chosen type from a tab "
                                                "delimited file"));
    import->setObjectName(QStringLiteral("import"));
    QPushButton *help =
        button(QStringLiteral("Help"), QStringLiteral("Click to open online help in browser window"));
    QPushButton *cancel = button(QStringLiteral("Cancel"), QStringLiteral("Click to close this dialog"));
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(manual, &QPushButton::clicked, this, [this] { choose(Way::ManualEntry); });
    connect(import, &QPushButton::clicked, this, [this] { choose(Way::TabDelimitedImport); });
    connect(help, &QPushButton::clicked, this, [this, helpPage] { openOnlineHelp(helpPage, this->dialogs); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *ways = new QHBoxLayout;
    ways->addWidget(manual);
    ways->addWidget(import);
    auto *closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(help);
    closing->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(types);
    layout->addLayout(ways);
    layout->addLayout(closing);
}

void CAddPayee::choose(Way way)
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
