#include "TestReportFile.h"

#include "model/ArchiveReader.h"
#include "model/ArchiveWriter.h"
#include "model/Report.h"
#include "model/ReportFile.h"
#include "support/ReportBytes.h"
#include "support/ScriptedDialogs.h"

#include "support/TestMain.h"
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyfen;

using ReadResult = ReportFile::ReadResult;
Q_DECLARE_METATYPE(ReadResult)

static const QString caution =
    QStringLiteral("\r\n\r\nProceed with caution.\r\n\r\nOstrel recommends you check the Payer and Supplier "
                   "Details and run the "
                   "Check All function from the Payee List before Generating any files.");
static const QString release4Message =
    QStringLiteral("Although this is a Release 4 file, an error occurred on loading the data.") + caution;
static const QString yearNote =
    QStringLiteral("Note: This Version supports the 2012 year for INB type payment summaries only.");

static Payee payee(qint32 id, const QString &surname)
{
    Payee record;
    record.PayeeID = id;
    record.PayeeType = QStringLiteral("INB");
    record.Surname = surname;
    record.Postcode = 800;
    record.TaxWithheld = -5;
    record.ReservedText3 = QStringLiteral("kept");
    record.ReservedInt4 = 0x7fffffff;
    return record;
}

// The record as the file layout lays it out, written field by field from its own list.
static void appendRecord(ReportBytes &b, const Payee &r)
{
    b.i32(r.PayeeID).text(r.PayrollNo).text(r.DataSource).text(r.PayeeType).text(r.IncomeType);
    b.text(r.BusPaymentType).text(r.EtpPaymentType).text(r.TFN).text(r.ABN).text(r.DobDay).text(r.DobMonth);
    b.text(r.DobYear).text(r.Surname).text(r.FirstName).text(r.SecondName).text(r.AddressLine1);
    b.text(r.AddressLine2).text(r.Suburb).text(r.State).i32(r.Postcode).text(r.Country);
    b.text(r.StartDay).text(r.StartMonth).text(r.StartYear).text(r.EndDay).text(r.EndMonth).text(r.EndYear);
    b.text(r.PaymentDay).text(r.PaymentMonth).text(r.PaymentYear).i32(r.TaxWithheld).i32(r.Gross);
    b.i32(r.TotalAllowances).text(r.Allowance1Name).i32(r.Allowance1Amount).text(r.Allowance2Name);
    b.i32(r.Allowance2Amount).text(r.Allowance3Name).i32(r.Allowance3Amount).text(r.Allowance4Name);
    b.i32(r.Allowance4Amount).i32(r.LumpSumA).i32(r.LumpSumB).i32(r.LumpSumD).i32(r.LumpSumE);
    b.i32(r.AccruedYearMinus2).i32(r.AccruedYearMinus3).i32(r.AccruedBeforeYearMinus3).text(r.LumpSumAType);
    b.i32(r.CDEP).i32(r.RFBT).i32(r.RESC).i32(r.WorkplaceGiving).i32(r.UnionFeesAmount).text(r.UnionFeesName);
    b.i32(r.ExemptForeignIncome).i32(r.AnnuityDeductible).i32(r.OtherIncome).text(r.OriginalAmended);
    b.i32(r.EtpTaxableComponent)
        .i32(r.EtpTaxFreeComponent)
        .text(r.AccrualYearLabel1)
        .text(r.AccrualYearLabel2);
    b.text(r.Checked).text(r.IgnoreWarnings).text(r.FbtExempt).text(r.ReservedText3);
    b.i32(r.ReservedInt1).i32(r.ReservedInt2).i32(r.ReservedInt3).i32(r.ReservedInt4);
}

static QByteArray emptyReportBytes(const QString &signature, const QString &year = QString())
{
    const qint32 number = year.isEmpty() ? 0 : year.toInt();
    const QString prior = year.isEmpty() ? QString() : QString::number(number - 1);
    return ReportBytes::emptyHead(signature, year, prior, number, 0).texts(45).bytes;
}

