#include "ReferenceEmpdupe.h"
#include "empdupe/EmpdupeLayouts.h"
#include "empdupe/EmpdupeSummary.h"
#include "empdupe/GenerateEmpdupe.h"
#include "empdupe/RecordLayouts.h"
#include "empdupe/RemoveLineBreaks.h"
#include "empdupe/ReportTotals.h"
#include "model/Report.h"
#include "support/ScriptedDialogs.h"

#include "support/TestMain.h"
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyfen;

namespace {

const QDateTime fixedTime(QDate(2024, 7, 9), QTime(8, 5));

const QString countMessageStart = QStringLiteral("Summary of File: \r\n\r\nTotal Payees Count =");
const QString sizeMessage = QStringLiteral("There is a problem with the size of this file.\nPlease send a "
                                           "copy to the Vendor so the cause can be determined.");
const QString savedMessage = QStringLiteral("EMPDUPE file saved.");
const QString noSummaryMessage =
    QStringLiteral("No Summary to Print. \n\nPlease generate the EMPDUPE file first.");

void setYear(Report &report, int year)
{
    report.ReportYear = QString::number(year);
    report.PriorYear = QString::number(year - 1);
    report.ReportYearNumber = year;
    report.Inb2012Only() = year == 2012 ? 1 : 0;
}

Report completeReport(int year = 2023)
{
    Report report;
    report.Payer[PayerName] = QStringLiteral("Acme Widgets Pty Ltd");
    report.Payer[PayerABN] = QStringLiteral("53004085616");
    report.Payer[PayerBranch] = QStringLiteral("001");
    report.Payer[PayerPostcode] = QStringLiteral("2000");
    report.Supplier[SupplierName] = QStringLiteral("Acme Payroll Services");
    report.Supplier[SupplierABN] = QStringLiteral("11223491505");
    setYear(report, year);
    return report;
}

Payee payee(qint32 id, const QString &type)
{
    Payee card;
    card.PayeeID = id;
    card.PayeeType = type;
    card.TFN = QStringLiteral("123456782");
    card.Surname = QStringLiteral("Smith");
    card.FirstName = QStringLiteral("Jane");
    card.DobDay = QStringLiteral("01");
    card.DobMonth = QStringLiteral("02");
    card.DobYear = QStringLiteral("1980");
    card.AddressLine1 = QStringLiteral("1 High St");
    card.Suburb = QStringLiteral("Sydney");
    card.State = QStringLiteral("NSW");
    card.Postcode = 2000;
    card.StartDay = QStringLiteral("01");
    card.StartMonth = QStringLiteral("07");
    card.StartYear = QStringLiteral("2022");
    card.EndDay = QStringLiteral("30");
    card.EndMonth = QStringLiteral("06");
    card.EndYear = QStringLiteral("2023");
    card.PaymentDay = QStringLiteral("15");
    card.PaymentMonth = QStringLiteral("03");
    card.PaymentYear = QStringLiteral("2023");
    card.OriginalAmended = QStringLiteral("O");
    card.IncomeType = QStringLiteral("Salary or Wages");
    card.BusPaymentType = QStringLiteral("Labour Hire");
    card.EtpPaymentType = QStringLiteral("R");
    card.Checked = QStringLiteral("Yes");
    return card;
}

QString field(const EmpdupeRecord &record, int position, int width)
{
    return record.field(position, width).toString();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A summary left by an earlier, successful generation.
void generateEarlier(EmpdupeSummary &summary, const QString &path)
{
    Report earlier = completeReport(2021);
    earlier.storePayee(payee(9, QStringLiteral("ETP")));
    ScriptedDialogs dialogs;
    dialogs.chooseFile(path);
    QCOMPARE(GenerateEmpdupe(earlier, QString(), summary, dialogs, fixedTime), Outcome::Done);
    QVERIFY(summary.isAvailable());
}

// The width of the header field that carries a Payer or Supplier item; the widest when
// several do, and none for an item no record carries.
int headerWidth(std::string_view item)
{
    int width = 0;
    for (const RecordLayout *layout :
         {&IdentRegister1Layout, &IdentRegister2Layout, &IdentRegister3Layout, &IdentityLayout})
        for (const LayoutField &field : layout->fields)
            if (field.name == item)
                width = std::max(width, field.width);
    return width == 0 ? 45 : width;
}

// Texts of the characters the entry checks allow, as long as their fields at most: a longer
// one is refused (see valuesTooLongAreRefused).
QString randomText(QRandomGenerator &random, int maxLength)
{
    static const QString allowed =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789"
                       "!@#$%^&*()_+-={}[]|\\:;'<>?,/~`");
    const int length = random.bounded(maxLength + 1);
    QString text;
    for (int i = 0; i < length; ++i)
        text += allowed.at(random.bounded(int(allowed.size())));
    return text;
}

QString pick(QRandomGenerator &random, const QStringList &choices)
{
    return choices.at(random.bounded(int(choices.size())));
}

QString digits(QRandomGenerator &random, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(u'0' + random.bounded(10));
    return text;
}

// A date part as the screens store it, or now and then with one digit or empty.
QString datePart(QRandomGenerator &random, int width)
{
    switch (random.bounded(8)) {
    case 0:
        return QString::number(random.bounded(1, 10));
    case 1:
        return QString();
    default:
        return digits(random, width);
    }
}

qint32 amount(QRandomGenerator &random)
{
    switch (random.bounded(4)) {
    case 0:
        return 0;
    case 1:
        return 99999999;
    default:
        return random.bounded(100000000);
    }
}

Payee randomPayee(QRandomGenerator &random, qint32 id, const QString &type)
{
    Payee p;
    p.PayeeID = id;
    p.PayeeType = type;
    p.IncomeType =
        pick(random, {QStringLiteral("Salary or Wages"), QStringLiteral("Non-Super Pension or Annuity"),
                      QStringLiteral("Working Holiday Maker"), QString(), QStringLiteral("salary or wages")});
    p.BusPaymentType =
        pick(random, {QStringLiteral("Labour Hire"), QStringLiteral("Other Specified Payments"),
                      QStringLiteral("Voluntary Agreement"), QStringLiteral("PS Attributed Income"),
                      QStringLiteral("VOLUNTARY AGREEMENT"), QString()});
    p.EtpPaymentType =
        pick(random, {QStringLiteral("R"), QStringLiteral("O"), QStringLiteral("T"), QString()});
    p.TFN = pick(random, {digits(random, 9), digits(random, 9), digits(random, random.bounded(1, 9)),
                          QStringLiteral("987654321"), QStringLiteral("123 45678"), digits(random, 10),
                          QString(), QStringLiteral("+1234"), QStringLiteral(" 12345")});
    p.ABN = pick(random, {digits(random, 11), digits(random, 11), QString()});
    p.DobDay = datePart(random, 2);
    p.DobMonth = datePart(random, 2);
    p.DobYear = datePart(random, 4);
    p.Surname = randomText(random, 30);
    p.FirstName = randomText(random, 15);
    p.SecondName = randomText(random, 15);
    p.AddressLine1 = randomText(random, 38);
    p.AddressLine2 = randomText(random, 38);
    p.Suburb = randomText(random, 27);
    p.State = pick(random, {QStringLiteral("NSW"), QStringLiteral("NT"), QStringLiteral("OTH"), QString()});
    p.Postcode = random.bounded(10000);
    p.Country = randomText(random, 20);
    p.StartDay = datePart(random, 2);
    p.StartMonth = datePart(random, 2);
    p.StartYear = datePart(random, 4);
    p.EndDay = datePart(random, 2);
    p.EndMonth = datePart(random, 2);
    p.EndYear = datePart(random, 4);
    p.PaymentDay = datePart(random, 2);
    p.PaymentMonth = datePart(random, 2);
    p.PaymentYear = datePart(random, 4);
    for (qint32 *money :
         {&p.TaxWithheld, &p.Gross, &p.TotalAllowances, &p.LumpSumA, &p.LumpSumB, &p.LumpSumD, &p.LumpSumE,
          &p.CDEP, &p.RFBT, &p.RESC, &p.WorkplaceGiving, &p.UnionFeesAmount, &p.ExemptForeignIncome,
          &p.AnnuityDeductible, &p.OtherIncome, &p.EtpTaxableComponent, &p.EtpTaxFreeComponent})
        *money = amount(random);
    p.LumpSumAType = pick(random, {QStringLiteral(" "), QStringLiteral("R"), QStringLiteral("T"), QString()});
    p.OriginalAmended = pick(random, {QStringLiteral("O"), QStringLiteral("A"), QString()});
    p.FbtExempt = pick(random, {QStringLiteral(" "), QStringLiteral("Y"), QStringLiteral("N"), QString()});
    p.Checked = QStringLiteral("Yes");
    return p;
}

// count 0 gives a random number of payees up to 40.
Report randomReport(QRandomGenerator &random, int year, bool inbOnly, int count)
{
    Report report;
    setYear(report, year);
    for (int item = 0; item < PayerItemCount; ++item)
        report.Payer[item] = randomText(random, headerWidth(payerItemName(PayerItem(item))));
    report.Payer[PayerABN] = pick(random, {digits(random, 11), QString()});
    report.Payer[PayerBranch] = pick(random, {QStringLiteral("001"), QStringLiteral("7")});
    for (int item = 0; item < SupplierItemCount; ++item)
        report.Supplier[item] = randomText(random, headerWidth(supplierItemName(SupplierItem(item))));
    report.Supplier[SupplierABN] = pick(random, {digits(random, 11), QString()});
    report.FileReference() = randomText(random, 16);
    const QStringList types = inbOnly ? QStringList{QStringLiteral("INB")}
                                      : QStringList{QStringLiteral("INB"), QStringLiteral("ETP"),
                                                    QStringLiteral("BUS"), QStringLiteral("XYZ")};
    if (count == 0)
        count = random.bounded(1, 40);
    for (int i = 0; i < count; ++i)
        report.storePayee(randomPayee(random, qint32(random.bounded(1, 1000000)), pick(random, types)));
    return report;
}

} // namespace

