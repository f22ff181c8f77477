#pragma once

#include "CliCommand.h"

namespace tallyfen {

// payment-summaries REPORT --folder DIR: every payee's payment summary.
CliCommand paymentSummariesCommand();

// payment-summary REPORT --payee ID --output FILE: one payee's payment summary.
CliCommand paymentSummaryCommand();

} // namespace tallyfen