void TestReportFile::newReportLayout()
{
    Report report;
    QCOMPARE(ReportFile::toBytes(report), emptyReportBytes(QStringLiteral("tallyfendata4")));
    report.ReportYear = QStringLiteral("2022");
    report.PriorYear = QStringLiteral("2021");
    report.ReportYearNumber = 2022;
    QCOMPARE(ReportFile::toBytes(report),
             emptyReportBytes(QStringLiteral("tallyfendata4"), QStringLiteral("2022")));
}

void TestReportFile::textLengths_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("head");
    QTest::newRow("empty") << 0 << QByteArray("\xff\xfe\xff\x00", 4);
    QTest::newRow("254 has a one-byte length") << 254 << QByteArray("\xff\xfe\xff\xfe", 4);
    QTest::newRow("255 takes the word") << 255 << QByteArray("\xff\xfe\xff\xff\xff\x00", 6);
    QTest::newRow("65533 last word") << 65533 << QByteArray("\xff\xfe\xff\xff\xfd\xff", 6);
    QTest::newRow("65534 takes the dword")
        << 65534 << QByteArray("\xff\xfe\xff\xff\xff\xff\xfe\xff\x00\x00", 10);
}

void TestReportFile::textLengths()
{
    QFETCH(int, length);
    QFETCH(QByteArray, head);
    QString text(length, QChar(u'\u00e9'));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ArchiveWriter writer(buffer);
    writer.value(text);
    QVERIFY(writer.flush());
    QCOMPARE(bytes.left(head.size()), head);
    QCOMPARE(bytes.size(), head.size() + 2 * length);

    ArchiveReader reader(bytes);
    QString back;
    QVERIFY(reader.value(back));
    QCOMPARE(back, text);
    QVERIFY(reader.atEnd());
}

void TestReportFile::everyValueMatchesIndependentWriter()
{
    Report report;
    for (int i = 0; i < Report::IntSlotCount; ++i)
        report.IntSlots[i] = i * 7 - 300;
    for (int i = 0; i < Report::TextSlotCount; ++i)
        report.TextSlots[i] = QStringLiteral("A%1").arg(i);
    for (int i = 0; i < Report::SnapshotSize; ++i) {
        report.PayerSnapshot[i] = QStringLiteral("P%1").arg(i);
        report.SupplierSnapshot[i] = QStringLiteral("S%1").arg(i);
    }
    for (int i = 0; i < SupplierItemCount; ++i)
        report.Supplier[i] = QStringLiteral("supplier %1 \u20ac").arg(i);
    for (int i = 0; i < PayerItemCount; ++i)
        report.Payer[i] = QStringLiteral("payer %1").arg(i);
    for (int i = 0; i < Report::ReservedTextCount; ++i)
        report.ReservedTexts[i] = QStringLiteral("R%1").arg(i);
    for (int i = 0; i < Report::EmpdupeSlotCount; ++i)
        report.EmpdupeSlots[i] = QStringLiteral("B%1").arg(i);
    report.PayerRef = QStringLiteral("REF-1");
    report.Dates = {-1, 1700000000, qint64(1) << 40};
    report.ReportYear = QStringLiteral("2024");
    report.PriorYear = QStringLiteral("2023");
    report.ReportYearNumber = 2024;
    // Stored in the order 30, 4, 17; the file holds them ascending.
    for (qint32 id : {30, 4, 17})
        report.Payees.store(payee(id, QStringLiteral("Surname %1").arg(id)));

    ReportBytes expected;
    expected.text(QStringLiteral("tallyfendata4"));
    for (qint32 v : report.IntSlots)
        expected.i32(v);
    for (const auto *group : {&report.TextSlots})
        for (const QString &t : *group)
            expected.text(t);
    for (const QString &t : report.PayerSnapshot)
        expected.text(t);
    for (const QString &t : report.SupplierSnapshot)
        expected.text(t);
    for (const QString &t : report.Supplier)
        expected.text(t);
    expected.text(report.ReservedTexts[0]);
    for (const QString &t : report.Payer)
        expected.text(t);
    for (int i = 1; i < 8; ++i)
        expected.text(report.ReservedTexts[i]);
    expected.text(report.PayerRef).i64(-1).i64(1700000000).i64(qint64(1) << 40);
    expected.text(QStringLiteral("2024")).text(QStringLiteral("2023")).i32(2024).i32(3);
    for (qint32 id : {4, 17, 30})
        appendRecord(expected, *report.Payees.find(id));
    for (const QString &t : report.EmpdupeSlots)
        expected.text(t);

    QCOMPARE(ReportFile::toBytes(report), expected.bytes);

    Report back;
    ScriptedDialogs dialogs;
    QCOMPARE(ReportFile::readBytes(expected.bytes, back, dialogs), ReadResult::Loaded);
    QVERIFY(dialogs.shown.isEmpty());
    // The year rule recomputes the 2012 flag; everything else comes back as it was.
    report.Inb2012Only() = 0;
    QVERIFY(back == report);
}

