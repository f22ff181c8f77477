#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

namespace tallyfen {

// One payee of a Report. The same record serves INB, ETP and BUS payees; fields a type does
// not use stay empty or zero. The order of the fields is the order of the Report file.
class Payee
{
public:
    qint32 PayeeID = 0;
    QString PayrollNo;
    QString DataSource;
    QString PayeeType;
    QString IncomeType;
    QString BusPaymentType;
    QString EtpPaymentType;
    QString TFN;
    QString ABN;
    QString DobDay;
    QString DobMonth;
    QString DobYear;
    QString Surname;
    QString FirstName;
    QString SecondName;
    QString AddressLine1;
    QString AddressLine2;
    QString Suburb;
    QString State;
    qint32 Postcode = 0;
    QString Country;
    QString StartDay;
    QString StartMonth;
    QString StartYear;
    QString EndDay;
    QString EndMonth;
    QString EndYear;
    QString PaymentDay;
    QString PaymentMonth;
    QString PaymentYear;
    qint32 TaxWithheld = 0;
    qint32 Gross = 0;
    qint32 TotalAllowances = 0;
    QString Allowance1Name;
    qint32 Allowance1Amount = 0;
    QString Allowance2Name;
    qint32 Allowance2Amount = 0;
    QString Allowance3Name;
    qint32 Allowance3Amount = 0;
    QString Allowance4Name;
    qint32 Allowance4Amount = 0;
    qint32 LumpSumA = 0;
    qint32 LumpSumB = 0;
    qint32 LumpSumD = 0;
    qint32 LumpSumE = 0;
    qint32 AccruedYearMinus2 = 0;
    qint32 AccruedYearMinus3 = 0;
    qint32 AccruedBeforeYearMinus3 = 0;
    QString LumpSumAType;
    qint32 CDEP = 0;
    qint32 RFBT = 0;
    qint32 RESC = 0;
    qint32 WorkplaceGiving = 0;
    qint32 UnionFeesAmount = 0;
    QString UnionFeesName;
    qint32 ExemptForeignIncome = 0;
    qint32 AnnuityDeductible = 0;
    qint32 OtherIncome = 0;
    QString OriginalAmended;
    qint32 EtpTaxableComponent = 0;
    qint32 EtpTaxFreeComponent = 0;
    QString AccrualYearLabel1;
    QString AccrualYearLabel2;
    QString Checked;
    QString IgnoreWarnings;
    QString FbtExempt;
    QString ReservedText3;
    qint32 ReservedInt1 = 0;
    qint32 ReservedInt2 = 0;
    qint32 ReservedInt3 = 0;
    qint32 ReservedInt4 = 0;

    bool operator==(const Payee &) const = default;

    // Describes one field so that files, JSON and imports can walk the record in field order.
    struct Field
    {
        const char *name;
        QString Payee::*text;  // set for a text field
        qint32 Payee::*number; // set for a number field
        bool isText() const { return text != nullptr; }
    };
    static constexpr int FieldCount = 71;
    static const std::array<Field, FieldCount> &fields();
};

} // namespace tallyfen
