#include "EntityRules.h"

#include "FieldRules.h"
#include "RuleMessages.h"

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

QString abnOrWpnMessage(const QString &abn)
{
    return holds(abn) + QStringLiteral("; must be 11 digits that pass the ABN check, or 00 and a valid TFN "
                                       "for a WPN");
}

QString addressLine2AloneMessage(const QString &line2)
{
    return holds(line2) + QStringLiteral(" while Address Line 1 is empty; fill line 1 first");
}

} // namespace tallyfen
