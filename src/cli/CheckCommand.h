#pragma once

#include <QString>

class QTextStream;

namespace tallyfen {

// tallyfen-cli check: runs Check All on a Report and prints "PayeeID<TAB>Yes" or
// "PayeeID<TAB>Error" per payee, then the closing message on standard error. With save the
// results and the tidied fields are written back. Returns the exit code.
int checkCommand(const QString &path, bool save, QTextStream &out, QTextStream &err);

} // namespace tallyfen
