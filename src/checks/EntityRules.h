#pragma once

#include "Finding.h"

#include <QString>

namespace tallyfen {

class UserDialogs;

// ABN or WPN of a Payer or Supplier, spaces (and dashes) already removed: eleven characters;
// "00" then a TFN for a WPN, else a whole number that passes IsValidABN.
bool isValidAbnOrWpn(const QString &abn, UserDialogs *dialogs);
bool isWpn(const QString &abn);

} // namespace tallyfen
