#include "PayeeCodes.h"

namespace tallyfen {

QString incomeTypeLetter(const QString &incomeType)
{
    if (incomeType == QLatin1String("Non-Super Pension or Annuity"))
        return QStringLiteral("P");
    if (incomeType == QLatin1String("Working Holiday Maker"))
        return QStringLiteral("H");
    return QStringLiteral("S");
}

} // namespace tallyfen
