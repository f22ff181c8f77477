#pragma once

#include <QList>
#include <QString>

namespace tallyfen {

class Report;

// The figures of the Totals dialog: counts and sums of every INB, ETP and BUS payee of the
// Report, whether checked or not. Sums are 64-bit so that many large amounts cannot wrap.
struct ReportTotals
{
    int inbCount = 0;
    qint64 inbGross = 0;
    qint64 inbAllowances = 0;
    qint64 inbTax = 0;
    qint64 inbRFBT = 0;
    qint64 inbRESC = 0;
    int etpCount = 0;
    qint64 etpTaxable = 0;
    qint64 etpTaxFree = 0;
    qint64 etpTax = 0;
    int busCount = 0;
    qint64 busGross = 0;
    qint64 busTax = 0;
    qint64 busRESC = 0;

    // Payees with an added amount of 999999, the mark of an amount that could not be read on
    // import, and the first of their IDs.
    int placeholderPayees = 0;
    QList<qint32> firstPlaceholderIDs;
    static constexpr int shownPlaceholderIDs = 5;

    qint64 totalTax() const { return inbTax + etpTax + busTax; }
    // What the Totals dialog says about those payees; empty when there are none.
    QString placeholderNotice() const;
};

ReportTotals ShowReportTotals(const Report &report);

} // namespace tallyfen
