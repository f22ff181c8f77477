#pragma once

#include "CliCommand.h"

namespace tallyfen {

// set-supplier: the Report's Supplier from a JSON file, the Payer or the default Supplier.
CliCommand setSupplierCommand();
// supplier set-default FILE: the default Supplier of the preferences.
CliCommand supplierCommand();

} // namespace tallyfen
