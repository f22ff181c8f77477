#pragma once

#include "model/Payee.h"

// Payees for the tests of the payee lists and their commands.
namespace tallyfen::listpayees {

// A payee with a name and a TFN but no address, so that the rules find fault with it.
inline Payee payee(qint32 id, const QString &type, const QString &surname, const QString &checked = QString())
{
    Payee record;
    record.PayeeID = id;
    record.PayeeType = type;
    record.Surname = surname;
    record.FirstName = QStringLiteral("Jo");
    record.TFN = QStringLiteral("123456782");
    record.OriginalAmended = QStringLiteral("O");
    record.Checked = checked;
    return record;
}

// A payee that passes every rule of the 2022 year.
inline Payee goodInb(qint32 id, const QString &surname)
{
    Payee p = payee(id, QStringLiteral("INB"), surname);
    p.DataSource = QStringLiteral("Manually Added");
    p.IncomeType = QStringLiteral("Salary or Wages");
    p.DobDay = QStringLiteral("15");
    p.DobMonth = QStringLiteral("06");
    p.DobYear = QStringLiteral("1980");
    p.AddressLine1 = QStringLiteral("1 Main Street");
    p.Suburb = QStringLiteral("Sydney");
    p.State = QStringLiteral("NSW");
    p.Postcode = 2000;
    p.StartDay = QStringLiteral("01");
    p.StartMonth = QStringLiteral("07");
    p.StartYear = QStringLiteral("2021");
    p.EndDay = QStringLiteral("30");
    p.EndMonth = QStringLiteral("06");
    p.EndYear = QStringLiteral("2022");
    p.Gross = 50000;
    p.TaxWithheld = 10000;
    p.LumpSumAType = QStringLiteral(" ");
    p.FbtExempt = QStringLiteral(" ");
    return p;
}

} // namespace tallyfen::listpayees
