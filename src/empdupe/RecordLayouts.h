#pragma once

#include <array>
#include <span>
#include <string_view>

namespace tallyfen {

// How a field is written: the ATO's kinds of field.
enum class FieldKind : char {
    Constant,     // the layout's own text
    Alphanumeric, // cut to the width, padded on the right with spaces
    Numeric,      // digits, padded on the left with "0"
    Date,         // DDMMCCYY
    Filler,       // spaces
};

// What a field holds, where the file's reader and validator need more than its kind.
enum class FieldContent : char {
    Plain,
    Amount,
    Abn,
    Tfn,
    Branch,
    Year,
    BirthDate,
    PeriodDate,  // inside the financial year
    PaymentDate, // inside the financial year
    ReportEndDate,
    SpecificationVersion,
    SoftwareFlag,
    IncomeType,
    EtpPaymentType,
    BusPaymentType,
    AmendmentIndicator,
    LumpSumAType,
    FbtExempt,
    RecordCount,
};

struct LayoutField
{
    // The record or Report item the field carries.
    std::string_view name;
    // 1-based, as in the ATO's layouts.
    int position;
    int width;
    FieldKind kind;
    FieldContent content = FieldContent::Plain;
    // The text of a constant field.
    std::string_view constant = {};

    constexpr int end() const { return position + width - 1; }
};

// A record layout of the EMPDUPE file for a range of specification versions (the version number
// of "FEMPA013.0" is 130).
struct RecordLayout
{
    std::string_view identifier;
    int firstVersion;
    int lastVersion;
    std::span<const LayoutField> fields;

    // None when the layout has no field of that name.
    constexpr const LayoutField *find(std::string_view name) const
    {
        for (const LayoutField &field : fields) {
            if (field.name == name)
                return &field;
        }
        return nullptr;
    }