void TestReportFile::signatures_data()
{
    QTest::addColumn<QString>("signature");
    QTest::addColumn<ReadResult>("result");
    QTest::newRow("release 4") << "tallyfendata4" << ReadResult::Loaded;
    QTest::newRow("release 2") << "tallyfendata2" << ReadResult::Loaded;
    QTest::newRow("release 1") << "tallyfendata1" << ReadResult::Loaded;
    QTest::newRow("unknown release") << "tallyfendata3" << ReadResult::WrongFormat;
    QTest::newRow("other word") << "EMPDUPE" << ReadResult::WrongFormat;
}

void TestReportFile::signatures()
{
    QFETCH(QString, signature);
    QFETCH(ReadResult, result);
    Report report;
    ScriptedDialogs dialogs;
    QCOMPARE(ReportFile::readBytes(emptyReportBytes(signature, QStringLiteral("2020")), report, dialogs),
             result);
    if (result == ReadResult::WrongFormat) {
        QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("Wrong Format, cannot open this file.")});
        QVERIFY(report.ReportYear.isEmpty()); // nothing after the signature is used
    } else {
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(report.ReportYear, QStringLiteral("2020"));
    }
}

void TestReportFile::cutShort_data()
{
    QTest::addColumn<QString>("signature");
    QTest::addColumn<int>("cut"); // bytes removed from the end
    QTest::addColumn<int>("payeesKept");
    QTest::addColumn<QString>("message");
    // Cutting into the last of three payees keeps the first two.
    const int inLastPayee = 45 * 4 + 50;
    QTest::newRow("release 4") << "tallyfendata4" << inLastPayee << 2 << release4Message;
    QTest::newRow("release 2")
        << "tallyfendata2" << inLastPayee << 2
        << QStringLiteral("Although this is a Release 2 file, an error occurred on loading the data.") +
               caution;
    QTest::newRow("release 1") << "tallyfendata1" << inLastPayee << 2
                               << QStringLiteral(
                                      "This file was created in an earlier version of Tallyfen and an "
                                      "error occurred on loading the data.") +
                                      caution;
    QTest::newRow("only the EMPDUPE details missing") << "tallyfendata4" << 4 << 3 << release4Message;
}

void TestReportFile::cutShort()
{
    QFETCH(QString, signature);
    QFETCH(int, cut);
    QFETCH(int, payeesKept);
    QFETCH(QString, message);
    ReportBytes b =
        ReportBytes::emptyHead(signature, QStringLiteral("2021"), QStringLiteral("2020"), 2021, 3);
    for (qint32 id : {1, 2, 3})
        appendRecord(b, payee(id, QStringLiteral("P%1").arg(id)));
    b.texts(45);
    b.bytes.chop(cut);

    Report report;
    ScriptedDialogs dialogs;
    QCOMPARE(ReportFile::readBytes(b.bytes, report, dialogs), ReadResult::LoadedInPart);
    QCOMPARE(dialogs.messages(), QStringList{message});
    QCOMPARE(report.Payees.count(), payeesKept);
    QCOMPARE(report.ReportYear, QStringLiteral("2021"));
    QCOMPARE(report.Payees.find(2)->Surname, QStringLiteral("P2"));
}

