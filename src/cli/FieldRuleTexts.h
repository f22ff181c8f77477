#pragma once

#include "checks/PayerRules.h"
#include "checks/SupplierRules.h"

namespace tallyfen {

// What a Payer or Supplier field must hold, in a few words, for the command line's lines that
// name each failing field beside the desktop's message about the "E" marks.
QString payerFieldRule(PayerEntryField field);
QString supplierFieldRule(SupplierItem item);

// Whether a finding names the field.
bool fieldFailed(const Findings &findings, const char *field);

} // namespace tallyfen
