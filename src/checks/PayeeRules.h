#pragma once

#include "Finding.h"
#include "model/Payee.h"

#include <QHash>
#include <QString>

namespace tallyfen {

class UserDialogs;

// A payee as a check sees it: the record, and for a screen the texts of its number fields as
// typed (by field name). A number field without a typed text is read from the record, as
// Check All reads stored payees.
struct PayeeEntry
{
    Payee record;
    QHash<QString, QString> typedNumbers;
};

// The two ways the payee rules are read: on a payee screen, or by Check All.
struct CheckContext
{
    enum class Form { Screen, CheckAll };

    Form form = Form::CheckAll;
    int reportYear = 0;
    bool empdupeFileOnly = false;
    // Shows the ABN message on a screen; Check All gives none.
    UserDialogs *dialogs = nullptr;
};

// Everything one rule set found, with the record as it would be stored: texts tidied and
// numbers read from their typed texts. Findings keep the order in which the rules run.
struct PayeeCheck
{
    Payee tidied;
    Findings findings;

    int errorCount() const;
    // Warnings and 999999 amounts: both are warnings on a screen.
    int warningCount() const;
};

PayeeCheck checkInbPayee(const PayeeEntry &entry, const CheckContext &context);
PayeeCheck checkBusPayee(const PayeeEntry &entry, const CheckContext &context);

// Runs the rule set of the record's PayeeType; false, with nothing checked, when the type is
// none of "INB", "ETP" and "BUS".
bool checkPayee(const PayeeEntry &entry, const CheckContext &context, PayeeCheck &result);

// Check All's reading of one stored payee, in place: the record is left tidied when it passes
// and exactly as it was when it fails or its type is unknown. found, when given, receives what
// the rules found, warnings accepted with Ignore Warnings among them.
bool tidyIfPassesCheckAll(Payee &record, int reportYear, bool empdupeFileOnly, Findings *found = nullptr);
// What Check All finds in a stored payee, which is left as it is.
Findings checkAllFindings(const Payee &record, int reportYear, bool empdupeFileOnly);

} // namespace tallyfen
