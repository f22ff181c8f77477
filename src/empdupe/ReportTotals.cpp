#include "ReportTotals.h"

#include "checks/FieldRules.h"
#include "model/Report.h"

#include <initializer_list>

namespace tallyfen {

namespace {

bool holdsPlaceholder(std::initializer_list<qint32> amounts)
{
    for (qint32 amount : amounts) {
        if (amount == InvalidAmountMarker)
            return true;
    }
    return false;
}

} // namespace

QString ReportTotals::placeholderNotice() const
{
    if (placeholderPayees == 0)
        return QString();
    QStringList ids;
    for (qint32 id : firstPlaceholderIDs)
        ids.append(QString::number(id));
    QString which = QStringLiteral("Payee ID ") + ids.join(QStringLiteral(", "));
    if (placeholderPayees > firstPlaceholderIDs.size())
        which += QStringLiteral(" and %1 more").arg(placeholderPayees - firstPlaceholderIDs.size());
    return QStringLiteral("These totals include the amount 999999, the mark of an amount that could not be "
                          "read on import, for %1 Payee(s) (%2). Correct those amounts before you rely on "
                          "the totals.")
        .arg(placeholderPayees)
        .arg(which);
}

ReportTotals ShowReportTotals(const Report &report)
{
    ReportTotals totals;
    for (const auto &[id, payee] : report.Payees) {
        bool placeholder = false;
        if (payee.PayeeType == QLatin1String("INB")) {
            placeholder = holdsPlaceholder(
                {payee.Gross, payee.TotalAllowances, payee.TaxWithheld, payee.RFBT, payee.RESC});
            ++totals.inbCount;
            totals.inbGross += payee.Gross;
            totals.inbAllowances += payee.TotalAllowances;
            totals.inbTax += payee.TaxWithheld;
            totals.inbRFBT += payee.RFBT;
            totals.inbRESC += payee.RESC;
        } else if (payee.PayeeType == QLatin1String("ETP")) {
            placeholder =
                holdsPlaceholder({payee.EtpTaxableComponent, payee.EtpTaxFreeComponent, payee.TaxWithheld});
            ++totals.etpCount;
            totals.etpTaxable += payee.EtpTaxableComponent;
            totals.etpTaxFree += payee.EtpTaxFreeComponent;
            totals.etpTax += payee.TaxWithheld;
        } else if (payee.PayeeType == QLatin1String("BUS")) {
            placeholder = holdsPlaceholder({payee.Gross, payee.TaxWithheld, payee.RESC});
            ++totals.busCount;
            totals.busGross += payee.Gross;
            totals.busTax += payee.TaxWithheld;
            totals.busRESC += payee.RESC;
        }
        if (placeholder) {
            ++totals.placeholderPayees;
            if (totals.firstPlaceholderIDs.size() < ReportTotals::shownPlaceholderIDs)
                totals.firstPlaceholderIDs.append(id);
        }
    }
    return totals;
}

} // namespace tallyfen