class TestEmpdupe : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void specificationVersion_data();
    void specificationVersion();
    void payeeTfnText_data();
    void payeeTfnText();
    void incomeTypeCode_data();
    void incomeTypeCode();
    void busIdentifiers_data();
    void busIdentifiers();
    void everyFieldKeepsItsWidth();
    void headerRecords();
    void yearDependentFields();

    void valuesTooLongAreRefused_data();
    void valuesTooLongAreRefused();
    void randomReportsMatchReference_data();
    void randomReportsMatchReference();
    void payeeOrderAndNumbering();
    void emptyReport();
    void summaryValuesKeepRecordPadding();
    void totalsBeyond32Bits();
    void payerNotInList();
    void inbOnly2012();
    void nonAsciiFileIsNotWritten();
    void cancelKeepsSummaryButRefusesIt();
    void replacesExistingFile();
    void fileNotCreated();
    void summaryNotCreated();

    void reportTotals();

    void removeLineBreaks_data();
    void removeLineBreaks();
    void removeLineBreaksSameFile();
    void removeLineBreaksUnreadableInput();
    void removeLineBreaksCancelled();
};

void TestEmpdupe::specificationVersion_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("version");
    QTest::newRow("2011") << 2011 << "FEMPA011.0";
    QTest::newRow("2012") << 2012 << "FEMPA010.0";
    QTest::newRow("2013") << 2013 << "FEMPA011.0";
    QTest::newRow("2016") << 2016 << "FEMPA011.0";
    QTest::newRow("2017") << 2017 << "FEMPA012.0";
    QTest::newRow("2018") << 2018 << "FEMPA013.0";
    QTest::newRow("2027") << 2027 << "FEMPA013.0";
}

