#pragma once

#include "common/UserDialogs.h"

#include <QStringList>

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
    // The payers of a file that holds several, when none of them was loaded.
    QStringList payers = {};
};

// Which payer's payees to load from a file that holds the reports of several payers.
struct PayerChoice
{
    // "ABN" or "ABN/BRANCH"; empty to ask, or to refuse when asking is off.
    QString payer;
    bool ask = true;
};

// Asks for an existing EMPDUPE file and makes its payees the payees of the Report, its year the
// Report's year, and keeps its supplier and payer as the source-file details, with the messages
// the user needs. The caller marks the document modified and refreshes its view.
LoadResult LoadEmpdupeFile(Report &report, UserDialogs &dialogs, const PayerChoice &choice = {});
// What LoadEmpdupeFile does with the bytes of the chosen file; the fuzz target feeds it directly.
LoadResult loadEmpdupeBytes(Report &report, QByteArray bytes, UserDialogs &dialogs,
                            const PayerChoice &choice = {});

// The notice that the Payee List and the Payee Data Review give once about payees loaded from an
// EMPDUPE file: its text the first time it is asked for after the load, then an empty text.
QString takeEmpdupeLoadingNotice(Report &report);

} // namespace tallyfen