    // Fields are named at compile time, so a name that the layout lacks does not build.
    consteval const LayoutField &at(std::string_view name) const
    {
        for (const LayoutField &field : fields) {
            if (field.name == name)
                return field;
        }
        throw "no such field";
    }
};

inline constexpr int EmpdupeRecordLength = 628;
inline constexpr int OldestWrittenVersion = 100;
inline constexpr int NewestVersion = 130;
// The SOFTWARE record's flag "Y" belongs to the years before this one.
inline constexpr int SoftwareFlagBeforeYear = 2018;

// The specification versions the ATO accepts for the reports of a range of financial years: the
// one this program writes, and older ones still accepted (0 ends the list).
//
// Sources, the ATO's software developer pages for the "Pay as you go (PAYG) withholding payment
// summary annual report" specification:
// - v13.0.0 (July 2017): for the 2018 and subsequent financial years only versions 12.0.1 and
//   13.0.0 are accepted; 13.0.0 changed only super income stream reporting.
// - v12.0.1 (February 2017): the 2016-17 year may still be reported with version 9, 10 or 11
//   software, on ATO forms for working holiday makers and exempt fringe benefits.
// - the specification's version table: 2010-11 in 10.0; 2011-12 in 10.1.0, or 10.0 and 9.0.
// The version text carries the major version only ("FEMPA012.0" for 12.0.1). Nothing published
// was found for 2012-13 to 2015-16, so those years accept the one version written for them.
struct AcceptedVersions
{
    int firstYear;
    int lastYear;
    int written;
    std::array<int, 3> older;
};

inline constexpr AcceptedVersions AcceptedVersionsByYear[] = {
    {2011, 2011, 110, {100, 0, 0}},    {2012, 2012, 100, {90, 0, 0}},  {2013, 2016, 110, {0, 0, 0}},
    {2017, 2017, 120, {110, 100, 90}}, {2018, 9999, 130, {120, 0, 0}},
};

// The row of the financial year; none before 2011.
const AcceptedVersions *acceptedVersions(int financialYear);

// The fields of each record, in the order of the file.
namespace fields {

using K = FieldKind;
using C = FieldContent;

inline constexpr LayoutField RecordLengthField{"RecordLength", 1, 3, K::Constant, C::Plain, "628"};

inline constexpr LayoutField identRegister1Fields[] = {
    RecordLengthField,
    {"RecordIdentifier", 4, 14, K::Constant, C::Plain, "IDENTREGISTER1"},
    {"SupplierABN", 18, 11, K::Numeric, C::Abn},
    {"RunType", 29, 1, K::Constant, C::Plain, "P"},
    {"ReportEndDate", 30, 8, K::Date, C::ReportEndDate},
    {"DataType", 38, 1, K::Constant, C::Plain, "E"},
    {"ReportType", 39, 1, K::Constant, C::Plain, "A"},
    {"MediaFormat", 40, 1, K::Constant, C::Plain, "P"},
    {"SpecificationVersion", 41, 10, K::Alphanumeric, C::SpecificationVersion},
    {"Filler", 51, 578, K::Filler},
};

inline constexpr LayoutField identRegister2Fields[] = {
    RecordLengthField,
    {"RecordIdentifier", 4, 14, K::Constant, C::Plain, "IDENTREGISTER2"},
    {"SupplierName", 18, 200, K::Alphanumeric},
    {"SupplierContact", 218, 38, K::Alphanumeric},
    {"SupplierPhone", 256, 15, K::Alphanumeric},
    {"SupplierFax", 271, 15, K::Alphanumeric},
    {"FileReference", 286, 16, K::Alphanumeric},
    {"Filler", 302, 327, K::Filler},
};

inline constexpr LayoutField identRegister3Fields[] = {
    RecordLengthField,
    {"RecordIdentifier", 4, 14, K::Constant, C::Plain, "IDENTREGISTER3"},
    {"SupplierStreetLine1", 18, 38, K::Alphanumeric},
    {"SupplierStreetLine2", 56, 38, K::Alphanumeric},
    {"SupplierStreetSuburb", 94, 27, K::Alphanumeric},
    {"SupplierStreetState", 121, 3, K::Alphanumeric},
    {"SupplierStreetPostcode", 124, 4, K::Alphanumeric},
    {"SupplierStreetCountry", 128, 20, K::Alphanumeric},
    {"SupplierPostalLine1", 148, 38, K::Alphanumeric},
    {"SupplierPostalLine2", 186, 38, K::Alphanumeric},
    {"SupplierPostalSuburb", 224, 27, K::Alphanumeric},
    {"SupplierPostalState", 251, 3, K::Alphanumeric},
    {"SupplierPostalPostcode", 254, 4, K::Alphanumeric},
    {"SupplierPostalCountry", 258, 20, K::Alphanumeric},
    {"SupplierEmail", 278, 76, K::Alphanumeric},
    {"Filler", 354, 275, K::Filler},
};

inline constexpr LayoutField identityFields[] = {
    RecordLengthField,
    {"RecordIdentifier", 4, 8, K::Constant, C::Plain, "IDENTITY"},
    {"PayerABN", 12, 11, K::Numeric, C::Abn},
    {"PayerBranch", 23, 3, K::Numeric, C::Branch},
    {"FinancialYear", 26, 4, K::Numeric, C::Year},
    {"PayerName", 30, 200, K::Alphanumeric},
    {"PayerTradingName", 230, 200, K::Alphanumeric},
    {"PayerAddressLine1", 430, 38, K::Alphanumeric},
    {"PayerAddressLine2", 468, 38, K::Alphanumeric},
    {"PayerSuburb", 506, 27, K::Alphanumeric},
    {"PayerState", 533, 3, K::Alphanumeric},
    {"PayerPostcode", 536, 4, K::Alphanumeric},
    {"PayerCountry", 540, 20, K::Alphanumeric},
    {"PayerContact", 560, 38, K::Alphanumeric},
    {"PayerPhone", 598, 15, K::Alphanumeric},
    {"PayerFax", 613, 15, K::Alphanumeric},
    {"Filler", 628, 1, K::Filler},
};

inline constexpr LayoutField softwareFields[] = {
    RecordLengthField,
    {"RecordIdentifier", 4, 8, K::Constant, C::Plain, "SOFTWARE"},
    {"SoftwareProduct", 12, 80, K::Alphanumeric},
    {"SoftwareFlag", 92, 1, K::Alphanumeric, C::SoftwareFlag},
    {"Filler", 93, 536, K::Filler},
};

inline constexpr LayoutField dinbFields[] = {
    RecordLengthField,
    {"RecordIdentifier", 4, 4, K::Constant, C::Plain, "DINB"},
    {"IncomeType", 8, 1, K::Alphanumeric, C::IncomeType},
    {"TFN", 9, 9, K::Numeric, C::Tfn},
    {"DateOfBirth", 18, 8, K::Date, C::BirthDate},
    {"Surname", 26, 30, K::Alphanumeric},
    {"FirstName", 56, 15, K::Alphanumeric},
    {"SecondName", 71, 15, K::Alphanumeric},
    {"AddressLine1", 86, 38, K::Alphanumeric},
    {"AddressLine2", 124, 38, K::Alphanumeric},
    {"Suburb", 162, 27, K::Alphanumeric},
    {"State", 189, 3, K::Alphanumeric},
    {"Postcode", 192, 4, K::Numeric},
    {"Country", 196, 20, K::Alphanumeric},
    {"PeriodStart", 216, 8, K::Date, C::PeriodDate},
    {"PeriodEnd", 224, 8, K::Date, C::PeriodDate},
    {"TaxWithheld", 232, 8, K::Numeric, C::Amount},
    {"Gross", 240, 8, K::Numeric, C::Amount},
    {"TotalAllowances", 248, 8, K::Numeric, C::Amount},
    {"LumpSumA", 256, 8, K::Numeric, C::Amount},
    {"LumpSumB", 264, 8, K::Numeric, C::Amount},
    {"LumpSumD", 272, 8, K::Numeric, C::Amount},
    {"LumpSumE", 280, 8, K::Numeric, C::Amount},
    {"CDEP", 288, 8, K::Numeric, C::Amount},
    {"OtherIncome", 296, 8, K::Numeric, C::Amount},
    {"RFBT", 304, 8, K::Numeric, C::Amount},
    {"OriginalAmended", 312, 1, K::Alphanumeric, C::AmendmentIndicator},
    {"RESC", 313, 8, K::Numeric, C::Amount},
    {"LumpSumAType", 321, 1, K::Alphanumeric, C::LumpSumAType},
    {"WorkplaceGiving", 322, 8, K::Numeric, C::Amount},
    {"UnionFeesAmount", 330, 8, K::Numeric, C::Amount},
    {"ExemptForeignIncome", 338, 8, K::Numeric, C::Amount},
    {"AnnuityDeductible", 346, 8, K::Numeric, C::Amount},
    {"FbtExempt", 354, 1, K::Alphanumeric, C::FbtExempt},
    {"Filler", 355, 274, K::Filler},
};

inline constexpr LayoutField dempFields[] = {
    RecordLengthField,
    {"RecordIdentifier", 4, 4, K::Constant, C::Plain, "DEMP"},
    {"TFN", 8, 9, K::Numeric, C::Tfn},
    {"Surname", 17, 30, K::Alphanumeric},
    {"FirstName", 47, 15, K::Alphanumeric},
    {"SecondName", 62, 15, K::Alphanumeric},
    {"AddressLine1", 77, 38, K::Alphanumeric},
    {"AddressLine2", 115, 38, K::Alphanumeric},
    {"Suburb", 153, 27, K::Alphanumeric},
    {"State", 180, 3, K::Alphanumeric},
    {"Postcode", 183, 4, K::Numeric},
    {"Country", 187, 20, K::Alphanumeric},
    {"DateOfBirth", 207, 8, K::Date, C::BirthDate},
    {"PaymentDate", 215, 8, K::Date, C::PaymentDate},
    {"TaxWithheld", 223, 8, K::Numeric, C::Amount},
    {"EtpTaxableComponent", 231, 8, K::Numeric, C::Amount},
    {"EtpTaxFreeComponent", 239, 8, K::Numeric, C::Amount},
    {"EtpPaymentType", 247, 1, K::Alphanumeric, C::EtpPaymentType},
    {"OriginalAmended", 248, 1, K::Alphanumeric, C::AmendmentIndicator},
    {"Filler", 249, 380, K::Filler},
};

inline constexpr LayoutField dlvpFields[] = {
    RecordLengthField,
    {"RecordIdentifier", 4, 4, K::Constant, C::Plain, "DLVP"},
    {"BusPaymentType", 8, 3, K::Numeric, C::BusPaymentType},
    {"TFN", 11, 9, K::Numeric, C::Tfn},
    {"ABN", 20, 11, K::Numeric, C::Abn},
    {"DateOfBirth", 31, 8, K::Date, C::BirthDate},
    {"Surname", 39, 30, K::Alphanumeric},
    {"FirstName", 69, 15, K::Alphanumeric},
    {"SecondName", 84, 15, K::Alphanumeric},
    {"AddressLine1", 99, 38, K::Alphanumeric},
    {"AddressLine2", 137, 38, K::Alphanumeric},
    {"Suburb", 175, 27, K::Alphanumeric},
    {"State", 202, 3, K::Alphanumeric},
    {"Postcode", 205, 4, K::Numeric},
    {"Country", 209, 20, K::Alphanumeric},
    {"PeriodStart", 229, 8, K::Date, C::PeriodDate},
    {"PeriodEnd", 237, 8, K::Date, C::PeriodDate},
    {"TaxWithheld", 245, 8, K::Numeric, C::Amount},
    {"Gross", 253, 8, K::Numeric, C::Amount},
    {"RESC", 261, 8, K::Numeric, C::Amount},
    {"OriginalAmended", 269, 1, K::Alphanumeric, C::AmendmentIndicator},
    {"Filler", 270, 359, K::Filler},
};

inline constexpr LayoutField fileTotalFields[] = {
    RecordLengthField,
    {"RecordIdentifier", 4, 10, K::Constant, C::Plain, "FILE-TOTAL"},
    {"RecordCount", 14, 8, K::Numeric, C::RecordCount},
    {"Filler", 22, 607, K::Filler},
};

// Older layouts, as far as they are known: the fields the loader reads, their gaps undescribed.
// ETP records before version 110 carry no payment type and the amendment indicator further on.
inline constexpr LayoutField dempBefore110Fields[] = {
    RecordLengthField,
    {"RecordIdentifier", 4, 4, K::Constant, C::Plain, "DEMP"},
    {"TFN", 8, 9, K::Numeric, C::Tfn},
    {"Surname", 17, 30, K::Alphanumeric},
    {"FirstName", 47, 15, K::Alphanumeric},
    {"SecondName", 62, 15, K::Alphanumeric},
    {"AddressLine1", 77, 38, K::Alphanumeric},
    {"AddressLine2", 115, 38, K::Alphanumeric},
    {"Suburb", 153, 27, K::Alphanumeric},
    {"State", 180, 3, K::Alphanumeric},
    {"Postcode", 183, 4, K::Numeric},
    {"Country", 187, 20, K::Alphanumeric},
    {"DateOfBirth", 207, 8, K::Date, C::BirthDate},
    {"PaymentDate", 215, 8, K::Date, C::PaymentDate},
    {"TaxWithheld", 223, 8, K::Numeric, C::Amount},
    {"EtpTaxableComponent", 231, 8, K::Numeric, C::Amount},
    {"EtpTaxFreeComponent", 239, 8, K::Numeric, C::Amount},
    {"OriginalAmended", 251, 1, K::Alphanumeric, C::AmendmentIndicator},
};

// Before version 80 an ETP record had no taxable and tax-free components.
inline constexpr LayoutField dempBefore80Fields[] = {
    RecordLengthField,
    {"RecordIdentifier", 4, 4, K::Constant, C::Plain, "DEMP"},
    {"TFN", 8, 9, K::Numeric, C::Tfn},
    {"Surname", 17, 30, K::Alphanumeric},
    {"FirstName", 47, 15, K::Alphanumeric},
    {"SecondName", 62, 15, K::Alphanumeric},
    {"AddressLine1", 77, 38, K::Alphanumeric},
    {"AddressLine2", 115, 38, K::Alphanumeric},
    {"Suburb", 153, 27, K::Alphanumeric},
    {"State", 180, 3, K::Alphanumeric},
    {"Postcode", 183, 4, K::Numeric},
    {"Country", 187, 20, K::Alphanumeric},
    {"DateOfBirth", 207, 8, K::Date, C::BirthDate},
    {"PaymentDate", 215, 8, K::Date, C::PaymentDate},
    {"OriginalAmended", 251, 1, K::Alphanumeric, C::AmendmentIndicator},
    {"TaxWithheld", 313, 8, K::Numeric, C::Amount},
};

// Business payees before "DLVP": labour hire by ABN, by TFN, and attributed personal services income.
inline constexpr LayoutField dbusFields[] = {
    RecordLengthField,
    {"RecordIdentifier", 4, 4, K::Constant, C::Plain, "DBUS"},
    {"ABN", 8, 11, K::Numeric, C::Abn},
    {"DateOfBirth", 19, 8, K::Date, C::BirthDate},
    {"Surname", 27, 30, K::Alphanumeric},
    {"FirstName", 57, 15, K::Alphanumeric},
    {"SecondName", 72, 15, K::Alphanumeric},
    {"AddressLine1", 87, 38, K::Alphanumeric},
    {"AddressLine2", 125, 38, K::Alphanumeric},
    {"Suburb", 163, 27, K::Alphanumeric},
    {"State", 190, 3, K::Alphanumeric},
    {"Postcode", 193, 4, K::Numeric},
    {"Country", 197, 20, K::Alphanumeric},
    {"PeriodStart", 217, 8, K::Date, C::PeriodDate},
    {"PeriodEnd", 225, 8, K::Date, C::PeriodDate},
    {"TaxWithheld", 233, 8, K::Numeric, C::Amount},
    {"Gross", 246, 8, K::Numeric, C::Amount},
    {"OriginalAmended", 254, 1, K::Alphanumeric, C::AmendmentIndicator},
};

inline constexpr LayoutField dlhoFields[] = {
    RecordLengthField,
    {"RecordIdentifier", 4, 4, K::Constant, C::Plain, "DLHO"},
    {"TFN", 11, 9, K::Numeric, C::Tfn},
    {"DateOfBirth", 31, 8, K::Date, C::BirthDate},
    {"Surname", 39, 30, K::Alphanumeric},
    {"FirstName", 69, 15, K::Alphanumeric},
    {"SecondName", 84, 15, K::Alphanumeric},
    {"AddressLine1", 99, 38, K::Alphanumeric},
    {"AddressLine2", 137, 38, K::Alphanumeric},
    {"Suburb", 175, 27, K::Alphanumeric},
    {"State", 202, 3, K::Alphanumeric},
    {"Postcode", 205, 4, K::Numeric},
    {"Country", 209, 20, K::Alphanumeric},
    {"PeriodStart", 229, 8, K::Date, C::PeriodDate},
    {"PeriodEnd", 237, 8, K::Date, C::PeriodDate},
    {"TaxWithheld", 245, 8, K::Numeric, C::Amount},
    {"Gross", 253, 8, K::Numeric, C::Amount},
    {"OriginalAmended", 261, 1, K::Alphanumeric, C::AmendmentIndicator},
};

inline constexpr LayoutField daipFields[] = {
    RecordLengthField,
    {"RecordIdentifier", 4, 4, K::Constant, C::Plain, "DAIP"},
    {"TFN", 8, 9, K::Numeric, C::Tfn},
    {"DateOfBirth", 17, 8, K::Date, C::BirthDate},
    {"Surname", 25, 30, K::Alphanumeric},
    {"FirstName", 55, 15, K::Alphanumeric},
    {"SecondName", 70, 15, K::Alphanumeric},
    {"AddressLine1", 85, 38, K::Alphanumeric},
    {"AddressLine2", 123, 38, K::Alphanumeric},
    {"Suburb", 161, 27, K::Alphanumeric},
    {"State", 188, 3, K::Alphanumeric},
    {"Postcode", 191, 4, K::Numeric},
    {"Country", 195, 20, K::Alphanumeric},
    {"TaxWithheld", 215, 8, K::Numeric, C::Amount},
    {"Gross", 223, 8, K::Numeric, C::Amount},
    {"OriginalAmended", 231, 1, K::Alphanumeric, C::AmendmentIndicator},
};

} // namespace fields

inline constexpr RecordLayout IdentRegister1Layout{"IDENTREGISTER1", 0, NewestVersion,
                                                   fields::identRegister1Fields};
inline constexpr RecordLayout IdentRegister2Layout{"IDENTREGISTER2", 0, NewestVersion,
                                                   fields::identRegister2Fields};
inline constexpr RecordLayout IdentRegister3Layout{"IDENTREGISTER3", 0, NewestVersion,
                                                   fields::identRegister3Fields};
inline constexpr RecordLayout IdentityLayout{"IDENTITY", 0, NewestVersion, fields::identityFields};
inline constexpr RecordLayout SoftwareLayout{"SOFTWARE", 0, NewestVersion, fields::softwareFields};
inline constexpr RecordLayout DinbLayout{"DINB", 0, NewestVersion, fields::dinbFields};
inline constexpr RecordLayout DempLayout{"DEMP", 110, NewestVersion, fields::dempFields};
inline constexpr RecordLayout DlvpLayout{"DLVP", 0, NewestVersion, fields::dlvpFields};
inline constexpr RecordLayout FileTotalLayout{"FILE-TOTAL", 0, NewestVersion, fields::fileTotalFields};

inline constexpr RecordLayout DempBefore110Layout{"DEMP", 80, 109, fields::dempBefore110Fields};
inline constexpr RecordLayout DempBefore80Layout{"DEMP", 0, 79, fields::dempBefore80Fields};
inline constexpr RecordLayout DbusLayout{"DBUS", 0, NewestVersion, fields::dbusFields};
inline constexpr RecordLayout DlhoLayout{"DLHO", 0, NewestVersion, fields::dlhoFields};
inline constexpr RecordLayout DaipLayout{"DAIP", 0, NewestVersion, fields::daipFields};

// The five records that open every file, in their order.
inline constexpr const RecordLayout *HeaderLayouts[] = {
    &IdentRegister1Layout, &IdentRegister2Layout, &IdentRegister3Layout, &IdentityLayout, &SoftwareLayout};

// The layout of a payee record of the file's version, by its identifier; "DETP" is the older
// name of "DEMP". None for an identifier that is no payee record.
const RecordLayout *payeeLayout(std::string_view identifier, int version);
// True for the payee records this program writes, false for those only older files hold.
bool isCurrentPayeeLayout(const RecordLayout &layout);

} // namespace tallyfen
