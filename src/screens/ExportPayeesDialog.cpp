#include "ExportPayeesDialog.h"

#include "DialogButtonRow.h"
#include "PayeeTypeChoice.h"
#include "transfer/ExportPayees.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyfen {

ExportPayeesDialog::ExportPayeesDialog(const Report &report, const QString &startFolder, UserDialogs &dialogs,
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

    auto *buttons = new DialogButtonRow(*this);
    QPushButton *exportButton = buttons->addAffirmative(
        QStringLiteral("Tab Delimited Export"),
        QStringLiteral("Click to write the Payees of the chosen type to a tab delimited file"));
    exportButton->setObjectName(QStringLiteral("export"));
    buttons->addHelp(helpPage, dialogs);
    buttons->addCancel(QStringLiteral("Click to close this dialog"))->setObjectName(QStringLiteral("cancel"));
    buttons->setMainButton(exportButton);
    connect(exportButton, &QPushButton::clicked, this, &ExportPayeesDialog::onExport);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(types);
    layout->addWidget(buttons);
}

void ExportPayeesDialog::onExport()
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
