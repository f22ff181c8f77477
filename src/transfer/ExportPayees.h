#pragma once

#include "PayeeColumns.h"
#include "common/UserDialogs.h"

namespace tallyfen {

class Report;

// The text of the export file: banner, column numbers and headings on lines 1 to 19, then one
// line per payee of the type, so that the file imports again as it stands. Empty when the Report
// has no payee of the type.
QString payeeExportText(const Report &report, PayeeFileType type);

struct ExportResult
{
    Outcome outcome = Outcome::Cancelled;
    // Payees written with characters that Windows-1252 lacks, which were replaced.
    qsizetype replacedPayees = 0;
};

// Asks where to save the payees of the type and writes them as Windows-1252 text, with the
// messages the user needs; payees whose characters had to be replaced are named once after the
// file is saved. startFolder is the folder of saved EMPDUPE files. The Report is not changed.
ExportResult ExportPayees(const Report &report, PayeeFileType type, const QString &startFolder,
                          UserDialogs &dialogs);

} // namespace tallyfen
