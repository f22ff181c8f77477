#pragma once

#include "CliCommand.h"

namespace tallyfen {

// generate REPORT [--output FILE] [--summary FILE]: the lodgement file of a Report that is
// ready for it, and its summary.
CliCommand generateCommand();

// strip-line-breaks IN OUT: an EMPDUPE file without its CR and LF bytes.
CliCommand stripLineBreaksCommand();

} // namespace tallyfen
