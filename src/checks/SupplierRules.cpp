#include "SupplierRules.h"

#include "EntityRules.h"
#include "FieldRules.h"
#include "RuleMessages.h"

namespace tallyfen {

const QString supplierUpdateMessage =
    QStringLiteral("Please correct all fields marked with an 'E' and press Update again.");
const QString supplierSetDefaultMessage =
    QStringLiteral("Please correct all fields marked with an 'E' and press Set as Default again.");

int supplierItemMaxLength(SupplierItem item)
{
    static constexpr int lengths[SupplierItemCount] = {200, 14, 38, 38, 27, 3,  4,  20, 38, 38,
                                                       27,  3,  4,  20, 38, 15, 15, 76, 200};
    return lengths[item];
}

namespace {

void addError(Findings &findings, SupplierItem item, const QString &message)
{
    findings.append(Finding{supplierItemName(item), Finding::Severity::Error, message});
}

void addressRules(const SupplierTexts &t, SupplierItem line1, Findings &findings)
{
    const auto line2 = SupplierItem(line1 + 1);
    const auto suburb = SupplierItem(line1 + 2);
    const auto state = SupplierItem(line1 + 3);
    const auto postcode = SupplierItem(line1 + 4);
    const auto country = SupplierItem(line1 + 5);
    if (t[line1].isEmpty())
        addError(findings, line1, requiredMessage());
    if (!t[line2].isEmpty() && t[line1].isEmpty())
        addError(findings, line2, addressLine2AloneMessage(t[line2]));
    if (t[suburb].isEmpty())
        addError(findings, suburb, requiredMessage());
    for (SupplierItem item : {line1, line2, suburb})
        textRule(t[item], supplierItemName(item), false, findings);
    enteredPlaceRule(t[postcode], t[state], t[country],
                     {supplierItemName(postcode), supplierItemName(state), supplierItemName(country)},
                     findings);
}

bool isValidEmail(const QString &email)
{
    const qsizetype at = email.indexOf(u'@');
    if (at <= 0)
        return false;
    const qsizetype dot = email.indexOf(u'.', at + 1);
    return dot > 0 && dot != email.size() - 1 && !email.endsWith(u'.');
}

} // namespace

SupplierValidation validateSupplier(const SupplierTexts &texts, UserDialogs *dialogs)
{
    SupplierValidation v;
    SupplierTexts &t = v.tidied;
    Findings &f = v.findings;
    for (int i = 0; i < SupplierItemCount; ++i)
        t[i] = tidyText(texts[i]);
    for (SupplierItem item :
         {SupplierStreetState, SupplierStreetCountry, SupplierPostalState, SupplierPostalCountry})
        t[item] = t[item].toUpper();
    t[SupplierABN] = removeSpaces(t[SupplierABN]);
    t[SupplierEmail] = removeSpaces(t[SupplierEmail]);

    textRule(t[SupplierName], supplierItemName(SupplierName), true, f);
    if (t[SupplierABN].isEmpty())
        addError(f, SupplierABN, requiredMessage());
    else if (!isValidAbnOrWpn(t[SupplierABN], dialogs))
        addError(f, SupplierABN, abnOrWpnMessage(t[SupplierABN]));
    addressRules(t, SupplierStreetLine1, f);
    addressRules(t, SupplierPostalLine1, f);
    textRule(t[SupplierContact], supplierItemName(SupplierContact), true, f);
    phoneRule(t[SupplierPhone], supplierItemName(SupplierPhone), true, f);
    phoneRule(t[SupplierFax], supplierItemName(SupplierFax), false, f);
    if (!t[SupplierEmail].isEmpty() && !isValidEmail(t[SupplierEmail]))
        addError(f, SupplierEmail,
                 holds(t[SupplierEmail]) +
                     QStringLiteral("; must be empty, or an address with @ and a full stop "
                                    "after it"));
    for (int i = 0; i < SupplierItemCount; ++i) {
        const auto item = SupplierItem(i);
        if (!firstFindingOf(f, supplierItemName(item)) && t[i].size() > supplierItemMaxLength(item))
            addError(f, item, tooLongMessage(t[i], supplierItemMaxLength(item)));
    }
    return v;
}

} // namespace tallyfen
