#pragma once

#include "CliCommand.h"

namespace tallyfen {

// payers list|export|import, set-payer and set-supplier.
CliCommand payersCommand();
CliCommand setPayerCommand();
CliCommand setSupplierCommand();

} // namespace tallyfen