void TestEmpdupe::specificationVersion()
{
    QFETCH(int, year);
    QFETCH(QString, version);
    QCOMPARE(SpecificationVersion(year), version);
    Report report = completeReport(year);
    QCOMPARE(field(identRegister1(report), 41, 10), version);
}

void TestEmpdupe::payeeTfnText_data()
{
    QTest::addColumn<QString>("tfn");
    QTest::addColumn<QString>("field");
    QTest::newRow("nine digits") << "123456782"
                                 << "123456782";
    QTest::newRow("no TFN quoted") << "987654321"
                                   << "000000000";
    QTest::newRow("five digits") << "12345"
                                 << "000012345";
    QTest::newRow("one digit") << "7"
                               << "000000007";
    QTest::newRow("holds a space") << "123 45678"
                                   << "000000000";
    QTest::newRow("ten digits") << "1234567890"
                                << "000000000";
    QTest::newRow("empty") << ""
                           << "000000000";
    QTest::newRow("letters") << "12345678A"
                             << "000000000";
    QTest::newRow("only a sign") << "-"
                                 << "000000000";
}

void TestEmpdupe::payeeTfnText()
{
    QFETCH(QString, tfn);
    QFETCH(QString, field);
    QCOMPARE(PayeeTfnText(tfn), field);
    Payee card = payee(1, QStringLiteral("ETP"));
    card.TFN = tfn;
    QCOMPARE(::field(demp(card).record, 8, 9), field);
}

void TestEmpdupe::incomeTypeCode_data()
{
    QTest::addColumn<QString>("incomeType");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("code");
    QTest::newRow("salary") << "Salary or Wages" << 2023 << "S";
    QTest::newRow("pension") << "Non-Super Pension or Annuity" << 2016 << "P";
    QTest::newRow("holiday maker 2016") << "Working Holiday Maker" << 2016 << "S";
    QTest::newRow("holiday maker 2017") << "Working Holiday Maker" << 2017 << "H";
    QTest::newRow("empty") << "" << 2023 << "S";
    QTest::newRow("other case") << "non-super pension or annuity" << 2023 << "S";
}

void TestEmpdupe::incomeTypeCode()
{
    QFETCH(QString, incomeType);
    QFETCH(int, year);
    QFETCH(QString, code);
    const Report report = completeReport(year);
    Payee card = payee(1, QStringLiteral("INB"));
    card.IncomeType = incomeType;
    QCOMPARE(field(dinb(report, card).record, 8, 1), code);
}

void TestEmpdupe::busIdentifiers_data()
{
    QTest::addColumn<QString>("paymentType");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("tfn");
    QTest::addColumn<QString>("abn");
    QTest::newRow("labour hire") << "Labour Hire"
                                 << "001"
                                 << "123456782"
                                 << "00000000000";
    QTest::newRow("other specified") << "Other Specified Payments"
                                     << "002"
                                     << "123456782"
                                     << "00000000000";
    QTest::newRow("voluntary") << "Voluntary Agreement"
                               << "003"
                               << "000000000"
                               << "83914571673";
    QTest::newRow("attributed") << "PS Attributed Income"
                                << "004"
                                << "123456782"
                                << "00000000000";
    QTest::newRow("upper case") << "VOLUNTARY AGREEMENT"
                                << "000"
                                << "123456782"
                                << "83914571673";
}

void TestEmpdupe::busIdentifiers()
{
    QFETCH(QString, paymentType);
    QFETCH(QString, code);
    QFETCH(QString, tfn);
    QFETCH(QString, abn);
    Payee card = payee(1, QStringLiteral("BUS"));
    card.BusPaymentType = paymentType;
    card.ABN = QStringLiteral("83914571673");
    const EmpdupeRecord record = dlvp(card).record;
    QCOMPARE(field(record, 8, 3), code);
    QCOMPARE(field(record, 11, 9), tfn);
    QCOMPARE(field(record, 20, 11), abn);
}

// A value of the wrong length must not move the fields after it: the ATO rejects such a file.
void TestEmpdupe::everyFieldKeepsItsWidth()
{
    const Report report = completeReport();
    Payee card = payee(1, QStringLiteral("INB"));
    card.DobDay = QStringLiteral("7");
    card.DobMonth = QStringLiteral("3");
    card.DobYear = QStringLiteral("85");
    card.StartDay = QString();
    card.EndYear = QStringLiteral("202300");
    card.OriginalAmended = QStringLiteral("Original");
    card.Surname = QString(45, u'S');
    card.Postcode = 800;
    card.LumpSumAType = QStringLiteral("RT");
    const EmpdupeRecord inb = dinb(report, card).record;
    QCOMPARE(inb.text().size(), EmpdupeRecord::Length);
    QCOMPARE(field(inb, 18, 8), QStringLiteral("07030085"));
    QCOMPARE(field(inb, 216, 8), QStringLiteral("00072022"));
    QCOMPARE(field(inb, 224, 8), QStringLiteral("30062023"));
    QCOMPARE(field(inb, 26, 30), QString(30, u'S'));
    QCOMPARE(field(inb, 192, 4), QStringLiteral("0800"));
    QCOMPARE(field(inb, 312, 1), QStringLiteral("O"));
    QCOMPARE(field(inb, 313, 8), QStringLiteral("00000000"));
    QCOMPARE(field(inb, 321, 1), QStringLiteral("R"));

    card.PayeeType = QStringLiteral("BUS");
    card.BusPaymentType = QStringLiteral("Voluntary Agreement");
    card.ABN = QStringLiteral("839 145 716 73");
    const EmpdupeRecord bus = dlvp(card).record;
    QCOMPARE(bus.text().size(), EmpdupeRecord::Length);
    QCOMPARE(field(bus, 20, 11), QStringLiteral("839 145 716"));
    QCOMPARE(field(bus, 31, 8), QStringLiteral("07030085"));
    QCOMPARE(field(bus, 269, 1), QStringLiteral("O"));
    QCOMPARE(field(bus, 270, 359), QString(359, u' '));

    card.PayeeType = QStringLiteral("ETP");
    card.PaymentMonth = QStringLiteral("3");
    card.EtpPaymentType = QString();
    const EmpdupeRecord etp = demp(card).record;
    QCOMPARE(field(etp, 215, 8), QStringLiteral("15032023"));
    QCOMPARE(field(etp, 247, 2), QStringLiteral(" O"));

    Report odd = completeReport();
    odd.Supplier[SupplierABN] = QStringLiteral("1122349150599");
    odd.Payer[PayerABN] = QStringLiteral("5300");
    odd.ReportYear = QStringLiteral("23");
    QCOMPARE(field(identRegister1(odd), 18, 11), QStringLiteral("11223491505"));
    QCOMPARE(field(identRegister1(odd), 29, 9), QStringLiteral("P30060023"));
    QCOMPARE(field(identity(odd), 12, 11), QStringLiteral("5300       "));
    QCOMPARE(field(identity(odd), 26, 4), QStringLiteral("0023"));
}

