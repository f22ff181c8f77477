#pragma once

#include "CliCommand.h"

namespace tallyfen {

// import and export of tab-delimited payee files, and a new Report from an EMPDUPE file.
CliCommand importCommand();
CliCommand exportCommand();
CliCommand loadEmpdupeCommand();

} // namespace tallyfen
