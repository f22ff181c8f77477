#include "GenerationReadiness.h"

#include "model/Report.h"

namespace tallyfen {

GenerationReadiness generationReadiness(const Report &report)
{
    GenerationReadiness readiness;
    // A single character is not a name: the main view counts a step done from two on.
    readiness.payerSet = report.Payer[PayerName].size() > 1;
    readiness.supplierSet = report.Supplier[SupplierName].size() > 1;
    readiness.yearSet = report.ReportYear.size() > 1;
    readiness.payeeCount = report.Payees.count();
    for (const auto &[payeeID, payee] : report.Payees)
        readiness.uncheckedCount += payee.Checked == u"Yes" ? 0 : 1;
    return readiness;
}

bool GenerationReadiness::ready() const
{
    return payerSet && supplierSet && yearSet && payeeCount > 0 && uncheckedCount == 0;
}

QStringList GenerationReadiness::problems() const
{
    QStringList problems;
    if (!payerSet)
        problems << QStringLiteral("The Report has no Payer.");
    if (!supplierSet)
        problems << QStringLiteral("The Report has no Supplier.");
    if (!yearSet)
        problems << QStringLiteral("The Report has no year.");
    if (payeeCount == 0)
        problems << QStringLiteral("The Report has no payees.");
    if (uncheckedCount != 0)
        problems
            << QStringLiteral("%1 of its %2 payees are not checked.").arg(uncheckedCount).arg(payeeCount);
    return problems;
}

} // namespace tallyfen
