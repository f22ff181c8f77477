#include "PayeeColumns.h"

#include "model/PayeeCodes.h"

namespace tallyfen {

namespace {

using C = PayeeColumn;

constexpr PayeeColumn text(const char *heading, QString CCards::*field)
{
    return {heading, C::Text, field, nullptr};
}

constexpr PayeeColumn upper(const char *heading, QString CCards::*field)
{
    return {heading, C::UpperText, field, nullptr};
}

constexpr PayeeColumn number(const char *heading, qint32 CCards::*field)
{
    return {heading, C::Number, nullptr, field};
}

// The first 17 columns are alike in all three files but for the fourth (the type's own
// payment or income type) and the fifth (the identifier).
const PayeeColumn inbColumns[] = {
    C{"Payee ID", C::PayeeIDKey, nullptr, &CCards::PayeeID},
    text("Payroll No", &CCards::PayrollNo),
    C{"Payee Type", C::TypeCode},
    C{"Income Type", C::IncomeTypeLetter, &CCards::IncomeType},
    C{"TFN", C::TfnText, &CCards::TFN},
    text("Surname", &CCards::Surname),
    text("First Name", &CCards::FirstName),
    text("Sec Name", &CCards::SecondName),
    text("DoB Day No.", &CCards::DobDay),
    text("DoB Month No.", &CCards::DobMonth),
    text("DoB Year No.", &CCards::DobYear),
    text("Add Line 1", &CCards::AddressLine1),
    text("Add Line2", &CCards::AddressLine2),
    upper("Suburb/City", &CCards::Suburb),
    number("PCode", &CCards::Postcode),
    text("State", &CCards::State),
    upper("Country", &CCards::Country),
    text("StartDate Day No.", &CCards::StartDay),
    text("StartDate Month No.", &CCards::StartMonth),
    text("StartDate Year No.", &CCards::StartYear),
    text("EndDate Day No.", &CCards::EndDay),
    text("EndDate Month No.", &CCards::EndMonth),
    text("EndDate Year No.", &CCards::EndYear),
    number("Gross", &CCards::Gross),
    number("CDEP", &CCards::CDEP),
    number("Tax", &CCards::TaxWithheld),
    number("Lump Sum A", &CCards::LumpSumA),
    upper("Lump Sum A Type", &CCards::LumpSumAType),
    number("Lump Sum B", &CCards::LumpSumB),
    number("Lump Sum D", &CCards::LumpSumD),
    number("Lump Sum E", &CCards::LumpSumE),
    number("Accrued in Yr minus 2", &CCards::AccruedYearMinus2),
    number("Accrued in Yr minus 3", &CCards::AccruedYearMinus3),
    number("Accrued pre Yr minus 3", &CCards::AccruedBeforeYearMinus3),
    number("Total Allowances", &CCards::TotalAllowances),
    text("Allowance 1 Name", &CCards::Allowance1Name),
    number("Allowance 1 Amt", &CCards::Allowance1Amount),
    text("Allowance 2 Name", &CCards::Allowance2Name),
    number("Allowance 2 Amt", &CCards::Allowance2Amount),
    text("Allowance 3 Name", &CCards::Allowance3Name),
    number("Allowance 3 Amt", &CCards::Allowance3Amount),
    text("Allowance 4 Name", &CCards::Allowance4Name),
    number("Allowance 4 Amt", &CCards::Allowance4Amount),
    number("RFBT", &CCards::RFBT),
    number("RESC", &CCards::RESC),
    number("Exempt Foreign", &CCards::ExemptForeignIncome),
    number("Giving", &CCards::WorkplaceGiving),
    number("Annuity", &CCards::AnnuityDeductible),
    number("Union_Prof Amt", &CCards::UnionFeesAmount),
    text("Union_Prof Name", &CCards::UnionFeesName),
    upper("Original_Amended", &CCards::OriginalAmended),
    C{"FBT_Exempt", C::FbtExemptFlag, &CCards::FbtExempt},
};

const PayeeColumn etpColumns[] = {
    C{"Payee ID", C::PayeeIDKey, nullptr, &CCards::PayeeID},
    text("Payroll No", &CCards::PayrollNo),
    C{"Payee Type", C::TypeCode},
    upper("Payment Type", &CCards::EtpPaymentType),
    C{"TFN", C::TfnText, &CCards::TFN},
    text("Surname", &CCards::Surname),
    text("First Name", &CCards::FirstName),
    text("Sec Name", &CCards::SecondName),
    text("DoB Day No.", &CCards::DobDay),
    text("DoB Month No.", &CCards::DobMonth),
    text("DoB Year No.", &CCards::DobYear),
    text("Add Line 1", &CCards::AddressLine1),
    text("Add Line2", &CCards::AddressLine2),
    upper("Suburb/City", &CCards::Suburb),
    number("PCode", &CCards::Postcode),
    text("State", &CCards::State),
    upper("Country", &CCards::Country),
    text("Payment Date Day No.", &CCards::PaymentDay),
    text("Payment Date Month No.", &CCards::PaymentMonth),
    text("Payment Date Year No.", &CCards::PaymentYear),
    number("Taxable Component", &CCards::EtpTaxableComponent),
    number("TaxFree Component", &CCards::EtpTaxFreeComponent),
    number("Tax", &CCards::TaxWithheld),
    upper("Original_Amended", &CCards::OriginalAmended),
};

const PayeeColumn busColumns[] = {
    C{"Payee ID", C::PayeeIDKey, nullptr, &CCards::PayeeID},
    text("Payroll No", &CCards::PayrollNo),
    C{"Payee Type", C::TypeCode},
    text("Payment Type", &CCards::BusPaymentType),
    C{"TFN/ABN", C::BusIdentifier},
    text("Surname", &CCards::Surname),
    text("First Name", &CCards::FirstName),
    text("Sec Name", &CCards::SecondName),
    text("DoB Day No.", &CCards::DobDay),
    text("DoB Month No.", &CCards::DobMonth),
    text("DoB Year No.", &CCards::DobYear),
    text("Add Line 1", &CCards::AddressLine1),
    text("Add Line2", &CCards::AddressLine2),
    upper("Suburb/City", &CCards::Suburb),
    number("PCode", &CCards::Postcode),
    text("State", &CCards::State),
    upper("Country", &CCards::Country),
    text("StartDate Day No.", &CCards::StartDay),
    text("StartDate Month No.", &CCards::StartMonth),
    text("StartDate Year No.", &CCards::StartYear),
    text("EndDate Day No.", &CCards::EndDay),
    text("EndDate Month No.", &CCards::EndMonth),
    text("EndDate Year No.", &CCards::EndYear),
    number("Gross", &CCards::Gross),
    number("Tax", &CCards::TaxWithheld),
    number("RESC", &CCards::RESC),
    upper("Original_Amended", &CCards::OriginalAmended),
};

static_assert(std::size(inbColumns) == 52 && std::size(etpColumns) == 24 && std::size(busColumns) == 27);

} // namespace

std::span<const PayeeColumn> payeeColumns(PayeeFileType type)
{
    switch (type) {
    case PayeeFileType::INB:
        return inbColumns;
    case PayeeFileType::ETP:
        return etpColumns;
    case PayeeFileType::BUS:
        break;
    }
    return busColumns;
}

QString payeeTypeCode(PayeeFileType type)
{
    switch (type) {
    case PayeeFileType::INB:
        return QStringLiteral("INB");
    case PayeeFileType::ETP:
        return QStringLiteral("ETP");
    case PayeeFileType::BUS:
        break;
    }
    return QStringLiteral("BUS");
}

bool isVoluntaryAgreement(const QString &busPaymentType)
{
    // Payroll programs write the type in capitals too.
    static const QString inCapitals = VoluntaryAgreement.toString().toUpper();
    return busPaymentType == VoluntaryAgreement || busPaymentType == inCapitals;
}

} // namespace tallyfen
