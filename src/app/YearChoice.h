#pragma once

#include "common/UserDialogs.h"

#include <QStringList>

namespace tallyfen {

class Report;

// The financial years a Report can be for, "2012" to "2027".
QStringList reportYearChoices();

// Sets ReportYear, ReportYearNumber, PriorYear and Inb2012Only from a chosen year, with the note
// that 2012 is supported for INB payees only. False, with nothing changed, for a year outside
// the choices.
bool applyReportYear(Report &report, const QString &year, UserDialogs &dialogs);

} // namespace tallyfen
