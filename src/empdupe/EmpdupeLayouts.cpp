#include "EmpdupeLayouts.h"

#include "RecordLayouts.h"
#include "model/PayeeCodes.h"
#include "model/Report.h"

namespace tallyfen {

namespace {

const QString zeroABN = QStringLiteral("00000000000");
const QString zeroTFN = QStringLiteral("000000000");

// The last characters of a text, as the year and branch fields take them.
QStringView lastChars(const QString &text, int count)
{
    return QStringView(text).right(count);
}

// ABN fields take the stored text; a missing one is written as zeros.
QStringView abnOrZeros(const QString &abn)
{
    return abn.isEmpty() ? QStringView(zeroABN) : QStringView(abn);
}

QStringView firstChar(const QString &text)
{
    return QStringView(text).left(1);
}

bool isAsciiSpace(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// True when the whole text reads as a base-10 whole number: optional leading white space and
// sign, then at least one digit, then nothing else.
bool readsAsWholeNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && isAsciiSpace(text.at(i)))
        ++i;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    const qsizetype digitsStart = i;
    while (i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9')
        ++i;
    return i > digitsStart && i == text.size();
}

// False when the TFN field is written as zeros: the TFN the ATO lists for "no TFN quoted", or a
// text that is not a whole number of at most 9 characters.
bool tfnIsWritten(const QString &tfn)
{
    return tfn != QLatin1String("987654321") && !tfn.isEmpty() && tfn.size() <= 9 && readsAsWholeNumber(tfn);
}

void alpha(EmpdupeRecord &record, const LayoutField &field, QStringView text)
{
    record.alpha(field.position, field.width, text);
}

void numeric(EmpdupeRecord &record, const LayoutField &field, qint64 value)
{
    record.numeric(field.position, field.width, value);
}

void digits(EmpdupeRecord &record, const LayoutField &field, QStringView text)
{
    record.digits(field.position, field.width, text);
}

void date(EmpdupeRecord &record, const LayoutField &field, QStringView day, QStringView month,
          QStringView year)
{
    record.date(field.position, day, month, year);
}

void constant(EmpdupeRecord &record, const LayoutField &field, std::string_view text)
{
    record.constant(field.position, text);
}

// Telephone and fax fields keep 12 characters of a 15-character field.
void phone(EmpdupeRecord &record, const LayoutField &field, const QString &text)
{
    alpha(record, field, QStringView(text).left(12));
}

// Written in place rather than through PayeeTfnText: it runs once for every payee.
void payeeTfn(EmpdupeRecord &record, const LayoutField &field, const QString &tfn)
{
    if (tfnIsWritten(tfn))
        digits(record, field, tfn);
    else
        constant(record, field, "000000000");
}

template <const RecordLayout &Layout> EmpdupeRecord newRecord()
{
    EmpdupeRecord record;
    for (const LayoutField &field : {Layout.at("RecordLength"), Layout.at("RecordIdentifier")})
        constant(record, field, field.constant);
    return record;
}

template <const RecordLayout &Layout> void nameAndAddress(EmpdupeRecord &record, const Payee &payee)
{
    alpha(record, Layout.at("Surname"), payee.Surname);
    alpha(record, Layout.at("FirstName"), payee.FirstName);
    alpha(record, Layout.at("SecondName"), payee.SecondName);
    alpha(record, Layout.at("AddressLine1"), payee.AddressLine1);
    alpha(record, Layout.at("AddressLine2"), payee.AddressLine2);
    alpha(record, Layout.at("Suburb"), payee.Suburb);
    alpha(record, Layout.at("State"), payee.State);
    numeric(record, Layout.at("Postcode"), payee.Postcode);
    alpha(record, Layout.at("Country"), payee.Country);
}

} // namespace

QString SpecificationVersion(int financialYear)
{
    // Years before the table are written in the version of the years that follow them.
    const AcceptedVersions *row = acceptedVersions(financialYear);
    const int version = row ? row->written : 110;
    return QStringLiteral("FEMPA%1.%2").arg(version / 10, 3, 10, QLatin1Char('0')).arg(version % 10);
}

int empdupeYear(const Report &report)
{
    return report.Inb2012Only() == 1 ? 2012 : report.ReportYearNumber;
}

QString PayeeTfnText(const QString &tfn)
{
    return tfnIsWritten(tfn) ? tfn.rightJustified(9, u'0') : zeroTFN;
}

EmpdupeRecord identRegister1(const Report &report)
{
    constexpr const RecordLayout &L = IdentRegister1Layout;
    EmpdupeRecord record = newRecord<L>();
    alpha(record, L.at("SupplierABN"), abnOrZeros(report.Supplier[SupplierABN]));
    for (const LayoutField &field :
         {L.at("RunType"), L.at("DataType"), L.at("ReportType"), L.at("MediaFormat")})
        constant(record, field, field.constant);
    date(record, L.at("ReportEndDate"), u"30", u"06", lastChars(report.ReportYear, 4));
    alpha(record, L.at("SpecificationVersion"), SpecificationVersion(empdupeYear(report)));
    return record;
}

EmpdupeRecord identRegister2(const Report &report)
{
    constexpr const RecordLayout &L = IdentRegister2Layout;
    EmpdupeRecord record = newRecord<L>();
    alpha(record, L.at("SupplierName"), report.Supplier[SupplierName]);
    alpha(record, L.at("SupplierContact"), report.Supplier[SupplierContact]);
    phone(record, L.at("SupplierPhone"), report.Supplier[SupplierPhone]);
    phone(record, L.at("SupplierFax"), report.Supplier[SupplierFax]);
    alpha(record, L.at("FileReference"), report.FileReference());
    return record;
}

EmpdupeRecord identRegister3(const Report &report)
{
    constexpr const RecordLayout &L = IdentRegister3Layout;
    const auto &supplier = report.Supplier;
    EmpdupeRecord record = newRecord<L>();
    alpha(record, L.at("SupplierStreetLine1"), supplier[SupplierStreetLine1]);
    alpha(record, L.at("SupplierStreetLine2"), supplier[SupplierStreetLine2]);
    alpha(record, L.at("SupplierStreetSuburb"), supplier[SupplierStreetSuburb]);
    alpha(record, L.at("SupplierStreetState"), supplier[SupplierStreetState]);
    alpha(record, L.at("SupplierStreetPostcode"), supplier[SupplierStreetPostcode]);
    alpha(record, L.at("SupplierStreetCountry"), supplier[SupplierStreetCountry]);
    alpha(record, L.at("SupplierPostalLine1"), supplier[SupplierPostalLine1]);
    alpha(record, L.at("SupplierPostalLine2"), supplier[SupplierPostalLine2]);
    alpha(record, L.at("SupplierPostalSuburb"), supplier[SupplierPostalSuburb]);
    alpha(record, L.at("SupplierPostalState"), supplier[SupplierPostalState]);
    alpha(record, L.at("SupplierPostalPostcode"), supplier[SupplierPostalPostcode]);
    alpha(record, L.at("SupplierPostalCountry"), supplier[SupplierPostalCountry]);
    alpha(record, L.at("SupplierEmail"), supplier[SupplierEmail]);
    return record;
}

EmpdupeRecord identity(const Report &report)
{
    constexpr const RecordLayout &L = IdentityLayout;
    const auto &payer = report.Payer;
    EmpdupeRecord record = newRecord<L>();
    alpha(record, L.at("PayerABN"), abnOrZeros(payer[PayerABN]));
    digits(record, L.at("PayerBranch"), lastChars(payer[PayerBranch], 3));
    digits(record, L.at("FinancialYear"), lastChars(report.ReportYear, 4));
    alpha(record, L.at("PayerName"), payer[PayerName]);
    alpha(record, L.at("PayerTradingName"), payer[PayerTradingName]);
    alpha(record, L.at("PayerAddressLine1"), payer[PayerAddressLine1]);
    alpha(record, L.at("PayerAddressLine2"), payer[PayerAddressLine2]);
    alpha(record, L.at("PayerSuburb"), payer[PayerSuburb]);
    alpha(record, L.at("PayerState"), payer[PayerState]);
    alpha(record, L.at("PayerPostcode"), payer[PayerPostcode]);
    alpha(record, L.at("PayerCountry"), payer[PayerCountry]);
    alpha(record, L.at("PayerContact"), payer[PayerContact]);
    phone(record, L.at("PayerPhone"), payer[PayerPhone]);
    phone(record, L.at("PayerFax"), payer[PayerFax]);
    return record;
}

EmpdupeRecord software(const Report &report)
{
    constexpr const RecordLayout &L = SoftwareLayout;
    EmpdupeRecord record = newRecord<L>();
    alpha(record, L.at("SoftwareProduct"), QString::fromLatin1(SoftwareProduct));
    if (report.ReportYearNumber < SoftwareFlagBeforeYear)
        constant(record, L.at("SoftwareFlag"), "Y");
    return record;
}

PayeeRecord dinb(const Report &report, const Payee &payee)
{
    constexpr const RecordLayout &L = DinbLayout;
    const int year = report.ReportYearNumber;
    PayeeRecord result{newRecord<L>(), {payee.Gross, payee.TaxWithheld}};
    EmpdupeRecord &record = result.record;
    const QChar code = incomeTypeLetterOfYear(payee.IncomeType, year);
    alpha(record, L.at("IncomeType"), QStringView(&code, 1));
    payeeTfn(record, L.at("TFN"), payee.TFN);
    date(record, L.at("DateOfBirth"), payee.DobDay, payee.DobMonth, payee.DobYear);
    nameAndAddress<L>(record, payee);
    date(record, L.at("PeriodStart"), payee.StartDay, payee.StartMonth, payee.StartYear);
    date(record, L.at("PeriodEnd"), payee.EndDay, payee.EndMonth, payee.EndYear);
    numeric(record, L.at("TaxWithheld"), payee.TaxWithheld);
    numeric(record, L.at("Gross"), payee.Gross);
    numeric(record, L.at("TotalAllowances"), payee.TotalAllowances);
    numeric(record, L.at("LumpSumA"), payee.LumpSumA);
    numeric(record, L.at("LumpSumB"), payee.LumpSumB);
    numeric(record, L.at("LumpSumD"), payee.LumpSumD);
    numeric(record, L.at("LumpSumE"), payee.LumpSumE);
    numeric(record, L.at("CDEP"), payee.CDEP);
    // Other income is reported as nil since the ATO dropped it.
    numeric(record, L.at("OtherIncome"), 0);
    numeric(record, L.at("RFBT"), payee.RFBT);
    alpha(record, L.at("OriginalAmended"), payee.OriginalAmended);
    numeric(record, L.at("RESC"), payee.RESC);
    alpha(record, L.at("LumpSumAType"), firstChar(payee.LumpSumAType));
    numeric(record, L.at("WorkplaceGiving"), payee.WorkplaceGiving);
    numeric(record, L.at("UnionFeesAmount"), payee.UnionFeesAmount);
    numeric(record, L.at("ExemptForeignIncome"), payee.ExemptForeignIncome);
    numeric(record, L.at("AnnuityDeductible"), payee.AnnuityDeductible);
    if (year >= FbtExemptFromYear)
        alpha(record, L.at("FbtExempt"), firstChar(payee.FbtExempt));
    return result;
}

PayeeRecord demp(const Payee &payee)
{
    constexpr const RecordLayout &L = DempLayout;
    PayeeRecord result{newRecord<L>(), {payee.EtpTaxableComponent, payee.TaxWithheld}};
    EmpdupeRecord &record = result.record;
    payeeTfn(record, L.at("TFN"), payee.TFN);
    nameAndAddress<L>(record, payee);
    date(record, L.at("DateOfBirth"), payee.DobDay, payee.DobMonth, payee.DobYear);
    date(record, L.at("PaymentDate"), payee.PaymentDay, payee.PaymentMonth, payee.PaymentYear);
    numeric(record, L.at("TaxWithheld"), payee.TaxWithheld);
    numeric(record, L.at("EtpTaxableComponent"), payee.EtpTaxableComponent);
    numeric(record, L.at("EtpTaxFreeComponent"), payee.EtpTaxFreeComponent);
    alpha(record, L.at("EtpPaymentType"), firstChar(payee.EtpPaymentType));
    alpha(record, L.at("OriginalAmended"), payee.OriginalAmended);
    return result;
}

PayeeRecord dlvp(const Payee &payee)
{
    constexpr const RecordLayout &L = DlvpLayout;
    PayeeRecord result{newRecord<L>(), {payee.Gross, payee.TaxWithheld}};
    EmpdupeRecord &record = result.record;
    alpha(record, L.at("BusPaymentType"), busPaymentTypeCode(payee.BusPaymentType));
    const bool voluntary = payee.BusPaymentType == VoluntaryAgreement;
    const bool other = !findBusPaymentType(payee.BusPaymentType);
    if (voluntary)
        constant(record, L.at("TFN"), "000000000");
    else
        payeeTfn(record, L.at("TFN"), payee.TFN);
    alpha(record, L.at("ABN"), voluntary || other ? QStringView(payee.ABN) : QStringView(zeroABN));
    date(record, L.at("DateOfBirth"), payee.DobDay, payee.DobMonth, payee.DobYear);
    nameAndAddress<L>(record, payee);
    date(record, L.at("PeriodStart"), payee.StartDay, payee.StartMonth, payee.StartYear);
    date(record, L.at("PeriodEnd"), payee.EndDay, payee.EndMonth, payee.EndYear);
    numeric(record, L.at("TaxWithheld"), payee.TaxWithheld);
    numeric(record, L.at("Gross"), payee.Gross);
    numeric(record, L.at("RESC"), payee.RESC);
    alpha(record, L.at("OriginalAmended"), payee.OriginalAmended);
    return result;
}

EmpdupeRecord fileTotal(int recordCount)
{
    constexpr const RecordLayout &L = FileTotalLayout;
    EmpdupeRecord record = newRecord<L>();
    numeric(record, L.at("RecordCount"), recordCount);
    return record;
}

} // namespace tallyfen
