#pragma once

#include "EntryBinding.h"
#include "EntryField.h"
#include "checks/PayerRules.h"

namespace tallyfen {

// The Payer's fields as the Payer screens lay them out, named as the Payer rules name them. The
// Add and Edit screens type them; the Payer screen shows the Report's Payer read-only.
enum class PayerFieldUse { Entry, ReportPayer };
QList<EntryGroup> payerFieldGroups(PayerFieldUse use);

EntryTexts payerEntryTexts(const PayerTexts &texts);
PayerTexts payerTexts(const EntryTexts &texts);

// The state codes of an address, as the Payer and Supplier screens offer them.
const QStringList &stateChoices();

} // namespace tallyfen
