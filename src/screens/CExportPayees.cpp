#include "CExportPayees.h"

#include "OnlineHelp.h"
#include "PayeeTypeChoice.h"
#include "transfer/ExportPayees.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyfen {

CExportPayees::CExportPayees(const Report &report, const QString &startFolder, UserDialogs &dialogs,
                             const QString &helpPage, QWidget *parent)
    : QDialog(parent), report(report), startFolder(startFolder), dialogs(dialogs)
{
    setWindowTitle(QStringLiteral("Tallyfen - Export Payees"));
    auto *heading = new QLabel(QStringLiteral("Export Payees"), this);
    QFont bold(QStringLiteral("Tahoma"));
    bold.setPointSizeF(heading->font().pointSizeF() * 1.3);
    bold.setBold(true);
    heading->setFont(bold);
    types = new PayeeTypeChoice(QStringLiteral("Select Payee Type"), this);
    types->setStyleSheet(QStringLiteral("QGroupBox { color: #0000ff; }"));

    auto *exportButton = new QPushButton(QStringLiteral("Tab Delimited Export"), this);
    exportButton->setObjectName(QStringLiteral("export"));
    exportButton->setDefault(true);
    exportButton->setToolTip(
        QStringLiteral("Click to write the Payees of the chosen type to a tab delimited file"));
    auto *help = new QPushButton(QStringLiteral("Help"), this);
    help->setAutoDefault(false);
    help->setToolTip(QStringLiteral("Click to open online help in browser window"));
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setAutoDefault(false);
    cancel->setToolTip(QStringLiteral("Click to close this dialog"));
    connect(exportButton, &QPushButton::clicked, this, &CExportPayees::onExport);
    connect(help, &QPushButton::clicked, this, [this, helpPage] { openOnlineHelp(helpPage, this->dialogs); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(exportButton);
    buttons->addStretch();
    buttons->addWidget(help);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(types);
    layout->addLayout(buttons);
}

void CExportPayees::onExport()
{
    const std::optional<PayeeFileType> type = types->chosen();
    if (!type) {
        dialogs.showMessage(QStringLiteral("Please selection a Payee Type before continuing."));
        return;
    }
    accept();
    ExportPayees(report, *type, startFolder, dialogs);
}

} // namespace tallyfen
