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

// The Supplier screen's validation before Update and Set as Default. dialogs hears the ABN
// message of IsValidABN.
SupplierValidation validateSupplier(const SupplierTexts &texts, UserDialogs *dialogs);

extern const QString supplierUpdateMessage;
extern const QString supplierSetDefaultMessage;

} // namespace tallyfen
