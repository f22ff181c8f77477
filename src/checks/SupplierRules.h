#pragma once

#include "Finding.h"
#include "model/Report.h"

#include <array>

namespace tallyfen {

class UserDialogs;

using SupplierTexts = std::array<QString, SupplierItemCount>;

struct SupplierValidation
{
    SupplierTexts tidied;
    Findings findings; // every failing field, named as the Report's Supplier items
    bool passed() const { return findings.isEmpty(); }
};

// The most characters an item may hold: what its field of the EMPDUPE IDENTREGISTER records
// carries (the ABN as typed, grouped); the Gateway id, which no record carries, as much as a name.
int supplierItemMaxLength(SupplierItem item);

// The Supplier screen's validation before Update and Set as Default, an item longer than
// supplierItemMaxLength among the failures. dialogs hears the ABN message of IsValidABN.
SupplierValidation validateSupplier(const SupplierTexts &texts, UserDialogs *dialogs);

extern const QString supplierUpdateMessage;
extern const QString supplierSetDefaultMessage;

} // namespace tallyfen
