#pragma once

#include <QString>

namespace tallyfen {

// The one-letter code of an INB payee's income type, as export files and payment summaries show
// it: "S" salary or wages, "P" non-super pension or annuity, "H" working holiday maker.
QString incomeTypeLetter(const QString &incomeType);

} // namespace tallyfen
