#include "PayerFields.h"

#include "model/PayeeCodes.h"

namespace tallyfen {

const QStringList &stateChoices()
{
    static const QStringList codes = [] {
        QStringList list;
        for (QStringView code : StateCodes)
            list.append(code.toString());
        return list;
    }();
    return codes;
}

QList<EntryGroup> payerFieldGroups(PayerFieldUse use)
{
    const bool entry = use == PayerFieldUse::Entry;
    const EntryField::Kind text = entry ? EntryField::Kind::Text : EntryField::Kind::ReadOnly;
    const EntryField::Kind branch = entry ? EntryField::Kind::EditableChoice : EntryField::Kind::ReadOnly;
    const EntryField::Kind state = entry ? EntryField::Kind::Choice : EntryField::Kind::ReadOnly;
    QStringList branches;
    for (int n = 1; n <= 10; ++n)
        branches.append(QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')));
    auto name = [](PayerEntryField field) { return QString::fromLatin1(payerEntryFieldName(field)); };
    return {
        {QStringLiteral("Payer"),
         {{name(PayerEntryRef),
           QStringLiteral("Ref:"),
           QStringLiteral("Optional - enter your own reference for this Payer"),
           text,
           20,
           {}},
          {name(PayerEntryName),
           entry ? QStringLiteral("Name:") : QStringLiteral("Business Name:"),
           QStringLiteral("Enter the Business Name of the Payer - as per ABN/WPN Registration"),
           text,
           52,
           {}},
          {name(PayerEntryTradingName),
           QStringLiteral("Trading Name:"),
           QStringLiteral("Enter the Trading Name of the Payer - if any"),
           text,
           52,
           {}},
          {name(PayerEntryABN),
           QStringLiteral("ABN/WPN:"),
           QStringLiteral("Enter Payer's ABN/WPN in this format XX XXX XXX XXX"),
           text,
           16,
           {}},
          {name(PayerEntryBranch), QStringLiteral("Branch No:"),
           QStringLiteral("Enter Payer's Branch Number for Payments in this Report. If Payer does not have a "
                          "Branch Number use 001"),
           branch, 4, entry ? branches : QStringList()}}},
        {QStringLiteral("Postal Address"),
         {{name(PayerEntryAddressLine1),
           QStringLiteral("Address Line 1:"),
           QStringLiteral("Enter Payer's postal address Line 1"),
           text,
           52,
           {}},
          {name(PayerEntryAddressLine2),
           QStringLiteral("Address Line 2:"),
           QStringLiteral("Enter Payer's postal address Line 2 - leave empty if none"),
           text,
           52,
           {}},
          {name(PayerEntrySuburb),
           QStringLiteral("Suburb:"),
           QStringLiteral("Enter suburb, town or city of Payer's postal address"),
           text,
           38,
           {}},
          {name(PayerEntryPostcode),
           QStringLiteral("PCode:"),
           QStringLiteral("Enter postcode for the postal address of the Payer"),
           text,
           6,
           {}},
          {name(PayerEntryState), QStringLiteral("State:"),
           QStringLiteral("Enter the state or territory for the postal address of the Payer"), state, 4,
           entry ? stateChoices() : QStringList()},
          {name(PayerEntryCountry),
           QStringLiteral("Country:"),
           QStringLiteral("Enter Payer's Country - leave blank if Australia"),
           text,
           20,
           {}}}},
        {QStringLiteral("Contact"),
         {{name(PayerEntryContact),
           QStringLiteral("Contact Name:\n(Authorised Signatory)"),
           QStringLiteral("Enter the name of a contact person for the data in this Report - will also be "
                          "Authorised Signatory on Payment Summaries"),
           text,
           38,
           {}},
          {name(PayerEntryPhone),
           QStringLiteral("Contact Telephone:"),
           QStringLiteral(
               "Enter the phone number of the nominated contact person in format XX XXXX XXXX or XXXX "
               "XXX XXX"),
           text,
           16,
           {}},
          {name(PayerEntryFax),
           QStringLiteral("Fax No:"),
           QStringLiteral("Optional - Enter Payer's fax numberin format XX XXXX XXXX"),
           text,
           16,
           {}}}},
    };
}

EntryTexts payerEntryTexts(const PayerTexts &texts)
{
    return toEntryTexts(texts, &payerEntryFieldName);
}

PayerTexts payerTexts(const EntryTexts &texts)
{
    PayerTexts payer;
    fromEntryTexts(texts, payer, &payerEntryFieldName);
    return payer;
}

} // namespace tallyfen
