#pragma once

#include "PayeeColumns.h"
#include "common/Progress.h"
#include "common/UserDialogs.h"

namespace tallyfen {

class Report;

struct ImportResult
{
    // Done when at least one payee was imported; Refused when the file was not a payee file
    // of the type or no line of it could be imported; Failed when it could not be read.
    Outcome outcome = Outcome::Cancelled;
    int imported = 0;
    int rejectedLines = 0;
    // Imported payees with an amount that became 999999.
    int flaggedPayees = 0;
};

// Asks for a tab-delimited file of the type's columns and adds its payees to the Report, with
// the messages the user needs; the file's path, name and folder are remembered in the Report.
// The caller marks the document modified and refreshes its payee list when payees came in.
// progress, when given, hears how far the import has come; when it says stop, the payees
// imported so far are taken out again and the result is Cancelled.
ImportResult ImportPayees(Report &report, PayeeFileType type, UserDialogs &dialogs,
                          Progress *progress = nullptr);
// What ImportPayees does with the bytes of the chosen file; the fuzz target feeds it directly.
ImportResult importPayeeBytes(Report &report, PayeeFileType type, QByteArray bytes, UserDialogs &dialogs,
                              Progress *progress = nullptr);

} // namespace tallyfen
