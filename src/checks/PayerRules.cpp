#include "PayerRules.h"

#include "EntityRules.h"
#include "FieldRules.h"
#include "RuleMessages.h"

#include <algorithm>

namespace tallyfen {

const QString payerSaveMessage =
    QStringLiteral("Please correct all fields marked with an 'E' and press Save again.");

const char *payerEntryFieldName(PayerEntryField field)
{
    static constexpr const char *names[PayerEntryFieldCount] = {
        "PayerRef",          "PayerName",         "PayerTradingName", "PayerABN",      "PayerBranch",
        "PayerAddressLine1", "PayerAddressLine2", "PayerSuburb",      "PayerPostcode", "PayerState",
        "PayerCountry",      "PayerContact",      "PayerPhone",       "PayerFax"};
    return names[field];
}

int payerEntryMaxLength(PayerEntryField field)
{
    static constexpr int lengths[PayerEntryFieldCount] = {200, 200, 200, 14, 3,  38, 38,
                                                          27,  4,   3,   20, 38, 15, 15};
    return lengths[field];
}

namespace {

void addError(Findings &findings, PayerEntryField field, const QString &message)
{
    findings.append(Finding{payerEntryFieldName(field), Finding::Severity::Error, message});
}

} // namespace

PayerValidation validatePayer(const PayerTexts &texts, UserDialogs *dialogs)
{
    PayerValidation v;
    PayerTexts &t = v.tidied;
    Findings &f = v.findings;
    for (int i = 0; i < PayerEntryFieldCount; ++i)
        t[i] = tidyText(texts[i]);
    t[PayerEntryState] = t[PayerEntryState].toUpper();
    t[PayerEntryCountry] = t[PayerEntryCountry].toUpper();
    t[PayerEntryABN] = removeSpaces(t[PayerEntryABN]).remove(u'-');

    textRule(t[PayerEntryName], payerEntryFieldName(PayerEntryName), true, f);
    textRule(t[PayerEntryTradingName], payerEntryFieldName(PayerEntryTradingName), false, f);

    const QString &abn = t[PayerEntryABN];
    if (abn.isEmpty())
        addError(f, PayerEntryABN, requiredMessage());
    else if (!isValidAbnOrWpn(abn, dialogs))
        addError(f, PayerEntryABN, abnOrWpnMessage(abn));

    const QString &branch = t[PayerEntryBranch];
    if (branch.isEmpty() || branch.size() != 3 || !isWholeNumber(branch) ||
        (ParseAmount(branch) == 0 && !isWpn(abn)))
        addError(f, PayerEntryBranch,
                 holds(branch) + QStringLiteral("; must be 3 digits such as 001, 000 only with a WPN"));

    for (PayerEntryField field : {PayerEntryAddressLine1, PayerEntrySuburb})
        textRule(t[field], payerEntryFieldName(field), true, f);
    textRule(t[PayerEntryAddressLine2], payerEntryFieldName(PayerEntryAddressLine2), false, f);
    if (!t[PayerEntryAddressLine2].isEmpty() && t[PayerEntryAddressLine1].isEmpty())
        addError(f, PayerEntryAddressLine2, addressLine2AloneMessage(t[PayerEntryAddressLine2]));

    enteredPlaceRule(t[PayerEntryPostcode], t[PayerEntryState], t[PayerEntryCountry],
                     {payerEntryFieldName(PayerEntryPostcode), payerEntryFieldName(PayerEntryState),
                      payerEntryFieldName(PayerEntryCountry)},
                     f);

    textRule(t[PayerEntryContact], payerEntryFieldName(PayerEntryContact), true, f);
    phoneRule(t[PayerEntryPhone], payerEntryFieldName(PayerEntryPhone), true, f);
    phoneRule(t[PayerEntryFax], payerEntryFieldName(PayerEntryFax), false, f);
    for (int i = 0; i < PayerEntryFieldCount; ++i) {
        const auto field = PayerEntryField(i);
        if (!firstFindingOf(f, payerEntryFieldName(field)) && t[i].size() > payerEntryMaxLength(field))
            addError(f, field, tooLongMessage(t[i], payerEntryMaxLength(field)));
    }
    return v;
}

} // namespace tallyfen
