#pragma once

#include "CliCommand.h"

namespace tallyfen {

// new, save-as and show: a Report file as a whole.
CliCommand newCommand();
CliCommand saveAsCommand();
CliCommand showCommand();

// set-ref and change-year: the Report's file reference and year.
CliCommand setRefCommand();
CliCommand changeYearCommand();

} // namespace tallyfen
