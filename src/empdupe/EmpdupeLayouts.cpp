#include "EmpdupeLayouts.h"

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

// Telephone and fax fields keep 12 characters of a 15-character field.
void phone(EmpdupeRecord &record, int position, const QString &text)
{
    record.alpha(position, 15, QStringView(text).left(12));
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

// Written in place rather than through PayeeTfnText: it runs once for every payee.
void payeeTfn(EmpdupeRecord &record, int position, const QString &tfn)
{
    if (tfnIsWritten(tfn))
        record.digits(position, 9, tfn);
    else
        record.constant(position, "000000000");
}

void header(EmpdupeRecord &record, const char *identifier)
{
    record.constant(1, "628");
    record.constant(4, identifier);
}

// Name and address fields shared by the three payee records, from the surname onwards.
void nameAndAddress(EmpdupeRecord &record, int surname, const CCards &payee)
{
    record.alpha(surname, 30, payee.Surname);
    record.alpha(surname + 30, 15, payee.FirstName);
    record.alpha(surname + 45, 15, payee.SecondName);
    record.alpha(surname + 60, 38, payee.AddressLine1);
    record.alpha(surname + 98, 38, payee.AddressLine2);
    record.alpha(surname + 136, 27, payee.Suburb);
    record.alpha(surname + 163, 3, payee.State);
    record.numeric(surname + 166, 4, payee.Postcode);
    record.alpha(surname + 170, 20, payee.Country);
}

} // namespace

QString SpecificationVersion(int financialYear)
{
    if (financialYear == 2012)
        return QStringLiteral("FEMPA010.0");
    if (financialYear < 2017)
        return QStringLiteral("FEMPA011.0");
    if (financialYear == 2017)
        return QStringLiteral("FEMPA012.0");
    return QStringLiteral("FEMPA013.0");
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
    EmpdupeRecord record;
    header(record, "IDENTREGISTER1");
    record.alpha(18, 11, abnOrZeros(report.Supplier[SupplierABN]));
    record.constant(29, "P");
    record.constant(30, "3006");
    record.digits(34, 4, lastChars(report.ReportYear, 4));
    record.constant(38, "EAP");
    record.alpha(41, 10, SpecificationVersion(empdupeYear(report)));
    return record;
}

EmpdupeRecord identRegister2(const Report &report)
{
    EmpdupeRecord record;
    header(record, "IDENTREGISTER2");
    record.alpha(18, 200, report.Supplier[SupplierName]);
    record.alpha(218, 38, report.Supplier[SupplierContact]);
    phone(record, 256, report.Supplier[SupplierPhone]);
    phone(record, 271, report.Supplier[SupplierFax]);
    record.alpha(286, 16, report.FileReference());
    return record;
}

EmpdupeRecord identRegister3(const Report &report)
{
    const auto &supplier = report.Supplier;
    EmpdupeRecord record;
    header(record, "IDENTREGISTER3");
    record.alpha(18, 38, supplier[SupplierStreetLine1]);
    record.alpha(56, 38, supplier[SupplierStreetLine2]);
    record.alpha(94, 27, supplier[SupplierStreetSuburb]);
    record.alpha(121, 3, supplier[SupplierStreetState]);
    record.alpha(124, 4, supplier[SupplierStreetPostcode]);
    record.alpha(128, 20, supplier[SupplierStreetCountry]);
    record.alpha(148, 38, supplier[SupplierPostalLine1]);
    record.alpha(186, 38, supplier[SupplierPostalLine2]);
    record.alpha(224, 27, supplier[SupplierPostalSuburb]);
    record.alpha(251, 3, supplier[SupplierPostalState]);
    record.alpha(254, 4, supplier[SupplierPostalPostcode]);
    record.alpha(258, 20, supplier[SupplierPostalCountry]);
    record.alpha(278, 76, supplier[SupplierEmail]);
    return record;
}

EmpdupeRecord identity(const Report &report)
{
    const auto &payer = report.Payer;
    EmpdupeRecord record;
    header(record, "IDENTITY");
    record.alpha(12, 11, abnOrZeros(payer[PayerABN]));
    record.digits(23, 3, lastChars(payer[PayerBranch], 3));
    record.digits(26, 4, lastChars(report.ReportYear, 4));
    record.alpha(30, 200, payer[PayerName]);
    record.alpha(230, 200, payer[PayerTradingName]);
    record.alpha(430, 38, payer[PayerAddressLine1]);
    record.alpha(468, 38, payer[PayerAddressLine2]);
    record.alpha(506, 27, payer[PayerSuburb]);
    record.alpha(533, 3, payer[PayerState]);
    record.alpha(536, 4, payer[PayerPostcode]);
    record.alpha(540, 20, payer[PayerCountry]);
    record.alpha(560, 38, payer[PayerContact]);
    phone(record, 598, payer[PayerPhone]);
    phone(record, 613, payer[PayerFax]);
    return record;
}

