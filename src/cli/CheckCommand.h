#pragma once

#include "CliCommand.h"

namespace tallyfen {

// check REPORT [--save]: runs Check All on a Report and prints "PayeeID<TAB>Yes" or
// "PayeeID<TAB>Error" per payee, then the closing message on standard error. With --save the
// results and the tidied fields are written back.
CliCommand checkCommand();

} // namespace tallyfen
