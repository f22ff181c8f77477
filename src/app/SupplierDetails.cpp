#include "SupplierDetails.h"

#include "PayerMaintenance.h"
#include "Preferences.h"
#include "model/Report.h"

#include <QDir>
#include <QSettings>

namespace tallyfen {

static const char *const defaultNames[SupplierItemCount] = {
    "Supplier Name",    "Supplier ABN",    "Supplier SLine 1",  "Supplier SLine 2",   "Supplier SSuburb",
    "Supplier SState",  "Supplier SPCode", "Supplier SCountry", "Supplier PLine 1",   "Supplier PLine 2",
    "Supplier PSuburb", "Supplier PState", "Supplier PPCode",   "Supplier PCountry",  "Supplier Contact",
    "Supplier Phone",   "Supplier Fax",    "Supplier Email",    "Supplier Gateway ID"};

QString SupplierDetails::defaultValueName(SupplierItem item)
{
    return QLatin1String(defaultNames[item]);
}

SupplierDetails::SupplierDetails(Report &report, QSettings &store) : report(report), store(store) {}

SupplierTexts SupplierDetails::shown() const
{
    SupplierTexts texts = report.Supplier;
    texts[SupplierABN] = groupedABN(texts[SupplierABN]);
    return texts;
}

SupplierValidation SupplierDetails::updateReport(Report &report, const SupplierTexts &texts)
{
    SupplierValidation validation = validateSupplier(texts, nullptr);
    if (validation.passed()) {
        report.Supplier = validation.tidied;
        std::copy(validation.tidied.begin(), validation.tidied.end(), report.SupplierSnapshot.begin());
        report.SupplierSnapshot[Report::SnapshotCheckedIndex] = QStringLiteral("checked");
    }
    return validation;
}

SupplierDetails::Result SupplierDetails::update(SupplierTexts &texts, UserDialogs &dialogs)
{
    const SupplierValidation validation = validateSupplier(texts, &dialogs);
    texts = validation.tidied;
    if (!validation.passed()) {
        dialogs.showMessage(supplierUpdateMessage);
        return {Outcome::Refused, validation.findings};
    }
    updateReport(report, texts);
    return {Outcome::Done, {}};
}

bool SupplierDetails::differsFromSnapshot(const SupplierTexts &texts) const
{
    for (int i = 0; i < SupplierItemCount; ++i) {
        QString value = texts[i];
        if (i == SupplierABN)
            value.remove(u' ');
        if (value != report.SupplierSnapshot[i])
            return true;
    }
    return false;
}

SupplierDetails::Result SupplierDetails::close(SupplierTexts &texts, UserDialogs &dialogs)
{
    if (!differsFromSnapshot(texts))
        return {Outcome::Done, {}};
    switch (dialogs.askQuestion(
        QStringLiteral("Changes to the Supplier have not been Updated for this Report. "
                       "\r\n\r\nDo you want to update the Supplier Details for this Report "
                       "before closing this screen?"),
        UserDialogs::Buttons::YesNoCancel)) {
    case UserDialogs::Answer::Yes:
        return update(texts, dialogs);
    case UserDialogs::Answer::No:
        std::copy(report.SupplierSnapshot.begin(), report.SupplierSnapshot.begin() + SupplierItemCount,
                  report.Supplier.begin());
        return {Outcome::Done, {}};
    case UserDialogs::Answer::Cancel:
        break;
    }
    return {Outcome::Cancelled, {}};
}

SupplierTexts SupplierDetails::readDefault(QSettings &store)
{
    SupplierTexts texts;
    store.beginGroup(Preferences::group);
    for (int i = 0; i < SupplierItemCount; ++i)
        texts[i] = store.value(defaultValueName(SupplierItem(i))).toString();
    store.endGroup();
    return texts;
}

bool SupplierDetails::loadDefault(SupplierTexts &texts, UserDialogs &dialogs) const
{
    if (dialogs.askQuestion(QStringLiteral("Supplier fields on this screen will be replaced with the default "
                                           "Supplier Details stored in the Registry. \r\n\r\nProceed?")) !=
        UserDialogs::Answer::Yes)
        return false;
    texts = readDefault(store);
    return true;
}

SupplierDetails::Result SupplierDetails::setAsDefault(SupplierTexts &texts, UserDialogs &dialogs)
{
    const SupplierValidation validation = validateSupplier(texts, &dialogs);
    texts = validation.tidied;
    if (!validation.passed()) {
        dialogs.showMessage(supplierSetDefaultMessage);
        return {Outcome::Refused, validation.findings};
    }
    if (dialogs.askQuestion(
            QStringLiteral("Details on this screen will replace the current \ndefault Supplier "
                           "Details stored in the Registry. \r\n\r\nProceed?")) != UserDialogs::Answer::Yes)
        return {Outcome::Cancelled, {}};
    store.beginGroup(Preferences::group);
    for (int i = 0; i < SupplierItemCount; ++i)
        store.setValue(defaultValueName(SupplierItem(i)), texts[i]);
    store.endGroup();
    store.sync();
    // A settings file that cannot be written (no home folder, or one without write access)
    // would leave the default Supplier unset while the user is told it was stored.
    if (store.status() != QSettings::NoError) {
        dialogs.showMessage(QStringLiteral("The default Supplier could not be stored: the settings file %1 "
                                           "cannot be written.")
                                .arg(QDir::toNativeSeparators(store.fileName())));
        return {Outcome::Failed, {}};
    }
    return {Outcome::Done, {}};
}

bool SupplierDetails::sameAsPayer(SupplierTexts &texts, UserDialogs &dialogs) const
{
    if (report.PayerKey().isEmpty()) {
        dialogs.showMessage(QStringLiteral("Please first select a Payer for this Report."));
        return false;
    }
    const QString gateway = texts[SupplierGatewayID];
    texts = SupplierTexts();
    texts[SupplierName] = report.Payer[PayerName];
    texts[SupplierABN] = groupedABN(report.Payer[PayerABN]);
    texts[SupplierPostalLine1] = report.Payer[PayerAddressLine1];
    texts[SupplierPostalLine2] = report.Payer[PayerAddressLine2];
    texts[SupplierPostalSuburb] = report.Payer[PayerSuburb];
    texts[SupplierPostalState] = report.Payer[PayerState];
    texts[SupplierPostalPostcode] = report.Payer[PayerPostcode];
    texts[SupplierPostalCountry] = report.Payer[PayerCountry];
    texts[SupplierContact] = report.Payer[PayerContact];
    texts[SupplierPhone] = report.Payer[PayerPhone];
    texts[SupplierFax] = report.Payer[PayerFax];
    texts[SupplierGatewayID] = gateway;
    dialogs.showMessage(
        QStringLiteral("You will need to update Street Address and Email, as these are not stored "
                       "for the Payer."),
        UserDialogs::Icon::Information);
    return true;
}

void SupplierDetails::fromOriginalEmpdupe(SupplierTexts &texts) const
{
    // Slots 4 to 21 hold the loaded file's Supplier in the Report's order, up to the e-mail.
    for (int i = 0; i < SupplierGatewayID; ++i)
        texts[i] = report.EmpdupeSlots[4 + i];
    texts[SupplierABN] = groupedABN(texts[SupplierABN]);
}

} // namespace tallyfen
