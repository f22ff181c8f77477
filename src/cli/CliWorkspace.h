#pragma once

#include "CliDialogs.h"
#include "app/Preferences.h"
#include "app/ReportDocument.h"
#include "model/PayerList.h"
#include "model/Report.h"

#include <QSettings>

#include <functional>

namespace tallyfen {

struct CliContext;

// What one command works with: the user's preferences and Payer List, as the desktop program
// reads them, and one Report document. Questions are answered by the command's --yes.
class CliWorkspace
{
public:
    explicit CliWorkspace(CliContext &context);

    CliDialogs dialogs;
    QSettings settings;
    Preferences preferences;
    PayerList payerList;
    Report report;
    ReportDocument document;

    // Opens a Report with the messages the desktop program shows, the Payer check included.
    // Returns ExitDone, ExitProblems when it was read only in part, or ExitRefused.
    int open(const QString &path);
    // The same for a Report that is to be saved back: it stays locked against other writers
    // from before it is read until the workspace ends.
    int openForChange(const QString &path);
    // Save As to a named file; asks before replacing one.
    int saveAs(const QString &path);
    // Saves the Report over the file it was opened from; a Report read only in part is saved
    // only when the user says so.
    int save();
    // Loads the Payer List from its folder, as the Payer List screen does. A damaged list is
    // reported and what could be read is kept (ExitProblems).
    int loadPayerList();
    QString payerListPath() const;

private:
    // A Report read only in part is saved only when the user says so: the save would drop
    // whatever could not be read.
    bool partialSaveAccepted();

    QTextStream &err;
};

// The usual road of a command that changes a Report: open the file named by the first
// argument (refused when it cannot be read), let change alter the Report, save it back. change
// returns ExitDone or ExitProblems to have the Report saved, anything else to stop. The exit
// code is the worst of the three steps, so a Report read only in part never exits 0.
int changeReport(CliContext &context, const std::function<int(CliWorkspace &)> &change);

} // namespace tallyfen
