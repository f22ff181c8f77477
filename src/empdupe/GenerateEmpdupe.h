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
Outcome GenerateEmpdupe(const Report &report, const QString &savedFilesFolder, EmpdupeSummary &summary,
                        UserDialogs &dialogs, const QDateTime &generatedAt = QDateTime());

} // namespace tallyfen
