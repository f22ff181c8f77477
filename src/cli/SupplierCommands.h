#pragma once

#include "CliCommand.h"

namespace tallyfen {

// set-supplier: the Report's Supplier.
CliCommand setSupplierCommand();

} // namespace tallyfen
