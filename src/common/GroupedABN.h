#pragma once

#include <QString>

namespace tallyfen {

// An 11-character ABN as it is shown, "51 824 753 556"; any other text as it is.
inline QString groupedABN(const QString &abn)
{
    if (abn.size() != 11)
        return abn;
    return abn.left(2) + u' ' + abn.mid(2, 3) + u' ' + abn.mid(5, 3) + u' ' + abn.mid(8, 3);
}

} // namespace tallyfen