void TestEmpdupe::headerRecords()
{
    Report report = completeReport();
    report.Supplier[SupplierABN].clear();
    report.Supplier[SupplierPhone] = QStringLiteral("02 9999 8888 ext 12");
    report.Supplier[SupplierStreetPostcode] = QStringLiteral("800");
    report.Payer[PayerBranch] = QStringLiteral("7");
    report.Payer[PayerPhone] = QStringLiteral("(02) 9999 8888 x12");
    report.FileReference() = QStringLiteral("REF-1");

    const EmpdupeRecord register1 = identRegister1(report);
    QCOMPARE(field(register1, 1, 50), QStringLiteral("628IDENTREGISTER100000000000P30062023EAPFEMPA013.0"));
    QCOMPARE(field(register1, 51, 578), QString(578, u' '));
    const EmpdupeRecord register2 = identRegister2(report);
    QCOMPARE(field(register2, 1, 17), QStringLiteral("628IDENTREGISTER2"));
    QCOMPARE(field(register2, 18, 200), QStringLiteral("Acme Payroll Services").leftJustified(200));
    QCOMPARE(field(register2, 256, 15), QStringLiteral("02 9999 8888   "));
    QCOMPARE(field(register2, 286, 16), QStringLiteral("REF-1           "));
    QCOMPARE(field(identRegister3(report), 124, 4), QStringLiteral("800 "));
    const EmpdupeRecord payer = identity(report);
    QCOMPARE(field(payer, 1, 29), QStringLiteral("628IDENTITY530040856160072023"));
    QCOMPARE(field(payer, 536, 4), QStringLiteral("2000"));
    QCOMPARE(field(payer, 598, 15), QStringLiteral("(02) 9999 88   "));
    report.Payer[PayerBranch] = QStringLiteral("01234");
    QCOMPARE(field(identity(report), 23, 3), QStringLiteral("234"));
    QCOMPARE(field(fileTotal(6), 1, 21), QStringLiteral("628FILE-TOTAL00000006"));
    for (const EmpdupeRecord &record :
         {register1, register2, identRegister3(report), payer, software(report)})
        QCOMPARE(record.text().size(), EmpdupeRecord::Length);
}

void TestEmpdupe::yearDependentFields()
{
    Payee card = payee(1, QStringLiteral("INB"));
    card.FbtExempt = QStringLiteral("Y");
    const Report before = completeReport(2016);
    const Report from2017 = completeReport(2017);
    const Report from2018 = completeReport(2018);
    QCOMPARE(field(dinb(before, card).record, 354, 1), QStringLiteral(" "));
    QCOMPARE(field(dinb(from2017, card).record, 354, 1), QStringLiteral("Y"));
    QCOMPARE(field(software(from2017), 1, 92),
             QStringLiteral("628SOFTWARE") + QStringLiteral("COMMERCIAL Ostrel Tallyfen").leftJustified(80) +
                 u'Y');
    QCOMPARE(field(software(from2018), 92, 1), QStringLiteral(" "));
}

void TestEmpdupe::valuesTooLongAreRefused_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("where");
    QTest::newRow("payer name of 201 characters") << 0 << "the IDENTITY record at position 30";
    QTest::newRow("gross of nine digits") << 1 << "the records of the payees 1";
    QTest::newRow("negative tax") << 2 << "the records of the payees 1";
    QTest::newRow("surname of 31 characters") << 3 << "the records of the payees 1";
    QTest::newRow("lone surrogate in a suburb") << 4 << "the records of the payees 1";
}

// The record writer cuts nothing: whatever does not fit its field stops the file.
void TestEmpdupe::valuesTooLongAreRefused()
{
    QFETCH(int, fault);
    QFETCH(QString, where);
    Report report = completeReport();
    Payee card = payee(1, QStringLiteral("INB"));
    switch (fault) {
    case 0:
        report.Payer[PayerName] = QString(201, u'A');
        break;
    case 1:
        card.Gross = 100000000;
        break;
    case 2:
        card.TaxWithheld = -1;
        break;
    case 3:
        card.Surname = QString(31, u'S');
        break;
    default:
        card.Suburb = QStringLiteral("Sydney") + QChar(0xDC00);
        break;
    }
    report.storePayee(card);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EMPDUPE.A01"));
    ScriptedDialogs dialogs;
    EmpdupeSummary summary;
    QCOMPARE(GenerateEmpdupe(report, dir.path(), summary, dialogs, fixedTime), Outcome::Refused);
    QCOMPARE(
        dialogs.messages(),
        QStringList{QStringLiteral("Nothing was generated: a value is too long for its field, or holds a "
                                   "character the file cannot carry, in %1.")
                        .arg(where)});
    QVERIFY(!QFile::exists(path));
    QVERIFY(!summary.isAvailable());
}

