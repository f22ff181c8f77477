#pragma once

#include "common/UserDialogs.h"

namespace tallyfen {

class Report;

struct LoadResult
{
    // Done when the file was read; Refused when it is not an EMPDUPE file this program can
    // load; Failed when it could not be opened.
    Outcome outcome = Outcome::Cancelled;
    int payees = 0;
    // Records skipped, payees with amounts that could not be read or without their ETP
    // components, and a count that promised more records than the file holds.
    int warnings = 0;
};

// Asks for an existing EMPDUPE file and makes its payees the payees of the Report, its year the
// Report's year, and keeps its supplier and payer as the source-file details, with the messages
// the user needs. The caller marks the document modified and refreshes its view.
LoadResult LoadEmpdupeFile(Report &report, UserDialogs &dialogs);
// What LoadEmpdupeFile does with the bytes of the chosen file; the fuzz target feeds it directly.
LoadResult loadEmpdupeBytes(Report &report, QByteArray bytes, UserDialogs &dialogs);

// The notice that the Payee List and the Payee Data Review give once about payees loaded from an
// EMPDUPE file: its text the first time it is asked for after the load, then an empty text.
QString takeEmpdupeLoadingNotice(Report &report);

} // namespace tallyfen
