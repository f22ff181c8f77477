#include "PayeeScreen.h"

#include "DialogButtonRow.h"
#include "EntryBinding.h"
#include "EntryForm.h"
#include "EntryMarker.h"
#include "FieldScrollArea.h"
#include "app/PayeeEditing.h"
#include "common/SilentDialogs.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyfen {

const QString PayeeScreen::defaultIgnoreWarningsHelp = QStringLiteral(
    "Indicates one or more fields may be incorrect. Review and if field is correct choose Ignore "
    "Warnings to force a Save.");

namespace {

const QString amountValidationHelp =
    QStringLiteral("Indicates one or more amounts are not valid - as per pop up message");

// Labels and boxes that come and go keep their place, so that nothing jumps on Save.
void keepPlaceWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    widget->hide();
}

} // namespace

PayeeScreen::PayeeScreen(PayeeEditing &editing, const QList<EntryGroup> &fields, const Texts &texts,
                         const QString &helpPage, UserDialogs &dialogs, QWidget *parent)
    : QDialog(parent), editing(editing), dialogs(dialogs), entryForm(new EntryForm(fields, this))
{
    setWindowTitle(texts.title);
    EntryBinding(*entryForm).load(editing.shownTexts());
    entryForm->input(QStringLiteral("PayeeID"))->setEnabled(editing.isNew());

    QWidget *markerRow = buildMarkerRow(texts.ignoreWarningsHelp);
    auto *buttons = new DialogButtonRow(*this);
    buttons->addHelp(helpPage, dialogs);
    QPushButton *saveButton = buttons->addAffirmative(
        QStringLiteral("Save"), QStringLiteral("Click to check this Payee and save it"));
    connect(saveButton, &QPushButton::clicked, this, &PayeeScreen::save);
    QPushButton *close = buttons->addDismissive(
        QStringLiteral("Close"), QStringLiteral("Click to close this dialog without saving any changes"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->setMainButton(saveButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new FieldScrollArea(entryForm, this), 1);
    layout->addWidget(markerRow);
    layout->addWidget(buttons);
    loadedTexts = EntryBinding(*entryForm).gather();
    // Check All found this payee wrong: show where before the user has to ask with Save.
    if (!editing.isNew() && editing.record().Checked == u"Error") {
        SilentDialogs quiet;
        showVerdict(editing.check(editing.typedEntry(EntryBinding(*entryForm).gather()),
                                  ignoreWarnings->isChecked(), quiet));
        entryForm->focusFirstFlagged();
    }
}

QWidget *PayeeScreen::buildMarkerRow(const QString &ignoreWarningsHelp)
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    invalidAmountLabel = new QLabel(QStringLiteral("Check $999999"), row);
    invalidAmountMarker =
        entryForm->addMarker(QStringLiteral("Check999999"), invalidAmountLabel->text(), row);
    invalidAmountMarker->setHelp(QStringLiteral("Indicates one of the amount fields is 999999, which may "
                                                "indicate an error on import. Fix amount or choose Ignore "
                                                "Warnings."));
    amountValidationLabel = new QLabel(QStringLiteral("Amount Validation"), row);
    amountValidationMarker =
        entryForm->addMarker(QLatin1String(Finding::AmountValidation), amountValidationLabel->text(), row);
    amountValidationMarker->setHelp(amountValidationHelp);
    ignoreWarnings = new QCheckBox(QStringLiteral("Ignore Warnings"), row);
    ignoreWarningsMarker =
        entryForm->addMarker(QStringLiteral("IgnoreWarnings"), ignoreWarnings->text(), row);
    ignoreWarningsMarker->setHelp(ignoreWarningsHelp);

    for (QWidget *widget :
         {static_cast<QWidget *>(invalidAmountLabel), static_cast<QWidget *>(amountValidationLabel),
          static_cast<QWidget *>(ignoreWarnings)})
        keepPlaceWhenHidden(widget);
    layout->addWidget(invalidAmountLabel);
    layout->addWidget(invalidAmountMarker);
    layout->addSpacing(layout->spacing() * 4);
    layout->addWidget(amountValidationLabel);
    layout->addWidget(amountValidationMarker);
    layout->addStretch();
    layout->addWidget(ignoreWarnings);
    layout->addWidget(ignoreWarningsMarker);

    // Warnings accepted on an earlier Save stay accepted: the box shows ticked from the start.
    ignoreWarnings->setChecked(editing.warningsAccepted());
    ignoreWarnings->setVisible(editing.warningsAccepted());
    connect(ignoreWarnings, &QCheckBox::clicked, this, [this] { editing.toggleIgnoreWarnings(); });
    return row;
}

void PayeeScreen::save()
{
    const PayeeEntry typed = editing.typedEntry(EntryBinding(*entryForm).gather());
    const PayeeEditing::Verdict verdict = editing.check(typed, ignoreWarnings->isChecked(), dialogs);
    // The markers are drawn before any message about them appears.
    showVerdict(verdict);
    repaint();
    if (editing.store(verdict, dialogs))
        accept();
    else
        entryForm->focusFirstFlagged();
}

void PayeeScreen::showVerdict(const PayeeEditing::Verdict &verdict)
{
    entryForm->showFindings(verdict.check.findings);
    bool invalidAmount = false;
    for (const Finding &finding : verdict.check.findings)
        invalidAmount = invalidAmount || finding.severity == Finding::Severity::InvalidAmount;
    if (invalidAmount)
        invalidAmountMarker->showWarning();
    invalidAmountLabel->setVisible(invalidAmount);
    amountValidationLabel->setVisible(amountValidationMarker->state() != EntryMarker::State::Clear);
    // Warnings accepted before stay in sight with their box ticked.
    ignoreWarnings->setVisible(verdict.showIgnoreWarnings || ignoreWarnings->isChecked());
    if (verdict.showIgnoreWarnings)
        ignoreWarningsMarker->showWarning();
}

void PayeeScreen::reject()
{
    if (EntryBinding(*entryForm).gather() != loadedTexts) {
        switch (dialogs.askQuestion(PayeeEditing::unsavedChangesQuestion,
                                    UserDialogs::Buttons::SaveDiscardCancel)) {
        case UserDialogs::Answer::Yes:
            // A payee that fails its rules keeps the screen open with the markers shown.
            save();
            return;
        case UserDialogs::Answer::No:
            break;
        case UserDialogs::Answer::Cancel:
            return;
        }
    }
    QDialog::reject();
}

} // namespace tallyfen
