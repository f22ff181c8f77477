#include "ReportTotals.h"

#include "model/Report.h"

namespace tallyfen {

ReportTotals ShowReportTotals(const Report &report)
{
    ReportTotals totals;
    for (const auto &[id, payee] : report.Payees) {
        if (payee.PayeeType == QLatin1String("INB")) {
            ++totals.inbCount;
            totals.inbGross += payee.Gross;
            totals.inbAllowances += payee.TotalAllowances;
            totals.inbTax += payee.TaxWithheld;
            totals.inbRFBT += payee.RFBT;
            totals.inbRESC += payee.RESC;
        } else if (payee.PayeeType == QLatin1String("ETP")) {
            ++totals.etpCount;
            totals.etpTaxable += payee.EtpTaxableComponent;
            totals.etpTaxFree += payee.EtpTaxFreeComponent;
            totals.etpTax += payee.TaxWithheld;
        } else if (payee.PayeeType == QLatin1String("BUS")) {
            ++totals.busCount;
            totals.busGross += payee.Gross;
            totals.busTax += payee.TaxWithheld;
            totals.busRESC += payee.RESC;
        }
    }
    return totals;
}

} // namespace tallyfen
