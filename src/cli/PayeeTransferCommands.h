#pragma once

#include "CliCommand.h"

namespace tallyfen {

// import and export of tab-delimited payee files.
CliCommand importCommand();
CliCommand exportCommand();

} // namespace tallyfen
