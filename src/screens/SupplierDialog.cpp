#include "SupplierDialog.h"

#include "DialogButtonRow.h"
#include "EntryBinding.h"
#include "EntryForm.h"
#include "FieldScrollArea.h"
#include "PayerFields.h"
#include "common/HeldMessages.h"
#include "model/Report.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyfen {

namespace {

EntryField supplierField(SupplierItem item, const char *label, const char *help, int width)
{
    return {QString::fromLatin1(supplierItemName(item)),
            QString::fromLatin1(label),
            QString::fromLatin1(help),
            EntryField::Kind::Text,
            width,
            {}};
}

EntryField stateField(SupplierItem item, const char *help)
{
    return {QString::fromLatin1(supplierItemName(item)),
            QStringLiteral("State:"),
            QString::fromLatin1(help),
            EntryField::Kind::Choice,
            4,
            stateChoices()};
}

const char *const countryHelp = "Enter Supplier's Country - leave blank if Australia";

QList<EntryGroup> supplierFieldGroups()
{
    return {
        {QString(),
         {supplierField(SupplierName,
                        "Name:", "Enter the Name of the person/entity that will be sending the data", 52),
          supplierField(SupplierABN, "ABN/WPN:", "Enter Supplier's ABN in this format XX XXX XXX XXX", 16)}},
        {QStringLiteral("Supplier Street Address"),
         {supplierField(SupplierStreetLine1, "Address Line 1:", "Enter Supplier's street address Line 1", 52),
          supplierField(SupplierStreetLine2, "Address Line 2:",
                        "Enter Supplier's street address Line 2 - leave empty if none", 52),
          supplierField(SupplierStreetSuburb,
                        "Suburb:", "Enter suburb, town or city of Supplier's street address", 38),
          stateField(SupplierStreetState,
                     "Enter the state or territory for the street address of the Supplier"),
          supplierField(SupplierStreetPostcode,
                        "PCode:", "Enter 4 digit postcode for the street address of the Supplier", 6),
          supplierField(SupplierStreetCountry, "Country:", countryHelp, 20)}},
        {QStringLiteral("Supplier Postal Address"),
         {supplierField(SupplierPostalLine1, "Address Line 1:", "Enter Supplier's postal address Line 1", 52),
          supplierField(SupplierPostalLine2, "Address Line 2:",
                        "Enter Supplier's postal address Line 2 - leave empty if none", 52),
          supplierField(SupplierPostalSuburb,
                        "Suburb:", "Enter suburb, town or city of Supplier's postal address", 38),
          stateField(SupplierPostalState,
                     "Enter the state or territory for the postal address of the Supplier"),
          supplierField(SupplierPostalPostcode,
                        "PCode:", "Enter 4 digit postcode for the postal address of the Supplier", 6),
          supplierField(SupplierPostalCountry, "Country:", countryHelp, 20)},
         1},
        {QStringLiteral("Supplier - Other Information"),
         {supplierField(SupplierContact, "Contact Name:",
                        "Enter the name of a contact person in the entity sending the data", 38),
          supplierField(
              SupplierPhone, "Contact Telephone:",
              "Enter the phone number of the nominated contact person, use this format XX XXXX XXXX for "
              "landline and XXXX XXX XXX for mobile",
              16),
          supplierField(SupplierFax, "Fax No:", "Enter Supplier's fax number in this format XX XXXX XXXX",
                        16),
          supplierField(SupplierEmail, "Email:", "Enter Supplier's email address", 40),
          supplierField(SupplierGatewayID, "Gateway User Id:",
                        "Enter Supplier's registered Tax Office Corporate Gateway User Id, if registered",
                        20)},
         1},
    };
}

} // namespace

