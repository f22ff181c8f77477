#pragma once

#include <QString>

namespace tallyfen {

class Report;

// What the main view shows for the open Report, recomputed from the Report and the document's
// title after every step: the texts beside the steps and which buttons are usable.
struct ReportStatus
{
    // Payer and Supplier texts: "You must update this" until set, with an ABN line when there
    // is an ABN. Every "&" is doubled, as a label with mnemonics needs; the tall variant of the
    // label is used from 71 characters on.
    QString payerText;
    bool payerTall = false;
    QString supplierText;
    bool supplierTall = false;
    QString formattedPayerABN;

    QString year;
    QString fileReference;
    QString payeesIncluded;
    QString payeesToBeChecked;

    int completedSteps = 0;
    bool generateEnabled = false;
    bool generateNoteVisible = true;
    bool yearEnabled = false;
    bool loadEmpdupeVisible = false;
    bool loadEmpdupeEnabled = false;
    bool originalEmpdupeVisible = false;
};

ReportStatus RefreshReportStatus(const Report &report, const QString &documentTitle);

} // namespace tallyfen
