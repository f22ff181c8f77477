#pragma once

#include "model/Payee.h"

namespace tallyfen {

class PayeeListSort;
class Report;
class UserDialogs;

struct CheckAllResult
{
    int ErrorCount = 0;   // payees marked "Error", those of an unknown type included
    int checkedCount = 0; // payees of a known type that were checked
    bool modified = false;
};

// Checks one stored payee in the Check All form: on success every field is written back
// tidied and Checked becomes "Yes"; on failure only Checked changes, to "Error". False when
// the payee failed or its type is unknown.
bool checkStoredPayee(Payee &record, int reportYear, bool empdupeFileOnly);

// Checks every payee of the Report, shows the closing message, leaves the payee list sorted by
// "Checked" and recounts the payees as the refilled list would.
CheckAllResult CheckAll(Report &report, UserDialogs &dialogs, PayeeListSort &sort);

extern const QString noPayeesToCheckMessage;

} // namespace tallyfen
