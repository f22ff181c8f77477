#pragma once

#include "CliCommand.h"

namespace tallyfen {

// check REPORT [--save] [--json | --explain]: runs Check All on a Report and prints
// "PayeeID<TAB>Yes" or "PayeeID<TAB>Error" per payee, then the closing message on standard
// error. --explain adds under each payee one indented "Label: message" line per finding; --json
// prints instead one document with every payee's result and findings and the counts. With --save
// the results and the tidied fields are written back.
CliCommand checkCommand();

} // namespace tallyfen