void TestReportFile::lengthBeyondFileIsAReadFailure()
{
    // A payee count and text lengths far beyond the bytes present.
    ReportBytes b =
        ReportBytes::emptyHead(QStringLiteral("tallyfendata4"), QString(), QString(), 0, 0x7fffffff);
    b.i32(1).bytes.append("\xff\xfe\xff\xff\xff\xff\xff\xff\xff\x7f", 10);
    Report report;
    ScriptedDialogs dialogs;
    QCOMPARE(ReportFile::readBytes(b.bytes, report, dialogs), ReadResult::LoadedInPart);
    QCOMPARE(dialogs.messages(), QStringList{release4Message});
    QVERIFY(report.Payees.isEmpty());

    Report empty;
    ScriptedDialogs emptyDialogs;
    QCOMPARE(ReportFile::readBytes(QByteArrayView(), empty, emptyDialogs), ReadResult::LoadedInPart);
    QCOMPARE(emptyDialogs.messages(),
             QStringList{QStringLiteral("An unknown error occurred on loading the data from this file.") +
                         caution});
    QVERIFY(empty == Report());
}

void TestReportFile::eightBitTextsAreWindows1252()
{
    ReportBytes b;
    b.text8("tallyfendata1").ints(172);
    for (int i = 0; i < 40 + 27 + 27 + 19 + 1; ++i)
        b.text8("");
    b.text8("Caf\xe9 \x80 Pty Ltd");
    b.text8(QByteArray(300, 'x')); // FF and a word length, no tag
    for (int i = 0; i < 11 + 6 + 1 + 1; ++i)
        b.text8("");
    b.i64(0).i64(0).i64(0).text8("2019").text8("2018").i32(2019).i32(0);
    for (int i = 0; i < 45; ++i)
        b.text8("");

    Report report;
    ScriptedDialogs dialogs;
    QCOMPARE(ReportFile::readBytes(b.bytes, report, dialogs), ReadResult::Loaded);
    QCOMPARE(report.Payer[PayerName], QStringLiteral("Caf\u00e9 \u20ac Pty Ltd"));
    QCOMPARE(report.Payer[PayerABN], QString(300, u'x'));
    QCOMPARE(report.ReportYearNumber, 2019);
}

void TestReportFile::yearRule_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("cutShort");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("inb2012Only");
    QTest::newRow("2012") << "2012" << false << QStringList{yearNote} << 1;
    QTest::newRow("2012 cut short") << "2012" << true << QStringList{yearNote, release4Message} << 1;
    QTest::newRow("2013 clears a stored flag") << "2013" << false << QStringList() << 0;
}

void TestReportFile::yearRule()
{
    QFETCH(QString, year);
    QFETCH(bool, cutShort);
    QFETCH(QStringList, messages);
    QFETCH(int, inb2012Only);
    Report stored;
    stored.ReportYear = year;
    stored.Inb2012Only() = 1;
    QByteArray bytes = ReportFile::toBytes(stored);
    if (cutShort)
        bytes.chop(1);
    Report report;
    ScriptedDialogs dialogs;
    ReportFile::readBytes(bytes, report, dialogs);
    QCOMPARE(dialogs.messages(), messages);
    QCOMPARE(report.Inb2012Only(), inb2012Only);
}

void TestReportFile::saveReplacesWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.tlyf"));
    Report big;
    for (int id = 1; id <= 50; ++id)
        big.storePayee(payee(id, QStringLiteral("Long surname number %1").arg(id)));
    QString error;
    QVERIFY(ReportFile::write(path, big, &error));
    Report small;
    QVERIFY(ReportFile::write(path, small, &error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), ReportFile::toBytes(small));
}

void TestReportFile::failedSaveKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.tlyf"));
    Report report;
    report.Payer[PayerName] = QStringLiteral("Kept");
    QString error;
    QVERIFY(ReportFile::write(path, report, &error));
    // A folder standing where the temporary file must go makes the save fail before commit.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("missing/parent")));
    QVERIFY(!ReportFile::write(dir.filePath(QStringLiteral("missing/parent")), Report(), &error));
    QVERIFY(!error.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), ReportFile::toBytes(report));
}

TALLYFEN_TEST_MAIN(TestReportFile)