void TestEmpdupe::randomReportsMatchReference_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("payees");
    for (int year = 2012; year <= 2027; ++year)
        for (quint32 seed = 1; seed <= 3; ++seed)
            QTest::addRow("%d seed %u", year, seed) << year << quint32(year * 10 + seed) << 0;
    // Enough payees for the summary to be written in several pieces.
    QTest::newRow("3000 payees") << 2024 << quint32(7) << 3000;
}

void TestEmpdupe::randomReportsMatchReference()
{
    QFETCH(int, year);
    QFETCH(quint32, seed);
    QFETCH(int, payees);
    QRandomGenerator random(seed);
    const Report report = randomReport(random, year, year == 2012, payees);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EMPDUPE.A01"));
    ScriptedDialogs dialogs;
    dialogs.chooseFile(path);
    EmpdupeSummary summary;
    QCOMPARE(GenerateEmpdupe(report, dir.path(), summary, dialogs, fixedTime), Outcome::Done);
    const QString expected = ReferenceEmpdupe::fileText(report);
    const QByteArray written = readFile(path);
    QCOMPARE(written.size() % EmpdupeRecord::Length, 0);
    for (qsizetype at = 0; at < written.size(); at += EmpdupeRecord::Length)
        QCOMPARE(written.mid(at, EmpdupeRecord::Length), expected.mid(at, EmpdupeRecord::Length).toUtf8());
    QCOMPARE(written, expected.toUtf8());
    QCOMPARE(summary.text(), ReferenceEmpdupe::summaryText(report, path, fixedTime).toUtf8());
}

void TestEmpdupe::payeeOrderAndNumbering()
{
    Report report = completeReport();
    Payee etp = payee(1, QStringLiteral("ETP"));
    etp.Surname = QStringLiteral("One");
    Payee inb2 = payee(2, QStringLiteral("INB"));
    inb2.Surname = QStringLiteral("Two");
    Payee bus = payee(3, QStringLiteral("BUS"));
    bus.Surname = QStringLiteral("Three");
    Payee inb4 = payee(4, QStringLiteral("INB"));
    inb4.Surname = QStringLiteral("Four");
    Payee other = payee(5, QStringLiteral("inb"));
    for (const Payee &card : {bus, inb4, etp, other, inb2})
        report.storePayee(card);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("order.A01"));
    ScriptedDialogs dialogs;
    dialogs.chooseFile(path);
    EmpdupeSummary summary;
    QCOMPARE(GenerateEmpdupe(report, dir.path(), summary, dialogs, fixedTime), Outcome::Done);
    const QByteArray file = readFile(path);
    QCOMPARE(file.size(), 10 * 628);
    QCOMPARE(file.mid(5 * 628, 7), QByteArray("628DINB"));
    QCOMPARE(file.mid(5 * 628 + 25, 3), QByteArray("Two"));
    QCOMPARE(file.mid(6 * 628, 7), QByteArray("628DINB"));
    QCOMPARE(file.mid(6 * 628 + 25, 4), QByteArray("Four"));
    QCOMPARE(file.mid(7 * 628, 7), QByteArray("628DEMP"));
    QCOMPARE(file.mid(7 * 628 + 16, 3), QByteArray("One"));
    QCOMPARE(file.mid(8 * 628, 7), QByteArray("628DLVP"));
    QCOMPARE(file.mid(8 * 628 + 38, 5), QByteArray("Three"));
    QCOMPARE(file.mid(9 * 628, 21), QByteArray("628FILE-TOTAL00000010"));

    const QByteArray text = summary.text();
    const qsizetype first = text.indexOf("Payee No. 1\r\nPayee Type = \tINB");
    const qsizetype second = text.indexOf("Payee No. 2\r\nPayee Type = \tINB");
    const qsizetype third = text.indexOf("Payee No. 3\r\nPayee Type = \tETP");
    const qsizetype fourth = text.indexOf("Payee No. 4\r\nPayee Type = \tBUS");
    QVERIFY(first > 0 && first < second && second < third && third < fourth);
    QVERIFY(!text.contains("Payee No. 5"));
    QVERIFY(text.contains("\r\nNo. of Records (Payees + 6) =  \t10\r\n"));
    QCOMPARE(dialogs.messages().first(),
             countMessageStart +
                 QStringLiteral("4\r\n\r\nDerived Total Count =10.000000\r\n\r\nThe Derived Total "
                                "Count is the size of the \nfile divided by 628. This should be "
                                "exactly \n6 more than the Total Payees Count."));
}

