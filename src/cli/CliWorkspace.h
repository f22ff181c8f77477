#pragma once

#include "CliDialogs.h"
#include "app/Preferences.h"
#include "app/ReportDocument.h"
#include "model/PayerList.h"
#include "model/Report.h"

#include <QSettings>

namespace tallyfen {

// What one command works with: the user's preferences and Payer List, as the desktop program
// reads them, and one Report document.
class CliWorkspace
{
public:
    CliWorkspace(QTextStream &err, bool assumeYes);

    CliDialogs dialogs;
    QSettings settings;
    Preferences preferences;
    PayerList payerList;
    Report report;
    ReportDocument document;

    // Opens a Report with the messages the desktop program shows, the Payer check included.
    // Returns ExitDone, ExitProblems when it opened only in part, or ExitRefused.
    int open(const QString &path);
    // Save As to a named file; asks before replacing one (answered by --yes).
    int saveAs(const QString &path);
    // Saves the Report over the file it was opened from.
    int save();
    // Loads the Payer List from its folder, as the Payer List screen does.
    int loadPayerList();
    QString payerListPath() const;
};

} // namespace tallyfen
