#include "EntityRules.h"

#include "FieldRules.h"

namespace tallyfen {

bool isWpn(const QString &abn)
{
    return abn.startsWith(QStringLiteral("00"));
}

bool isValidAbnOrWpn(const QString &abn, UserDialogs *dialogs)
{
    if (abn.size() != 11)
        return false;
    if (isWpn(abn))
        return IsValidTFN(QStringView(abn).mid(2));
    return ParseAmount(abn) != InvalidAmountMarker && IsValidABN(abn, dialogs);
}

} // namespace tallyfen