void TestEmpdupe::emptyReport()
{
    const Report report = completeReport(2022);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EMPDUPE.A01"));
    ScriptedDialogs dialogs;
    dialogs.chooseFile(path);
    EmpdupeSummary summary;
    QCOMPARE(GenerateEmpdupe(report, QStringLiteral("/reports/d01"), summary, dialogs, fixedTime),
             Outcome::Done);

    QCOMPARE(dialogs.shown.size(), 3);
    QCOMPARE(dialogs.shown.at(0).kind, ScriptedDialogs::Shown::Message);
    QCOMPARE(dialogs.shown.at(0).text,
             QStringLiteral(
                 "Summary of File: \r\n\r\nTotal Payees Count =0\r\n\r\nDerived Total Count =6.000000"
                 "\r\n\r\nThe Derived Total Count is the size of the \nfile divided by 628. This should "
                 "be exactly \n6 more than the Total Payees Count."));
    QCOMPARE(dialogs.shown.at(0).icon, UserDialogs::Icon::Information);
    const FileBox box = dialogs.shown.at(1).box;
    QCOMPARE(dialogs.shown.at(1).kind, ScriptedDialogs::Shown::SaveFile);
    QCOMPARE(box.proposedName, QStringLiteral("EMPDUPE"));
    QCOMPARE(box.defaultExtension, QStringLiteral("*.A01"));
    QCOMPARE(box.filter,
             QStringLiteral("EMPDUPE Files (*.A01)|*.A01|EMPDUPE Files (*.A02)|*.A02|EMPDUPE Files "
                            "(*.A03)|*.A03|All Files (*.*)|*.*||"));
    QCOMPARE(box.startFolder, QStringLiteral("/reports/d01"));
    QVERIFY(box.overwritePrompt);
    QCOMPARE(dialogs.shown.at(2).text, savedMessage);

    const QByteArray file = readFile(path);
    QCOMPARE(file.size(), 3768);
    QCOMPARE(file.right(628).left(21), QByteArray("628FILE-TOTAL00000006"));
    QVERIFY(summary.isAvailable());
    const QByteArray text = summary.text();
    QVERIFY(text.startsWith("Contents of EMPDUPE File.\r\n\r\nEMPDUPE File Name =" + path.toUtf8() +
                            "\r\n\r\nFile Generated =09/07/2024 08:05\r\n\r\n\r\n" + QByteArray(61, '_') +
                            "\r\n\r\nSupplier Details.\r\n\r\nSupplier ABN = \t11223491505\r\n"));
    QVERIFY(text.contains("\r\nSupplier name = \tAcme Payroll Services\r\nSupplier contact name = \t"));
    QVERIFY(text.contains("\r\nPayer business name = \tAcme Widgets Pty Ltd\r\nPayer trading name = \t\r\n"));
    QVERIFY(text.contains("\r\n\r\nPayee Details.\r\n" + QByteArray(61, '_') + "\r\n\r\nReport Details"));
    QVERIFY(text.endsWith(
        "\r\nNo. of Records (Payees + 6) =  \t6\r\n" + QByteArray(61, '_') +
        "\r\n\r\nNumber of INB Payees = \t0\r\nINB Gross = \t0\r\nINB Tax = \t0"
        "\r\n\r\nNumber of ETP Payees = \t0\r\nETP Taxable Component = \t0\r\nETP Tax = \t0"
        "\r\n\r\nNumber of BUS Payees = \t0\r\nBUS Gross or Attrib = \t0\r\nBUS Tax = \t0"
        "\r\n\r\nTotal Number of Payees = \t0\r\nTotal Gross and Taxable = \t0\r\nTotal Tax = \t0"));
}

void TestEmpdupe::summaryValuesKeepRecordPadding()
{
    Report report = completeReport();
    report.Supplier[SupplierEmail] = QStringLiteral("pay@acme.com.au");
    Payee card = payee(1, QStringLiteral("INB"));
    card.Gross = 12345;
    report.storePayee(card);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EMPDUPE.A01"));
    ScriptedDialogs dialogs;
    dialogs.chooseFile(path);
    EmpdupeSummary summary;
    QCOMPARE(GenerateEmpdupe(report, dir.path(), summary, dialogs, fixedTime), Outcome::Done);
    const QByteArray text = summary.text();
    QVERIFY(text.contains("\r\nPayee surname = \tSmith" + QByteArray(25, ' ') + "\r\n"));
    QVERIFY(text.contains("\r\nGross Payments = \t00012345\r\n"));
    QVERIFY(text.contains("\r\nLump Sum B  = \t00000000\r\n"));
    QVERIFY(text.contains("\r\nSupplier E-mail = \tpay@acme.com.au\r\n\r\n"));
    QVERIFY(text.contains("\r\nState or territory = \tNSW\r\nPostcode = \t2000\r\n"));
    QVERIFY(text.contains("\r\nAmend Indicator = \tO\r\nFBT Exempt Indicator = \t \r\n\r\n" +
                          QByteArray(61, '_')));
}

void TestEmpdupe::totalsBeyond32Bits()
{
    Report report = completeReport();
    for (qint32 id = 1; id <= 60; ++id) {
        Payee card = payee(id, id % 3 == 0 ? QStringLiteral("ETP") : QStringLiteral("INB"));
        card.Gross = 99999999;
        card.EtpTaxableComponent = 99999999;
        card.TaxWithheld = 99999999;
        report.storePayee(card);
    }
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    dialogs.chooseFile(dir.filePath(QStringLiteral("EMPDUPE.A01")));
    EmpdupeSummary summary;
    QCOMPARE(GenerateEmpdupe(report, dir.path(), summary, dialogs, fixedTime), Outcome::Done);
    const QByteArray text = summary.text();
    QVERIFY(text.contains("\r\nINB Gross = \t3999999960\r\nINB Tax = \t3999999960\r\n"));
    QVERIFY(text.contains("\r\nETP Taxable Component = \t1999999980\r\n"));
    QVERIFY(text.endsWith("\r\nTotal Gross and Taxable = \t5999999940\r\nTotal Tax = \t5999999940"));

    const ReportTotals totals = ShowReportTotals(report);
    QCOMPARE(totals.inbGross, Q_INT64_C(3999999960));
    QCOMPARE(totals.totalTax(), Q_INT64_C(5999999940));
}

void TestEmpdupe::payerNotInList()
{
    Report report = completeReport();
    report.storePayee(payee(1, QStringLiteral("INB")));
    report.PayerNotInList() = 2;
    QTemporaryDir dir;
    EmpdupeSummary summary;
    generateEarlier(summary, dir.filePath(QStringLiteral("earlier.A01")));
    const QByteArray earlier = summary.text();
    ScriptedDialogs dialogs;
    QCOMPARE(GenerateEmpdupe(report, QString(), summary, dialogs, fixedTime), Outcome::Refused);
    QCOMPARE(dialogs.messages(),
             QStringList{QStringLiteral(
                 "The current Payer in this Report is not in the Payer List. \nPlease Add this "
                 "Payer to the Payer List or select a different Payer.")});
    QVERIFY(!summary.isAvailable());
    QCOMPARE(summary.text(), earlier);
}

