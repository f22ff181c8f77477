#include "FieldRuleTexts.h"

#include "model/PayeeCodes.h"

#include <algorithm>

namespace tallyfen {

namespace {

QString text(bool required)
{
    return QStringLiteral("%1letters, digits, spaces and signs, but no full stop or double quote")
        .arg(required ? QStringLiteral("required; ") : QString());
}

QString states()
{
    QStringList codes;
    for (QStringView code : StateCodes)
        codes.append(code.toString());
    return codes.join(QStringLiteral(", "));
}

QString postcode()
{
    return QStringLiteral("4 digits (3 for NT), at least 100; 9999 exactly when the state is OTH");
}

QString state()
{
    return QStringLiteral("one of %1; OTH exactly when the postcode is 9999").arg(states());
}

QString country()
{
    return QStringLiteral("empty or AUSTRALIA; another country only with state OTH and postcode 9999");
}

QString phone(bool required)
{
    return QStringLiteral("%1at most 15 characters, digits and telephone signs")
        .arg(required ? QStringLiteral("required; ") : QString());
}

QString abn()
{
    return QStringLiteral("required; 11 digits that pass the ABN check, or 00 and a valid TFN for a WPN");
}

} // namespace

// What a field must hold, its length aside.
static QString payerFieldContent(PayerEntryField field)
{
    switch (field) {
    case PayerEntryName:
    case PayerEntryAddressLine1:
    case PayerEntrySuburb:
    case PayerEntryContact:
        return text(true);
    case PayerEntryTradingName:
        return text(false);
    case PayerEntryAddressLine2:
        return text(false) + QStringLiteral("; only under a first address line");
    case PayerEntryABN:
        return abn();
    case PayerEntryBranch:
        return QStringLiteral("required; 3 digits, 000 only with a WPN");
    case PayerEntryPostcode:
        return postcode();
    case PayerEntryState:
        return state();
    case PayerEntryCountry:
        return country();
    case PayerEntryPhone:
        return phone(true);
    case PayerEntryFax:
        return phone(false);
    case PayerEntryRef:
    case PayerEntryFieldCount:
        break;
    }
    return QString();
}

QString payerFieldRule(PayerEntryField field)
{
    const QString content = payerFieldContent(field);
    const QString length = QStringLiteral("at most %1 characters").arg(payerEntryMaxLength(field));
    return content.isEmpty() ? length : content + QStringLiteral("; ") + length;
}

// What an item must hold, its length aside.
static QString supplierItemContent(SupplierItem item)
{
    switch (item) {
    case SupplierName:
    case SupplierStreetLine1:
    case SupplierStreetSuburb:
    case SupplierPostalLine1:
    case SupplierPostalSuburb:
    case SupplierContact:
        return text(true);
    case SupplierStreetLine2:
    case SupplierPostalLine2:
        return text(false) + QStringLiteral("; only under a first address line");
    case SupplierABN:
        return abn();
    case SupplierStreetPostcode:
    case SupplierPostalPostcode:
        return postcode();
    case SupplierStreetState:
    case SupplierPostalState:
        return state();
    case SupplierStreetCountry:
    case SupplierPostalCountry:
        return country();
    case SupplierPhone:
        return phone(true);
    case SupplierFax:
        return phone(false);
    case SupplierEmail:
        return QStringLiteral("empty, or an address with @ and a full stop after it");
    case SupplierGatewayID:
    case SupplierItemCount:
        break;
    }
    return QString();
}

QString supplierFieldRule(SupplierItem item)
{
    const QString content = supplierItemContent(item);
    const QString length = QStringLiteral("at most %1 characters").arg(supplierItemMaxLength(item));
    return content.isEmpty() ? length : content + QStringLiteral("; ") + length;
}

bool fieldFailed(const Findings &findings, const char *field)
{
    return std::any_of(findings.begin(), findings.end(),
                       [field](const Finding &finding) { return qstrcmp(finding.field, field) == 0; });
}

} // namespace tallyfen
