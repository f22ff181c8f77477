#pragma once

#include "common/UserDialogs.h"

#include <QDateTime>
#include <QString>

namespace tallyfen {

class EmpdupeSummary;
class Report;

// Builds the EMPDUPE lodgement file of the Report and saves it where the user chooses, starting
// in the folder for EMPDUPE files. The summary of the file replaces the kept one once a file
// name is chosen, and is marked available once the file is written. The time printed in the
// summary is generatedAt, or the current local time when it is not valid.
// The gate before a lodgement file is made: every payee to be written passes its rules again, as
// Check All would check it now, whatever its stored Checked says (a damaged or hand-edited
// Report can say "Yes" of a payee whose values no file can carry). Otherwise shows the failing
// Payee IDs and returns false.
bool payeesPassTheirChecks(const Report &report, UserDialogs &dialogs);

Outcome GenerateEmpdupe(const Report &report, const QString &savedFilesFolder, EmpdupeSummary &summary,
                        UserDialogs &dialogs, const QDateTime &generatedAt = QDateTime());

} // namespace tallyfen
