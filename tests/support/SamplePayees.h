#pragma once

#include "model/Payee.h"

namespace tallyfen {

// Payees that pass every rule for the Report year given.
inline Payee samplePayee(int year)
{
    Payee p;
    p.PayeeID = 1;
    p.DataSource = QStringLiteral("Manually Added");
    p.TFN = QStringLiteral("123456782");
    p.DobDay = QStringLiteral("15");
    p.DobMonth = QStringLiteral("06");
    p.DobYear = QStringLiteral("1980");
    p.Surname = QStringLiteral("Smith");
    p.FirstName = QStringLiteral("Jane");
    p.AddressLine1 = QStringLiteral("1 Main Street");
    p.Suburb = QStringLiteral("Sydney");
    p.State = QStringLiteral("NSW");
    p.Postcode = 2000;
    p.OriginalAmended = QStringLiteral("O");
    p.StartDay = QStringLiteral("01");
    p.StartMonth = QStringLiteral("07");
    p.StartYear = QString::number(year - 1);
    p.EndDay = QStringLiteral("30");
    p.EndMonth = QStringLiteral("06");
    p.EndYear = QString::number(year);
    return p;
}

inline Payee sampleInb(int year)
{
    Payee p = samplePayee(year);
    p.PayeeType = QStringLiteral("INB");
    p.IncomeType = QStringLiteral("Salary or Wages");
    p.Gross = 50000;
    p.TaxWithheld = 10000;
    p.LumpSumAType = QStringLiteral(" ");
    p.FbtExempt = QStringLiteral(" ");
    return p;
}

inline Payee sampleEtp(int year)
{
    Payee p = samplePayee(year);
    p.PayeeType = QStringLiteral("ETP");
    p.EtpPaymentType = QStringLiteral("R");
    p.StartDay.clear();
    p.StartMonth.clear();
    p.StartYear.clear();
    p.EndDay.clear();
    p.EndMonth.clear();
    p.EndYear.clear();
    p.PaymentDay = QStringLiteral("15");
    p.PaymentMonth = QStringLiteral("01");
    p.PaymentYear = QString::number(year);
    p.EtpTaxableComponent = 10000;
    p.TaxWithheld = 3000;
    return p;
}

inline Payee sampleBus(int year)
{
    Payee p = samplePayee(year);
    p.PayeeType = QStringLiteral("BUS");
    p.BusPaymentType = QStringLiteral("Labour Hire");
    p.Gross = 20000;
    p.TaxWithheld = 4000;
    return p;
}

} // namespace tallyfen
