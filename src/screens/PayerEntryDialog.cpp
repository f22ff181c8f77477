#include "PayerEntryDialog.h"

#include "DialogButtonRow.h"
#include "EntryForm.h"
#include "FieldScrollArea.h"
#include "PayerFields.h"
#include "common/HeldMessages.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace tallyfen {

PayerEntryDialog::PayerEntryDialog(PayerMaintenance &maintenance, UserDialogs &dialogs,
                                   const QString &helpPage, bool offerOriginalEmpdupe, QWidget *parent)
    : QDialog(parent), maintenance(maintenance), dialogs(dialogs),
      entryForm(new EntryForm(payerFieldGroups(PayerFieldUse::Entry), this))
{
    auto *buttons = new DialogButtonRow(*this);
    buttons->addHelp(helpPage, dialogs, QStringLiteral("Click to view online help"));
    if (offerOriginalEmpdupe) {
        QPushButton *load = buttons->addButton(QStringLiteral("Load from original EMPDUPE"), QString());
        connect(load, &QPushButton::clicked, this,
                [this] { showTexts(this->maintenance.textsFromOriginalEmpdupe()); });
    }
    buttons->addCancel(QStringLiteral("Click to close this screen without saving changes."));
    QPushButton *saveButton = buttons->addAffirmative(
        QStringLiteral("Save"), QStringLiteral("Click to Save Payer's Details to the Payer List"));
    connect(saveButton, &QPushButton::clicked, this, &PayerEntryDialog::accept);
    buttons->setMainButton(saveButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new FieldScrollArea(entryForm, this), 1);
    layout->addWidget(buttons);
}

void PayerEntryDialog::showTexts(const PayerTexts &texts)
{
    EntryBinding(*entryForm).load(payerEntryTexts(texts));
}

void PayerEntryDialog::accept()
{
    entryForm->clearMarkers();
    PayerTexts texts = payerTexts(EntryBinding(*entryForm).gather());
    HeldMessages held(dialogs);
    const PayerMaintenance::EntryResult result = save(texts, held);
    showTexts(texts);
    entryForm->showFindings(result.findings);
    entryForm->focusFirstFlagged();
    // The marks are drawn before the message about them appears.
    repaint();
    held.release();
    // A list that could not be written still holds the entry, so the screen has done its part.
    if (result.outcome != Outcome::Refused)
        QDialog::accept();
}

} // namespace tallyfen