void TestEmpdupe::inbOnly2012()
{
    Report report = completeReport(2012);
    report.storePayee(payee(1, QStringLiteral("INB")));
    report.storePayee(payee(2, QStringLiteral("BUS")));
    QTemporaryDir earlierDir;
    EmpdupeSummary summary;
    generateEarlier(summary, earlierDir.filePath(QStringLiteral("earlier.A01")));
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    QCOMPARE(GenerateEmpdupe(report, dir.path(), summary, dialogs, fixedTime), Outcome::Refused);
    QCOMPARE(
        dialogs.messages(),
        QStringList{QStringLiteral("Note: This Version supports the 2012 year for INB type payment summaries "
                                   "only. Contact Ostrel for more information. This process has been "
                                   "cancelled")});
    QVERIFY(summary.isEmpty());
    QVERIFY(!summary.isAvailable());
    QVERIFY(QDir(dir.path()).isEmpty());

    report.Payees.remove(2);
    const QString path = dir.filePath(QStringLiteral("EMPDUPE.A01"));
    ScriptedDialogs again;
    again.chooseFile(path);
    QCOMPARE(GenerateEmpdupe(report, dir.path(), summary, again, fixedTime), Outcome::Done);
    QCOMPARE(readFile(path).mid(40, 10), QByteArray("FEMPA010.0"));
    QVERIFY(summary.text().contains("\r\nSpecification Version =  \tFEMPA010.0\r\n"));
}

void TestEmpdupe::nonAsciiFileIsNotWritten()
{
    Report report = completeReport();
    Payee card = payee(1, QStringLiteral("INB"));
    card.Surname = QStringLiteral("Zoë");
    report.storePayee(card);
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    EmpdupeSummary summary;
    QCOMPARE(GenerateEmpdupe(report, dir.path(), summary, dialogs, fixedTime), Outcome::Failed);
    QCOMPARE(dialogs.messages(), QStringList{sizeMessage});
    QVERIFY(!summary.isAvailable());
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TestEmpdupe::cancelKeepsSummaryButRefusesIt()
{
    Report report = completeReport();
    report.storePayee(payee(1, QStringLiteral("INB")));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EMPDUPE.A01"));
    ScriptedDialogs first;
    first.chooseFile(path);
    EmpdupeSummary summary;
    QCOMPARE(GenerateEmpdupe(report, dir.path(), summary, first, fixedTime), Outcome::Done);
    const QByteArray kept = summary.text();

    const QString summaryPath = dir.filePath(QStringLiteral("EMPDUPESummary.txt"));
    ScriptedDialogs save;
    save.chooseFile(summaryPath);
    QCOMPARE(summary.SaveEmpdupeSummary(QStringLiteral("/d01"), save), Outcome::Done);
    const FileBox box = save.shown.first().box;
    QCOMPARE(box.proposedName, QStringLiteral("EMPDUPESummary"));
    QCOMPARE(box.defaultExtension, QStringLiteral("*.txt"));
    QCOMPARE(box.filter, QStringLiteral("EMPDUPE Summary Files (*.txt)|*.txt|All Files (*.*)|*.*||"));
    QCOMPARE(box.startFolder, QStringLiteral("/d01"));
    QVERIFY(box.overwritePrompt);
    QCOMPARE(save.messages(), QStringList{QStringLiteral("Summary file saved.")});
    QCOMPARE(readFile(summaryPath), kept);

    report.storePayee(payee(2, QStringLiteral("BUS")));
    ScriptedDialogs cancelled;
    cancelled.chooseFile(QString());
    QCOMPARE(GenerateEmpdupe(report, dir.path(), summary, cancelled, fixedTime), Outcome::Cancelled);
    QCOMPARE(summary.text(), kept);
    QVERIFY(!summary.isAvailable());
    ScriptedDialogs refused;
    QCOMPARE(summary.SaveEmpdupeSummary(dir.path(), refused), Outcome::Refused);
    QCOMPARE(refused.messages(), QStringList{noSummaryMessage});

    EmpdupeSummary never;
    ScriptedDialogs none;
    QCOMPARE(never.SaveEmpdupeSummary(dir.path(), none), Outcome::Refused);
    QCOMPARE(none.messages(), QStringList{noSummaryMessage});
}

void TestEmpdupe::replacesExistingFile()
{
    Report report = completeReport();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EMPDUPE.A02"));
    writeFile(path, QByteArray(10000, 'x'));
    ScriptedDialogs dialogs;
    dialogs.chooseFile(path);
    EmpdupeSummary summary;
    QCOMPARE(GenerateEmpdupe(report, dir.path(), summary, dialogs, fixedTime), Outcome::Done);
    QCOMPARE(readFile(path), ReferenceEmpdupe::fileText(report).toUtf8());
}

void TestEmpdupe::fileNotCreated()
{
    Report report = completeReport();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/EMPDUPE.A01"));
    ScriptedDialogs dialogs;
    dialogs.chooseFile(path);
    EmpdupeSummary summary;
    QCOMPARE(GenerateEmpdupe(report, dir.path(), summary, dialogs, fixedTime), Outcome::Failed);
    QCOMPARE(dialogs.messages().last(), QStringLiteral("File was not saved - Ref #222."));
    QVERIFY(!summary.isEmpty());
    QVERIFY(!summary.isAvailable());
}

void TestEmpdupe::summaryNotCreated()
{
    Report report = completeReport();
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    dialogs.chooseFile(dir.filePath(QStringLiteral("EMPDUPE.A01")));
    EmpdupeSummary summary;
    QCOMPARE(GenerateEmpdupe(report, dir.path(), summary, dialogs, fixedTime), Outcome::Done);
    ScriptedDialogs save;
    save.chooseFile(dir.filePath(QStringLiteral("missing/summary.txt")));
    QCOMPARE(summary.SaveEmpdupeSummary(dir.path(), save), Outcome::Failed);
    QCOMPARE(save.messages(),
             QStringList{QStringLiteral(
                 "An unknown error has occurred during \nthe file save process - Ref #1005a.")});
}

void TestEmpdupe::reportTotals()
{
    Report report = completeReport();
    Payee inb = payee(1, QStringLiteral("INB"));
    inb.Gross = 1000;
    inb.TotalAllowances = 50;
    inb.TaxWithheld = 200;
    inb.RFBT = 7;
    inb.RESC = 11;
    inb.CDEP = 999;
    Payee unchecked = inb;
    unchecked.PayeeID = 2;
    unchecked.Checked = QStringLiteral("Error");
    Payee etp = payee(3, QStringLiteral("ETP"));
    etp.EtpTaxableComponent = 3000;
    etp.EtpTaxFreeComponent = 400;
    etp.TaxWithheld = 600;
    Payee bus = payee(4, QStringLiteral("BUS"));
    bus.Gross = 5000;
    bus.TaxWithheld = 1000;
    bus.RESC = 13;
    Payee other = payee(5, QStringLiteral("Bus"));
    other.Gross = 123456;
    for (const Payee &card : {inb, unchecked, etp, bus, other})
        report.storePayee(card);

    const ReportTotals totals = ShowReportTotals(report);
    QCOMPARE(totals.inbCount, 2);
    QCOMPARE(totals.inbGross, 2000);
    QCOMPARE(totals.inbAllowances, 100);
    QCOMPARE(totals.inbTax, 400);
    QCOMPARE(totals.inbRFBT, 14);
    QCOMPARE(totals.inbRESC, 22);
    QCOMPARE(totals.etpCount, 1);
    QCOMPARE(totals.etpTaxable, 3000);
    QCOMPARE(totals.etpTaxFree, 400);
    QCOMPARE(totals.etpTax, 600);
    QCOMPARE(totals.busCount, 1);
    QCOMPARE(totals.busGross, 5000);
    QCOMPARE(totals.busTax, 1000);
    QCOMPARE(totals.busRESC, 13);
    QCOMPARE(totals.totalTax(), 2000);
}

void TestEmpdupe::removeLineBreaks_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");
    const QByteArray record1 = "628IDENTREGISTER1" + QByteArray(611, ' ');
    const QByteArray record2 = "628FILE-TOTAL00000002" + QByteArray(607, ' ');
    QTest::newRow("CR LF after every record") << record1 + "\r\n" + record2 + "\r\n" << record1 + record2;
    QTest::newRow("LF only") << record1 + "\n" + record2 << record1 + record2;
    QTest::newRow("stray CR") << QByteArray("ab\rcd\n\r") << QByteArray("abcd");
    QTest::newRow("one line") << record1 + record2 << record1 + record2;
    QTest::newRow("other bytes kept") << QByteArray("a\tb\x00\xe9", 5) << QByteArray("a\tb\x00\xe9", 5);
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestEmpdupe::removeLineBreaks()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("broken.A01"));
    const QString out = dir.filePath(QStringLiteral("EMPDUPE.A01"));
    writeFile(in, input);
    writeFile(out, "old content");
    ScriptedDialogs dialogs;
    dialogs.chooseFile(in).chooseFile(out);
    QCOMPARE(RemoveLineBreaks(dialogs), Outcome::Done);
    QCOMPARE(readFile(out), output);
    QCOMPARE(readFile(in), input);
    QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("File Saved.")});
    const FileBox openBox = dialogs.shown.at(0).box;
    const FileBox saveBox = dialogs.shown.at(1).box;
    const QString filter =
        QStringLiteral("EMPDUPE Files (*.A01)|*.A01|EMPDUPE Files (*.A02)|*.A02|EMPDUPE Files "
                       "(*.A03)|*.A03|All Files (*.*)|*.*||");
    QCOMPARE(dialogs.shown.at(0).kind, ScriptedDialogs::Shown::OpenFile);
    QCOMPARE(openBox.filter, filter);
    QCOMPARE(dialogs.shown.at(1).kind, ScriptedDialogs::Shown::SaveFile);
    QCOMPARE(saveBox.filter, filter);
    QCOMPARE(saveBox.defaultExtension, QStringLiteral("*.A01"));
    QVERIFY(saveBox.overwritePrompt);
}

