#pragma once

#include "Finding.h"

#include <QString>

#include <array>

namespace tallyfen {

class UserDialogs;

// The fields of the Payer Add and Edit screens, in screen order.
enum PayerEntryField {
    PayerEntryRef,
    PayerEntryName,
    PayerEntryTradingName,
    PayerEntryABN,
    PayerEntryBranch,
    PayerEntryAddressLine1,
    PayerEntryAddressLine2,
    PayerEntrySuburb,
    PayerEntryPostcode,
    PayerEntryState,
    PayerEntryCountry,
    PayerEntryContact,
    PayerEntryPhone,
    PayerEntryFax,
    PayerEntryFieldCount
};

// The name under which a finding reports the field ("PayerName", "PayerABN", ...).
const char *payerEntryFieldName(PayerEntryField field);

using PayerTexts = std::array<QString, PayerEntryFieldCount>;

// The most characters a field may hold: what the payer's field of the EMPDUPE IDENTITY record
// carries (the ABN as typed, grouped); the Ref, which no record carries, as much as a name.
int payerEntryMaxLength(PayerEntryField field);

struct PayerValidation
{
    PayerTexts tidied;
    Findings findings;
    bool passed() const { return findings.isEmpty(); }
};

// Save of the Payer Add and Edit screens: every field tidied, every failing field found, a
// field longer than payerEntryMaxLength among them.
// dialogs hears the ABN message of IsValidABN.
PayerValidation validatePayer(const PayerTexts &texts, UserDialogs *dialogs);

extern const QString payerSaveMessage;

} // namespace tallyfen
