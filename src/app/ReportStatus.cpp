#include "ReportStatus.h"

#include "GenerationReadiness.h"
#include "ReportDocument.h"
#include "common/GroupedABN.h"
#include "model/Report.h"

namespace tallyfen {

static constexpr qsizetype tallFrom = 71;

ReportStatus RefreshReportStatus(const Report &report, const QString &documentTitle)
{
    ReportStatus status;
    const QString mustUpdate = QStringLiteral("You must update this");
    status.payerText = mustUpdate;
    status.supplierText = mustUpdate;
    if (report.Supplier[SupplierName].size() > 1) {
        ++status.completedSteps;
        status.supplierText = report.Supplier[SupplierName];
    }
    if (report.Payer[PayerName].size() > 1) {
        ++status.completedSteps;
        status.payerText = report.Payer[PayerName];
    }
    if (report.ReportYear.size() > 1)
        ++status.completedSteps;
    status.payerText.replace(u'&', QStringLiteral("&&"));
    status.supplierText.replace(u'&', QStringLiteral("&&"));

    status.formattedPayerABN = groupedABN(report.Payer[PayerABN]);
    const QString supplierABN = groupedABN(report.Supplier[SupplierABN]);
    if (!supplierABN.isEmpty())
        status.supplierText += QStringLiteral("\r\nABN: ") + supplierABN;
    if (!status.formattedPayerABN.isEmpty())
        status.payerText += QStringLiteral("\r\nABN: ") + status.formattedPayerABN;
    status.supplierTall = status.supplierText.size() >= tallFrom;
    status.payerTall = status.payerText.size() >= tallFrom;

    status.payeesIncluded = report.PayeeCountText();
    status.year = report.ReportYear;
    status.fileReference = report.FileReference();

    const qint64 toBeChecked = qint64(report.PayeeCount()) - report.CheckedCount();
    if (report.PayeeCount() != 0) {
        status.payeesToBeChecked = QString::number(toBeChecked);
    } else {
        status.payeesToBeChecked = status.payeesIncluded;
    }
    // The step follows the payees themselves, so that stale counters cannot enable it.
    status.generateEnabled = generationReadiness(report).ready();
    status.generateNoteVisible = !status.generateEnabled;

    // Loading from an EMPDUPE file is offered only on a brand-new Report.
    const bool untitled = documentTitle == ReportDocument::untitled;
    status.loadEmpdupeVisible = true;
    status.loadEmpdupeEnabled = untitled && status.completedSteps == 0;
    if (report.LoadedFromEmpdupe() == QLatin1String("Yes")) {
        status.originalEmpdupeVisible = true;
        status.loadEmpdupeVisible = false;
    }
    status.yearEnabled = report.ReportYear.isEmpty();
    return status;
}

} // namespace tallyfen
