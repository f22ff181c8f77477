#pragma once

#include "CliCommand.h"

namespace tallyfen {

// payers list|export|import and set-payer.
CliCommand payersCommand();
CliCommand setPayerCommand();

} // namespace tallyfen
