#pragma once

#include <QString>

namespace tallyfen {

// The filter of every file box that opens or saves an EMPDUPE file: the ATO numbers a payer's
// files A01, A02, A03 in one lodgement.
inline QString empdupeFileFilter()
{
    return QStringLiteral("EMPDUPE Files (*.A01)|*.A01|EMPDUPE Files (*.A02)|*.A02|EMPDUPE Files "
                          "(*.A03)|*.A03|All Files (*.*)|*.*||");
}

} // namespace tallyfen
