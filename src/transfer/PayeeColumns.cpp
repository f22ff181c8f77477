#include "PayeeColumns.h"

#include "model/PayeeCodes.h"

namespace tallyfen {

namespace {

using C = PayeeColumn;

constexpr PayeeColumn text(const char *heading, QString Payee::*field)
{
    return {heading, C::Text, field, nullptr};
}

constexpr PayeeColumn upper(const char *heading, QString Payee::*field)
{
    return {heading, C::UpperText, field, nullptr};
}

constexpr PayeeColumn number(const char *heading, qint32 Payee::*field)
{
    return {heading, C::Number, nullptr, field};
}

// The first 17 columns are alike in all three files but for the fourth (the type's own
// payment or income type) and the fifth (the identifier).
const PayeeColumn inbColumns[] = {
    C{"Payee ID", C::PayeeIDKey, nullptr, &Payee::PayeeID},
    text("Payroll No", &Payee::PayrollNo),
    C{"Payee Type", C::TypeCode},
    C{"Income Type", C::IncomeTypeLetter, &Payee::IncomeType},
    C{"TFN", C::TfnText, &Payee::TFN},
    text("Surname", &Payee::Surname),
    text("First Name", &Payee::FirstName),
    text("Sec Name", &Payee::SecondName),
    text("DoB Day No.", &Payee::DobDay),
    text("DoB Month No.", &Payee::DobMonth),
    text("DoB Year No.", &Payee::DobYear),
    text("Add Line 1", &Payee::AddressLine1),
    text("Add Line2", &Payee::AddressLine2),
    upper("Suburb/City", &Payee::Suburb),
    number("PCode", &Payee::Postcode),
    text("State", &Payee::State),
    upper("Country", &Payee::Country),
    text("StartDate Day No.", &Payee::StartDay),
    text("StartDate Month No.", &Payee::StartMonth),
    text("StartDate Year No.", &Payee::StartYear),
    text("EndDate Day No.", &Payee::EndDay),
    text("EndDate Month No.", &Payee::EndMonth),
    text("EndDate Year No.", &Payee::EndYear),
    number("Gross", &Payee::Gross),
    number("CDEP", &Payee::CDEP),
    number("Tax", &Payee::TaxWithheld),
    number("Lump Sum A", &Payee::LumpSumA),
    upper("Lump Sum A Type", &Payee::LumpSumAType),
    number("Lump Sum B", &Payee::LumpSumB),
    number("Lump Sum D", &Payee::LumpSumD),
    number("Lump Sum E", &Payee::LumpSumE),
    number("Accrued in Yr minus 2", &Payee::AccruedYearMinus2),
    number("Accrued in Yr minus 3", &Payee::AccruedYearMinus3),
    number("Accrued pre Yr minus 3", &Payee::AccruedBeforeYearMinus3),
    number("Total Allowances", &Payee::TotalAllowances),
    text("Allowance 1 Name", &Payee::Allowance1Name),
    number("Allowance 1 Amt", &Payee::Allowance1Amount),
    text("Allowance 2 Name", &Payee::Allowance2Name),
    number("Allowance 2 Amt", &Payee::Allowance2Amount),
    text("Allowance 3 Name", &Payee::Allowance3Name),
    number("Allowance 3 Amt", &Payee::Allowance3Amount),
    text("Allowance 4 Name", &Payee::Allowance4Name),
    number("Allowance 4 Amt", &Payee::Allowance4Amount),
    number("RFBT", &Payee::RFBT),
    number("RESC", &Payee::RESC),
    number("Exempt Foreign", &Payee::ExemptForeignIncome),
    number("Giving", &Payee::WorkplaceGiving),
    number("Annuity", &Payee::AnnuityDeductible),
    number("Union_Prof Amt", &Payee::UnionFeesAmount),
    text("Union_Prof Name", &Payee::UnionFeesName),
    upper("Original_Amended", &Payee::OriginalAmended),
    C{"FBT_Exempt", C::FbtExemptFlag, &Payee::FbtExempt},
};

const PayeeColumn etpColumns[] = {
    C{"Payee ID", C::PayeeIDKey, nullptr, &Payee::PayeeID},
    text("Payroll No", &Payee::PayrollNo),
    C{"Payee Type", C::TypeCode},
    upper("Payment Type", &Payee::EtpPaymentType),
    C{"TFN", C::TfnText, &Payee::TFN},
    text("Surname", &Payee::Surname),
    text("First Name", &Payee::FirstName),
    text("Sec Name", &Payee::SecondName),
    text("DoB Day No.", &Payee::DobDay),
    text("DoB Month No.", &Payee::DobMonth),
    text("DoB Year No.", &Payee::DobYear),
    text("Add Line 1", &Payee::AddressLine1),
    text("Add Line2", &Payee::AddressLine2),
    upper("Suburb/City", &Payee::Suburb),
    number("PCode", &Payee::Postcode),
    text("State", &Payee::State),
    upper("Country", &Payee::Country),
    text("Payment Date Day No.", &Payee::PaymentDay),
    text("Payment Date Month No.", &Payee::PaymentMonth),
    text("Payment Date Year No.", &Payee::PaymentYear),
    number("Taxable Component", &Payee::EtpTaxableComponent),
    number("TaxFree Component", &Payee::EtpTaxFreeComponent),
    number("Tax", &Payee::TaxWithheld),
    upper("Original_Amended", &Payee::OriginalAmended),
};

const PayeeColumn busColumns[] = {
    C{"Payee ID", C::PayeeIDKey, nullptr, &Payee::PayeeID},
    text("Payroll No", &Payee::PayrollNo),
    C{"Payee Type", C::TypeCode},
    text("Payment Type", &Payee::BusPaymentType),
    C{"TFN/ABN", C::BusIdentifier},
    text("Surname", &Payee::Surname),
    text("First Name", &Payee::FirstName),
    text("Sec Name", &Payee::SecondName),
    text("DoB Day No.", &Payee::DobDay),
    text("DoB Month No.", &Payee::DobMonth),
    text("DoB Year No.", &Payee::DobYear),
    text("Add Line 1", &Payee::AddressLine1),
    text("Add Line2", &Payee::AddressLine2),
    upper("Suburb/City", &Payee::Suburb),
    number("PCode", &Payee::Postcode),
    text("State", &Payee::State),
    upper("Country", &Payee::Country),
    text("StartDate Day No.", &Payee::StartDay),
    text("StartDate Month No.", &Payee::StartMonth),
    text("StartDate Year No.", &Payee::StartYear),
    text("EndDate Day No.", &Payee::EndDay),
    text("EndDate Month No.", &Payee::EndMonth),
    text("EndDate Year No.", &Payee::EndYear),
    number("Gross", &Payee::Gross),
    number("Tax", &Payee::TaxWithheld),
    number("RESC", &Payee::RESC),
    upper("Original_Amended", &Payee::OriginalAmended),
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
