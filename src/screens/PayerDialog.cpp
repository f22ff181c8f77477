#include "PayerDialog.h"

#include "DialogButtonRow.h"
#include "EntryForm.h"
#include "FieldScrollArea.h"
#include "PayerFields.h"
#include "PayerListDialog.h"
#include "model/Report.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyfen {

PayerDialog::PayerDialog(PayerMaintenance &maintenance, const Report &report, UserDialogs &dialogs,
                         const QString &helpPage, QWidget *parent)
    : QDialog(parent), maintenance(maintenance), report(report), dialogs(dialogs), helpPage(helpPage),
      entryForm(new EntryForm(payerFieldGroups(PayerFieldUse::ReportPayer), this))
{
    setWindowTitle(QStringLiteral("Payer Details for this Report"));
    auto *note = new QLabel(QStringLiteral("Non-editable screen - make changes from Payer List"), this);

    auto *buttons = new DialogButtonRow(*this);
    QPushButton *fromList = buttons->addButton(QStringLiteral("Select from Payer List"),
                                               QStringLiteral("Click here to view the PayerList"));
    buttons->addHelp(helpPage, dialogs);
    QPushButton *close = buttons->addDismissive(
        QStringLiteral("Close"), QStringLiteral("Click to close this dialog without saving any changes"));
    QPushButton *update = buttons->addAffirmative(
        QStringLiteral("Update"), QStringLiteral("Click to close this dialog and save any changes"));
    buttons->setMainButton(update);
    connect(fromList, &QPushButton::clicked, this, [this, update] {
        PayerListDialog list(this->maintenance, this->report, this->dialogs, this->helpPage, this);
        if (list.exec() == QDialog::Accepted) {
            changed = true;
            // The Payer just chosen is taken with Enter.
            update->setFocus();
        }
        showReportPayer();
    });
    connect(close, &QPushButton::clicked, this, &PayerDialog::reject);
    connect(update, &QPushButton::clicked, this, &PayerDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(new FieldScrollArea(entryForm, this), 1);
    layout->addWidget(buttons);
    showReportPayer();
    // A Report without a Payer starts at the list.
    if (report.PayerKey().isEmpty())
        fromList->setFocus();
}

void PayerDialog::showReportPayer()
{
    EntryBinding(*entryForm).load(payerEntryTexts(maintenance.reportPayerTexts()));
}

PayerTexts PayerDialog::shownTexts() const
{
    return payerTexts(EntryBinding(*entryForm).gather());
}

void PayerDialog::accept()
{
    maintenance.updateReportPayer(shownTexts());
    changed = true;
    QDialog::accept();
}

void PayerDialog::reject()
{
    // A Payer set elsewhere (from the command line, say) differs from the snapshot too, but only
    // a Payer chosen here is a change of this screen to ask about.
    const PayerTexts shown = shownTexts();
    if (changed && maintenance.differsFromSnapshot(shown)) {
        switch (dialogs.askQuestion(
            QStringLiteral("Change of Payer Details have not been updated for this Report. "
                           "\r\n\r\nDo you want update the Payer Details in this Report "
                           "before closing this screen?"),
            UserDialogs::Buttons::YesNoCancel)) {
        case UserDialogs::Answer::Yes:
            maintenance.takeSnapshot(shown);
            changed = true;
            break;
        case UserDialogs::Answer::No:
            break;
        case UserDialogs::Answer::Cancel:
            return;
        }
    }
    QDialog::reject();
}

} // namespace tallyfen
