#include "YearDialog.h"

#include "ScreenHelp.h"
#include "WindowSize.h"

#include "app/YearChoice.h"
#include "model/Report.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyfen {

YearDialog::YearDialog(Report &report, UserDialogs &dialogs, const QString &helpPage, QWidget *parent)
    : QDialog(parent), report(report), dialogs(dialogs), years(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Tallyfen - Choose Year"));
    makeRoomForTitle(*this);
    years->addItems(reportYearChoices());
    const YearChoiceStart start = yearChoiceStart(report);
    years->setCurrentIndex(years->findText(start.year));
    years->setEnabled(start.enabled);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *help = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    QPushButton *cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    help->setToolTip(QStringLiteral("Click to open online help in browser window"));
    cancel->setToolTip(QStringLiteral("Click to close this dialog without saving any changes"));
    ok->setToolTip(QStringLiteral("Click to close this dialog and save any changes"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connectHelp(help, helpPage, this->dialogs);

    auto *layout = new QVBoxLayout(this);
    auto *prompt = new QLabel(QStringLiteral("Select a Year ended 30 June for this File"), this);
    prompt->setBuddy(years);
    years->setAccessibleName(QStringLiteral("Year ended 30 June"));
    layout->addWidget(prompt);
    layout->addWidget(years);
    layout->addWidget(buttons);
}

void YearDialog::accept()
{
    if (chooseReportYear(report, years->currentText(), dialogs))
        QDialog::accept();
}

} // namespace tallyfen
