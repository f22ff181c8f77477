#pragma once

#include "Finding.h"
#include "model/Payee.h"

#include <QHash>

namespace tallyfen {

class PayeeListSort;
class Report;
class UserDialogs;

struct CheckAllResult
{
    int ErrorCount = 0;   // payees marked "Error", those of an unknown type included
    int checkedCount = 0; // payees of a known type that were checked
    // Payees whose findings are all warnings, whether Ignore Warnings accepted them or not.
    int warningsOnlyCount = 0;
    bool modified = false;
    // What the rules found, for every payee with a finding (accepted warnings included).
    QHash<qint32, Findings> findings;
};

// Checks one stored payee in the Check All form: on success every field is written back
// tidied and Checked becomes "Yes"; on failure only Checked changes, to "Error". False when
// the payee failed or its type is unknown.
// found, when given, receives what the rules found.
bool checkStoredPayee(Payee &record, int reportYear, bool empdupeFileOnly, Findings *found = nullptr);

// Checks every payee of the Report, shows the closing message with the number of payees in error
// and of those with warnings only, leaves the payee list sorted by
// "Checked" and recounts the payees as the refilled list would.
CheckAllResult CheckAll(Report &report, UserDialogs &dialogs, PayeeListSort &sort);

extern const QString noPayeesToCheckMessage;

} // namespace tallyfen