// Choosing the file itself as the output must strip it, not empty it.
void TestEmpdupe::removeLineBreaksSameFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EMPDUPE.A01"));
    writeFile(path, "abc\r\ndef\r\n");
    ScriptedDialogs dialogs;
    dialogs.chooseFile(path).chooseFile(path);
    QCOMPARE(RemoveLineBreaks(dialogs), Outcome::Done);
    QCOMPARE(readFile(path), QByteArray("abcdef"));
}

void TestEmpdupe::removeLineBreaksUnreadableInput()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("EMPDUPE.A01"));
    ScriptedDialogs dialogs;
    dialogs.chooseFile(dir.filePath(QStringLiteral("gone.A01"))).chooseFile(out);
    QCOMPARE(RemoveLineBreaks(dialogs), Outcome::Failed);
    QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("ERROR: Cannot open file")});
    QVERIFY(!QFile::exists(out));
}

void TestEmpdupe::removeLineBreaksCancelled()
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("broken.A01"));
    writeFile(in, "abc\r\n");
    ScriptedDialogs atOpen;
    atOpen.chooseFile(QString());
    QCOMPARE(RemoveLineBreaks(atOpen), Outcome::Cancelled);
    QCOMPARE(atOpen.shown.size(), 1);
    ScriptedDialogs atSave;
    atSave.chooseFile(in).chooseFile(QString());
    QCOMPARE(RemoveLineBreaks(atSave), Outcome::Cancelled);
    QCOMPARE(atSave.shown.size(), 2);
    QCOMPARE(readFile(in), QByteArray("abc\r\n"));
}

TALLYFEN_TEST_MAIN(TestEmpdupe)
#include "TestEmpdupe.moc"