EmpdupeRecord software(const Report &report)
{
    EmpdupeRecord record;
    header(record, "SOFTWARE");
    record.alpha(12, 80, QString::fromLatin1(SoftwareProduct));
    if (report.ReportYearNumber < 2018)
        record.constant(92, "Y");
    return record;
}

PayeeRecord dinb(const Report &report, const CCards &payee)
{
    const int year = report.ReportYearNumber;
    PayeeRecord result{{}, {payee.Gross, payee.TaxWithheld}};
    EmpdupeRecord &record = result.record;
    header(record, "DINB");
    const QChar code = incomeTypeLetterOfYear(payee.IncomeType, year);
    record.alpha(8, 1, QStringView(&code, 1));
    payeeTfn(record, 9, payee.TFN);
    record.date(18, payee.DobDay, payee.DobMonth, payee.DobYear);
    nameAndAddress(record, 26, payee);
    record.date(216, payee.StartDay, payee.StartMonth, payee.StartYear);
    record.date(224, payee.EndDay, payee.EndMonth, payee.EndYear);
    record.numeric(232, 8, payee.TaxWithheld);
    record.numeric(240, 8, payee.Gross);
    record.numeric(248, 8, payee.TotalAllowances);
    record.numeric(256, 8, payee.LumpSumA);
    record.numeric(264, 8, payee.LumpSumB);
    record.numeric(272, 8, payee.LumpSumD);
    record.numeric(280, 8, payee.LumpSumE);
    record.numeric(288, 8, payee.CDEP);
    // Other income is reported as nil since the ATO dropped it.
    record.constant(296, "00000000");
    record.numeric(304, 8, payee.RFBT);
    record.alpha(312, 1, payee.OriginalAmended);
    record.numeric(313, 8, payee.RESC);
    record.alpha(321, 1, firstChar(payee.LumpSumAType));
    record.numeric(322, 8, payee.WorkplaceGiving);
    record.numeric(330, 8, payee.UnionFeesAmount);
    record.numeric(338, 8, payee.ExemptForeignIncome);
    record.numeric(346, 8, payee.AnnuityDeductible);
    if (year >= 2017)
        record.alpha(354, 1, firstChar(payee.FbtExempt));
    return result;
}

PayeeRecord demp(const CCards &payee)
{
    PayeeRecord result{{}, {payee.EtpTaxableComponent, payee.TaxWithheld}};
    EmpdupeRecord &record = result.record;
    header(record, "DEMP");
    payeeTfn(record, 8, payee.TFN);
    nameAndAddress(record, 17, payee);
    record.date(207, payee.DobDay, payee.DobMonth, payee.DobYear);
    record.date(215, payee.PaymentDay, payee.PaymentMonth, payee.PaymentYear);
    record.numeric(223, 8, payee.TaxWithheld);
    record.numeric(231, 8, payee.EtpTaxableComponent);
    record.numeric(239, 8, payee.EtpTaxFreeComponent);
    record.alpha(247, 1, firstChar(payee.EtpPaymentType));
    record.alpha(248, 1, payee.OriginalAmended);
    return result;
}

PayeeRecord dlvp(const CCards &payee)
{
    PayeeRecord result{{}, {payee.Gross, payee.TaxWithheld}};
    EmpdupeRecord &record = result.record;
    header(record, "DLVP");
    const BusPaymentTypeCode *type = findBusPaymentType(payee.BusPaymentType);
    record.alpha(8, 3, busPaymentTypeCode(payee.BusPaymentType));
    const bool voluntary = payee.BusPaymentType == VoluntaryAgreement;
    const bool other = !type;
    if (voluntary)
        record.constant(11, "000000000");
    else
        payeeTfn(record, 11, payee.TFN);
    record.alpha(20, 11, voluntary || other ? QStringView(payee.ABN) : QStringView(zeroABN));
    record.date(31, payee.DobDay, payee.DobMonth, payee.DobYear);
    nameAndAddress(record, 39, payee);
    record.date(229, payee.StartDay, payee.StartMonth, payee.StartYear);
    record.date(237, payee.EndDay, payee.EndMonth, payee.EndYear);
    record.numeric(245, 8, payee.TaxWithheld);
    record.numeric(253, 8, payee.Gross);
    record.numeric(261, 8, payee.RESC);
    record.alpha(269, 1, payee.OriginalAmended);
    return result;
}

EmpdupeRecord fileTotal(int recordCount)
{
    EmpdupeRecord record;
    header(record, "FILE-TOTAL");
    record.numeric(14, 8, recordCount);
    return record;
}

} // namespace tallyfen
