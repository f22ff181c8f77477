#pragma once

#include "CliCommand.h"

namespace tallyfen {

// generate REPORT [--output FILE] [--summary FILE]: the lodgement file of a Report that is
// ready for it, and its summary.
CliCommand generateCommand();

// set-empdupe-only REPORT on|off: the Report's "EMPDUPE file only" box.
CliCommand setEmpdupeOnlyCommand();

// strip-line-breaks IN OUT: an EMPDUPE file without its CR and LF bytes.
CliCommand stripLineBreaksCommand();

// validate FILE [--json]: the findings of an EMPDUPE file; exits 0 when there are none, 1 when
// there are, 3 when the file cannot be read.
CliCommand validateCommand();

} // namespace tallyfen
