#pragma once

#include "Finding.h"

#include <QString>

namespace tallyfen {

class UserDialogs;

// ABN or WPN of a Payer or Supplier, spaces (and dashes) already removed: eleven characters;
// "00" then a TFN for a WPN, else a whole number that passes IsValidABN.
bool isValidAbnOrWpn(const QString &abn, UserDialogs *dialogs);
bool isWpn(const QString &abn);
// What a Payer or Supplier ABN that fails holds and must hold.
QString abnOrWpnMessage(const QString &abn);
// An address line 2 filled under an empty line 1.
QString addressLine2AloneMessage(const QString &line2);

} // namespace tallyfen