SupplierDialog::SupplierDialog(Report &report, QSettings &store, UserDialogs &dialogs,
                               const QString &helpPage, QWidget *parent)
    : QDialog(parent), report(report), openingSupplier(report.Supplier),
      openingSnapshot(report.SupplierSnapshot), details(report, store), dialogs(dialogs),
      entryForm(new EntryForm(supplierFieldGroups(), this))
{
    setWindowTitle(QStringLiteral("Supplier Details for this Report"));
    auto *note = new QLabel(
        QStringLiteral("The Supplier is the person/entity that will be sending the data to the ATO"), this);

    auto *buttons = new DialogButtonRow(*this);
    QPushButton *loadDefault =
        buttons->addButton(QStringLiteral("Load Default"),
                           QStringLiteral("Click to load previously saved default Supplier Details"));
    QPushButton *sameAsPayer = buttons->addButton(
        QStringLiteral("Same as Payer"),
        QStringLiteral("Click to set Supplier Details the same as the current Payer Details"));
    if (report.LoadedFromEmpdupe() == QLatin1String("Yes")) {
        QPushButton *original = buttons->addButton(QStringLiteral("Load from original EMPDUPE"), QString());
        connect(original, &QPushButton::clicked, this, [this] {
            SupplierTexts texts = shownTexts();
            this->details.fromOriginalEmpdupe(texts);
            showTexts(texts);
        });
    }
    QPushButton *setDefault = buttons->addButton(
        QStringLiteral(" Set as Default"),
        QStringLiteral(
            "Click to save the current details as default Supplier Details to re-use in other Reports"));
    buttons->addHelp(helpPage, dialogs, QStringLiteral("Click to view online help"));
    QPushButton *close = buttons->addDismissive(
        QStringLiteral("Close"), QStringLiteral("Click to close this screen without saving changes."));
    QPushButton *update = buttons->addAffirmative(
        QStringLiteral("Update for this Report"),
        QStringLiteral("Click to update Supplier Details in this report and close this window"));
    buttons->setMainButton(update);

    connect(loadDefault, &QPushButton::clicked, this, [this] {
        SupplierTexts texts = shownTexts();
        if (this->details.loadDefault(texts, this->dialogs))
            showTexts(texts);
    });
    connect(sameAsPayer, &QPushButton::clicked, this, [this] {
        SupplierTexts texts = shownTexts();
        if (this->details.sameAsPayer(texts, this->dialogs))
            showTexts(texts);
    });
    connect(setDefault, &QPushButton::clicked, this, [this] {
        entryForm->clearMarkers();
        SupplierTexts texts = shownTexts();
        HeldMessages held(this->dialogs);
        showResult(texts, this->details.setAsDefault(texts, held));
        held.release();
    });
    connect(close, &QPushButton::clicked, this, &SupplierDialog::reject);
    connect(update, &QPushButton::clicked, this, &SupplierDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(new FieldScrollArea(entryForm, this), 1);
    layout->addWidget(buttons);
    showTexts(details.shown());
}

SupplierTexts SupplierDialog::shownTexts() const
{
    SupplierTexts texts;
    fromEntryTexts(EntryBinding(*entryForm).gather(), texts, &supplierItemName);
    return texts;
}

void SupplierDialog::showTexts(const SupplierTexts &texts)
{
    EntryBinding(*entryForm).load(toEntryTexts(texts, &supplierItemName));
}

bool SupplierDialog::showResult(const SupplierTexts &texts, const SupplierDetails::Result &result)
{
    showTexts(texts);
    entryForm->showFindings(result.findings);
    entryForm->focusFirstFlagged();
    // Drawn now, before a held message about the marks appears.
    repaint();
    return result.outcome == Outcome::Done;
}

void SupplierDialog::accept()
{
    entryForm->clearMarkers();
    SupplierTexts texts = shownTexts();
    // The marks stand before the message about them appears.
    HeldMessages held(dialogs);
    const bool updated = showResult(texts, details.update(texts, held));
    held.release();
    if (updated)
        QDialog::accept();
}

bool SupplierDialog::changedReport() const
{
    return report.Supplier != openingSupplier || report.SupplierSnapshot != openingSnapshot;
}

void SupplierDialog::reject()
{
    entryForm->clearMarkers();
    SupplierTexts texts = shownTexts();
    HeldMessages held(dialogs);
    const SupplierDetails::Result result = details.close(texts, held);
    if (result.outcome == Outcome::Cancelled) {
        held.release();
        return;
    }
    const bool closed = showResult(texts, result);
    held.release();
    if (!closed)
        return;
    QDialog::reject();
}

} // namespace tallyfen
