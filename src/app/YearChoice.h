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

// The year choice screen: the year its list starts on, and whether the list can be changed (a
// Report keeps its year unless the year is being changed).
struct YearChoiceStart
{
    QString year;
    bool enabled = true;
};
YearChoiceStart yearChoiceStart(const Report &report);

// The year steps need a Payer: false, with "Please select a Payer first." shown, when the Report
// has none.
bool payerChosenForYear(const Report &report, UserDialogs &dialogs);

// The year choice screen's OK: false, with the message shown, when no year is chosen.
bool chooseReportYear(Report &report, const QString &year, UserDialogs &dialogs);

// Changing the year of a Report: the old year is remembered and emptied so that the year choice
// can run; once a new year is chosen every payee needs checking again and INB and BUS periods
// become the whole new financial year.
void beginYearChange(Report &report);
bool yearChangeUnderway(const Report &report);
void finishYearChange(Report &report);
// A change of year cancelled in the year choice leaves the Report without a year; the old checks
// stand for no year either, so every payee needs checking again.
void cancelYearChange(Report &report);

// Payees belong to a year: false, with the message shown, while the Report has none.
bool requireReportYear(const Report &report, UserDialogs &dialogs);

} // namespace tallyfen
