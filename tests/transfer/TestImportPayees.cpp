#include "TestImportPayees.h"

#include "ImportFiles.h"
#include "model/Report.h"
#include "support/ScriptedDialogs.h"
#include "transfer/ImportPayees.h"

#include "support/TestMain.h"
#include <QFile>
#include <QTest>

#include <functional>

using namespace tallyfen;

namespace {

QString closing(int count)
{
    return QStringLiteral(
               "Imported data for %1 payees. \n\nIf this is greater than the number you intended to "
               "import, you may have imported some blank lines, which you will need to delete. \n\nYou "
               "should now click Check All to perform required edit checks.")
        .arg(count);
}

QString rejected(const QString &id)
{
    return QStringLiteral(
               "Payee with ID '%1' could not be imported as there was a problem with one or more fields.")
        .arg(id);
}

QString takeCare(int id, PayeeFileType type)
{
    return type == PayeeFileType::INB
               ? QStringLiteral(
                     "Take care with Payee ID '%1'. One or more numerical fields where changed to 999999 "
                     "as the import field was invalid.")
                     .arg(id)
               : QStringLiteral(
                     "Take care with Payee ID '%1'. One or more numerical \nfields where changed to "
                     "999999 as the import field was invalid.")
                     .arg(id);
}

const QString noPayees = QStringLiteral("No Payee data imported. See Help for assistance.");

Report reportFor(int year)
{
    Report report;
    report.ReportYear = QString::number(year);
    report.ReportYearNumber = year;
    return report;
}

Payee stored(int id, const QString &type, const QString &surname)
{
    Payee payee;
    payee.PayeeID = id;
    payee.PayeeType = type;
    payee.Surname = surname;
    return payee;
}

QByteArray inbLine(const QByteArray &id, const QList<std::pair<int, QByteArray>> &values = {})
{
    QList<std::pair<int, QByteArray>> all{{1, id}};
    all.append(values);
    return payeeLine(52, all);
}

// How far the resident memory of this process rises above where it stood while work runs, in
// bytes; -1 where the kernel does not let the peak be reset.
qint64 peakGrowth(const std::function<void()> &work)
{
    const auto statusKiB = [](const QByteArray &name) {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return qint64(-1);
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith(name + ':'))
                return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong();
        }
        return qint64(-1);
    };
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1)
        return -1;
    clearRefs.close();
    const qint64 before = statusKiB("VmRSS");
    work();
    const qint64 peak = statusKiB("VmHWM");
    return before < 0 || peak < 0 ? -1 : (peak - before) * 1024;
}

} // namespace

void TestImportPayees::init()
{
    dir = std::make_unique<QTemporaryDir>();
}

QString TestImportPayees::write(const QByteArray &bytes, const QString &name)
{
    const QString path = dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture");
    return path;
}

void TestImportPayees::inbColumnsFillTheirFields()
{
    QList<QByteArray> fields;
    for (int i = 1; i <= 52; ++i)
        fields.append("  t" + QByteArray::number(i) + "  x  ");
    // Number columns get numbers, the rest texts that show whether they were tidied and
    // upper-cased.
    for (int column :
         {1, 15, 24, 25, 26, 27, 29, 30, 31, 32, 33, 34, 35, 37, 39, 41, 43, 44, 45, 46, 47, 48, 49})
        fields[column - 1] = " " + QByteArray::number(column * 10);
    fields[3] = "p";
    fields[4] = "123 456  782";
    fields[51] = "  y";
    const QString path = write(importFile({fields.join('\t')}));

    Report report = reportFor(2018);
    ScriptedDialogs dialogs;
    dialogs.chooseFile(path);
    const ImportResult result = ImportPayees(report, PayeeFileType::INB, dialogs);
    QCOMPARE(result.outcome, Outcome::Done);
    QCOMPARE(result.imported, 1);
    QCOMPARE(dialogs.messages(), QStringList{closing(1)});
    QCOMPARE(dialogs.shown.first().box.filter, QStringLiteral("Tab-Delimited Files: (*.txt)|*.txt;||"));

    const Payee *p = report.Payees.find(10);
    QVERIFY(p);
    Payee want;
    want.PayeeID = 10;
    want.PayrollNo = "t2 x";
    want.DataSource = "Tab Delimited Import";
    want.PayeeType = "INB";
    want.IncomeType = "Non-Super Pension or Annuity";
    want.TFN = "123456782";
    want.Surname = "t6 x";
    want.FirstName = "t7 x";
    want.SecondName = "t8 x";
    want.DobDay = "t9 x";
    want.DobMonth = "t10 x";
    want.DobYear = "t11 x";
    want.AddressLine1 = "t12 x";
    want.AddressLine2 = "t13 x";
    want.Suburb = "T14 X";
    want.Postcode = 150;
    want.State = "t16 x";
    want.Country = "T17 X";
    want.StartDay = "t18 x";
    want.StartMonth = "t19 x";
    want.StartYear = "t20 x";
    want.EndDay = "t21 x";
    want.EndMonth = "t22 x";
    want.EndYear = "t23 x";
    want.Gross = 240;
    want.CDEP = 250;
    want.TaxWithheld = 260;
    want.LumpSumA = 270;
    want.LumpSumAType = "T28 X";
    want.LumpSumB = 290;
    want.LumpSumD = 300;
    want.LumpSumE = 310;
    want.AccruedYearMinus2 = 320;
    want.AccruedYearMinus3 = 330;
    want.AccruedBeforeYearMinus3 = 340;
    want.TotalAllowances = 350;
    want.Allowance1Name = "t36 x";
    want.Allowance1Amount = 370;
    want.Allowance2Name = "t38 x";
    want.Allowance2Amount = 390;
    want.Allowance3Name = "t40 x";
    want.Allowance3Amount = 410;
    want.Allowance4Name = "t42 x";
    want.Allowance4Amount = 430;
    want.RFBT = 440;
    want.RESC = 450;
    want.ExemptForeignIncome = 460;
    want.WorkplaceGiving = 470;
    want.AnnuityDeductible = 480;
    want.UnionFeesAmount = 490;
    want.UnionFeesName = "t50 x";
    want.OriginalAmended = "T51 X";
    want.FbtExempt = "  Y";
    QCOMPARE(*p, want);
    QCOMPARE(report.HighestPayeeID(), 10);
    QCOMPARE(report.AddOrigin(), QStringLiteral("Tab Delimited Import"));
    QCOMPARE(report.SourcePath(), path);
    QCOMPARE(report.SourceFileName(), QStringLiteral("payees.txt"));
    QCOMPARE(report.SourceFolder(), dir->path());
}

void TestImportPayees::etpAndBusColumns()
{
    const QByteArray etp = payeeLine(24, {{1, "3"},     {2, "E1"},   {3, "INB"}, {4, "r"},     {5, "1 2 3"},
                                          {6, "Lee"},   {9, "01"},   {10, "02"}, {11, "1970"}, {14, "perth"},
                                          {15, "6000"}, {16, "WA"},  {17, "nz"}, {18, "15"},   {19, "01"},
                                          {20, "2018"}, {21, "900"}, {22, "50"}, {23, "300"},  {24, "a"}});
    const QString etpPath = write(importFile({etp}), QStringLiteral("etp.txt"));
    Report report = reportFor(2018);
    ScriptedDialogs dialogs;
    dialogs.chooseFile(etpPath);
    QCOMPARE(ImportPayees(report, PayeeFileType::ETP, dialogs).imported, 1);
    Payee want;
    want.PayeeID = 3;
    want.PayrollNo = "E1";
    want.DataSource = "Tab Delimited Import";
    want.PayeeType = "ETP";
    want.EtpPaymentType = "R";
    want.TFN = "123";
    want.Surname = "Lee";
    want.DobDay = "01";
    want.DobMonth = "02";
    want.DobYear = "1970";
    want.Suburb = "PERTH";
    want.Postcode = 6000;
    want.State = "WA";
    want.Country = "NZ";
    want.PaymentDay = "15";
    want.PaymentMonth = "01";
    want.PaymentYear = "2018";
    want.EtpTaxableComponent = 900;
    want.EtpTaxFreeComponent = 50;
    want.TaxWithheld = 300;
    want.OriginalAmended = "A";
    QCOMPARE(*report.Payees.find(3), want);

    const QByteArray bus = payeeLine(27, {{1, "4"},
                                          {4, "Labour Hire"},
                                          {5, "123 456 782"},
                                          {6, "Ng"},
                                          {14, "x"},
                                          {18, "01"},
                                          {21, "30"},
                                          {24, "100"},
                                          {25, "20"},
                                          {26, "7"},
                                          {27, "o"}});
    ScriptedDialogs busDialogs;
    busDialogs.chooseFile(write(importFile({bus}), QStringLiteral("bus.txt")));
    QCOMPARE(ImportPayees(report, PayeeFileType::BUS, busDialogs).imported, 1);
    const Payee *p = report.Payees.find(4);
    QCOMPARE(p->PayeeType, QStringLiteral("BUS"));
    QCOMPARE(p->BusPaymentType, QStringLiteral("Labour Hire"));
    QCOMPARE(p->TFN, QStringLiteral("123456782"));
    QCOMPARE(p->ABN, QStringLiteral("00000000000"));
    QCOMPARE(p->Suburb, QStringLiteral("X"));
    QCOMPARE(p->StartDay, QStringLiteral("01"));
    QCOMPARE(p->EndDay, QStringLiteral("30"));
    QCOMPARE(p->Gross, 100);
    QCOMPARE(p->TaxWithheld, 20);
    QCOMPARE(p->RESC, 7);
    QCOMPARE(p->OriginalAmended, QStringLiteral("O"));
    QVERIFY(p->IncomeType.isEmpty() && p->EtpPaymentType.isEmpty() && p->FbtExempt.isEmpty() &&
            p->Checked.isEmpty());
}

void TestImportPayees::busIdentifierFollowsPaymentType_data()
{
    QTest::addColumn<QByteArray>("paymentType");
    QTest::addColumn<QString>("tfn");
    QTest::addColumn<QString>("abn");
    QTest::newRow("voluntary") << QByteArray("Voluntary Agreement") << "000000000"
                               << "53004085616";
    QTest::newRow("voluntary upper") << QByteArray("VOLUNTARY AGREEMENT") << "000000000"
                                     << "53004085616";
    QTest::newRow("voluntary tidied") << QByteArray(" Voluntary  Agreement ") << "000000000"
                                      << "53004085616";
    QTest::newRow("other spelling") << QByteArray("voluntary agreement") << "53004085616"
                                    << "00000000000";
    QTest::newRow("attributed") << QByteArray("PS Attributed Income") << "53004085616"
                                << "00000000000";
}

void TestImportPayees::busIdentifierFollowsPaymentType()
{
    QFETCH(QByteArray, paymentType);
    QFETCH(QString, tfn);
    QFETCH(QString, abn);
    ScriptedDialogs dialogs;
    dialogs.chooseFile(
        write(importFile({payeeLine(27, {{1, "1"}, {4, paymentType}, {5, "53 004 085 616"}})})));
    Report report = reportFor(2018);
    QCOMPARE(ImportPayees(report, PayeeFileType::BUS, dialogs).imported, 1);
    QCOMPARE(report.Payees.find(1)->TFN, tfn);
    QCOMPARE(report.Payees.find(1)->ABN, abn);
}

void TestImportPayees::amounts_data()
{
    QTest::addColumn<QByteArray>("gross");
    QTest::addColumn<int>("stored");
    QTest::newRow("plain") << QByteArray("1000") << 1000;
    QTest::newRow("leading blanks") << QByteArray("  1000") << 1000;
    QTest::newRow("negative") << QByteArray("-5") << -5;
    QTest::newRow("plus sign") << QByteArray("+5") << 5;
    QTest::newRow("empty") << QByteArray("") << 0;
    QTest::newRow("thousands comma") << QByteArray("1,000") << 999999;
    QTest::newRow("cents") << QByteArray("1000.00") << 999999;
    QTest::newRow("trailing blank") << QByteArray("1000 ") << 999999;
    QTest::newRow("currency sign") << QByteArray("$1000") << 999999;
    QTest::newRow("blanks only") << QByteArray("  ") << 999999;
    QTest::newRow("the marker itself") << QByteArray("999999") << 999999;
    QTest::newRow("beyond 32 bits") << QByteArray("99999999999") << 2147483647;
}

void TestImportPayees::amounts()
{
    QFETCH(QByteArray, gross);
    QFETCH(int, stored);
    for (PayeeFileType type : {PayeeFileType::INB, PayeeFileType::BUS}) {
        const int count = type == PayeeFileType::INB ? 52 : 27;
        const int grossColumn = 24;
        ScriptedDialogs dialogs;
        dialogs.chooseFile(write(importFile({payeeLine(count, {{1, "5"}, {grossColumn, gross}})})));
        Report report = reportFor(2018);
        const ImportResult result = ImportPayees(report, type, dialogs);
        QCOMPARE(report.Payees.find(5)->Gross, stored);
        QStringList want{closing(1)};
        if (stored == 999999)
            want.prepend(takeCare(5, type));
        QCOMPARE(dialogs.messages(), want);
        QCOMPARE(result.flaggedPayees, stored == 999999 ? 1 : 0);
    }
}

void TestImportPayees::fbtExemptByYear_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("stored");
    QTest::newRow("2016 Y") << 2016 << QByteArray("Y") << " ";
    QTest::newRow("2017 Y") << 2017 << QByteArray("Y") << "Y";
    QTest::newRow("2017 lower") << 2017 << QByteArray("n") << "N";
    QTest::newRow("2017 empty") << 2017 << QByteArray("") << " ";
    QTest::newRow("2017 not trimmed") << 2017 << QByteArray(" y ") << " Y ";
    QTest::newRow("2012") << 2012 << QByteArray("N") << " ";
}

void TestImportPayees::fbtExemptByYear()
{
    QFETCH(int, year);
    QFETCH(QByteArray, field);
    QFETCH(QString, stored);
    ScriptedDialogs dialogs;
    dialogs.chooseFile(write(importFile({inbLine("1", {{52, field}})})));
    Report report = reportFor(year);
    ImportPayees(report, PayeeFileType::INB, dialogs);
    QCOMPARE(report.Payees.find(1)->FbtExempt, stored);
}

void TestImportPayees::incomeTypeLetters_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("stored");
    QTest::newRow("s") << QByteArray("s") << "Salary or Wages";
    QTest::newRow("P") << QByteArray("P") << "Non-Super Pension or Annuity";
    QTest::newRow(" h ") << QByteArray(" h ") << "Working Holiday Maker";
    QTest::newRow("X stays") << QByteArray("X") << "X";
    QTest::newRow("word upper-cased") << QByteArray("salary") << "SALARY";
    QTest::newRow("empty") << QByteArray("") << "";
}

void TestImportPayees::incomeTypeLetters()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, stored);
    ScriptedDialogs dialogs;
    dialogs.chooseFile(write(importFile({inbLine("1", {{4, field}})})));
    Report report = reportFor(2018);
    ImportPayees(report, PayeeFileType::INB, dialogs);
    QCOMPARE(report.Payees.find(1)->IncomeType, stored);
}

void TestImportPayees::fileLevelRefusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("message");
    const QString inb = QStringLiteral("This file cannot be imported as number of fields per line is not 52. "
                                       "\n\nSee Help for more information.");
    QTest::newRow("19 lines only") << importFile({}) << int(PayeeFileType::INB) << inb;
    QTest::newRow("empty file") << QByteArray() << int(PayeeFileType::INB) << inb;
    QTest::newRow("line 20 of 51 fields")
        << importFile({payeeLine(51, {{1, "1"}})}) << int(PayeeFileType::INB) << inb;
    QTest::newRow("line 20 empty, line 21 good")
        << importFile({"", inbLine("1")}) << int(PayeeFileType::INB) << inb;
    QTest::newRow("INB file as ETP")
        << importFile({inbLine("1")}) << int(PayeeFileType::ETP)
        << QStringLiteral(
               "This file cannot be imported as number of fields per line is not 24. \n\nSee Help for "
               "more information.");
    QTest::newRow("INB file as BUS")
        << importFile({inbLine("1")}) << int(PayeeFileType::BUS)
        << QStringLiteral(
               "This file cannot be imported as number of fields per line is not 27. \n\nSee Help for "
               "more information.");
}

void TestImportPayees::fileLevelRefusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, type);
    QFETCH(QString, message);
    ScriptedDialogs dialogs;
    dialogs.chooseFile(write(bytes));
    Report report = reportFor(2018);
    report.storePayee(stored(1, "INB", "Keep"));
    const Report before = report;
    const ImportResult result = ImportPayees(report, PayeeFileType(type), dialogs);
    QCOMPARE(result.outcome, Outcome::Refused);
    QCOMPARE(dialogs.messages(), QStringList{message});
    QCOMPARE(report.Payees, before.Payees);
    QCOMPARE(report.HighestPayeeID(), 1);
}

void TestImportPayees::blankAndShortLines()
{
    // An empty line is rejected with an empty ID; 51 TABs and CR LF make 52 empty fields, a
    // payee with ID 0; the same 51 TABs with LF alone make 51 fields and are rejected.
    QByteArray bytes = importFile({inbLine("1"), "", QByteArray(51, '\t'), payeeLine(51, {{1, "\"9\""}})});
    bytes += QByteArray(51, '\t') + "\n";
    bytes += inbLine("2", {{52, "N"}}) + "\n";
    ScriptedDialogs dialogs;
    dialogs.chooseFile(write(bytes));
    Report report = reportFor(2018);
    const ImportResult result = ImportPayees(report, PayeeFileType::INB, dialogs);
    QCOMPARE(dialogs.messages(), (QStringList{rejected(""), rejected("9"), rejected(""), closing(3)}));
    QCOMPARE(result.imported, 3);
    QCOMPARE(result.rejectedLines, 3);
    QCOMPARE(report.Payees.count(), 3);
    const Payee *blank = report.Payees.find(0);
    QVERIFY(blank);
    QCOMPARE(blank->Surname, QString());
    QCOMPARE(blank->Gross, 0);
    QCOMPARE(blank->FbtExempt, QStringLiteral(" "));
    QVERIFY(report.Payees.find(2));
}

void TestImportPayees::duplicatePayeeIDs()
{
    Report report = reportFor(2018);
    report.storePayee(stored(7, "INB", "Old7"));
    report.storePayee(stored(12, "INB", "Old12"));
    ScriptedDialogs dialogs;
    dialogs.chooseFile(write(importFile(
        {inbLine("7", {{6, "A"}}), inbLine("7", {{6, "B"}, {24, "x"}}), inbLine("3", {{6, "C"}})})));
    ImportPayees(report, PayeeFileType::INB, dialogs);
    QCOMPARE(dialogs.messages(), (QStringList{takeCare(14, PayeeFileType::INB), closing(3)}));
    QCOMPARE(report.Payees.find(7)->Surname, QStringLiteral("Old7"));
    QCOMPARE(report.Payees.find(13)->Surname, QStringLiteral("A"));
    QCOMPARE(report.Payees.find(14)->Surname, QStringLiteral("B"));
    QCOMPARE(report.Payees.find(3)->Surname, QStringLiteral("C"));
    QCOMPARE(report.HighestPayeeID(), 14);
}

void TestImportPayees::cancelledHalfwayAddsNothing()
{
    // Stops the import when it reports its third line.
    struct StopAtThirdLine : Progress
    {
        int lines = 0;
        bool advance(qint64 done, qint64 total) override
        {
            Q_ASSERT(done <= total);
            return ++lines < 3;
        }
    };
    Report report = reportFor(2018);
    report.storePayee(stored(7, "INB", "Old7"));
    report.storePayee(stored(12, "INB", "Old12"));
    const PayeeMap before = report.Payees;
    ScriptedDialogs dialogs;
    dialogs.chooseFile(write(importFile({inbLine("7", {{6, "A"}}), inbLine("20", {{6, "B"}}),
                                         inbLine("21", {{6, "C"}}), inbLine("22", {{6, "D"}})})));
    StopAtThirdLine progress;
    const ImportResult result = ImportPayees(report, PayeeFileType::INB, dialogs, &progress);
    QCOMPARE(progress.lines, 3);
    QCOMPARE(result.outcome, Outcome::Cancelled);
    QCOMPARE(result.imported, 0);
    QVERIFY(report.Payees == before);
    QCOMPARE(report.HighestPayeeID(), 12);
    QVERIFY(dialogs.messages().isEmpty());
}

void TestImportPayees::staleHighestPayeeIDNeverReplacesAPayee()
{
    // A Report whose HighestPayeeID is below its largest Payee ID (a file edited elsewhere):
    // the repeated ID goes above both.
    Report report = reportFor(2018);
    report.Payees.store(stored(5, "INB", "Five"));
    report.Payees.store(stored(20, "INB", "Twenty"));
    report.HighestPayeeID() = 10;
    ScriptedDialogs dialogs;
    dialogs.chooseFile(write(importFile({inbLine("5", {{6, "New"}})})));
    ImportPayees(report, PayeeFileType::INB, dialogs);
    QCOMPARE(report.Payees.find(5)->Surname, QStringLiteral("Five"));
    QCOMPARE(report.Payees.find(20)->Surname, QStringLiteral("Twenty"));
    QCOMPARE(report.Payees.find(21)->Surname, QStringLiteral("New"));
    QCOMPARE(report.HighestPayeeID(), 21);
}

void TestImportPayees::noFreePayeeIDRejectsTheLine()
{
    Report report = reportFor(2018);
    report.storePayee(stored(999999998, "INB", "Last"));
    ScriptedDialogs dialogs;
    dialogs.chooseFile(write(importFile({inbLine("999999998", {{6, "A"}}), inbLine("999999998", {{6, "B"}}),
                                         inbLine("2147483647", {{6, "C"}}),
                                         inbLine("99999999999", {{6, "D"}}), inbLine("4", {{6, "E"}})})));
    const ImportResult result = ImportPayees(report, PayeeFileType::INB, dialogs);
    // The first repeat takes the last nine-digit ID; the second finds none left. An ID beyond
    // nine digits is kept as read when it is free, and its repeat is rejected rather than
    // wrapping round.
    QCOMPARE(dialogs.messages(), (QStringList{rejected("999999998"), rejected("99999999999"), closing(3)}));
    QCOMPARE(result.rejectedLines, 2);
    QCOMPARE(report.Payees.find(999999999)->Surname, QStringLiteral("A"));
    QCOMPARE(report.Payees.find(2147483647)->Surname, QStringLiteral("C"));
    QCOMPARE(report.Payees.find(4)->Surname, QStringLiteral("E"));
    QCOMPARE(report.Payees.count(), 4);
    QCOMPARE(report.HighestPayeeID(), 2147483647);
}

void TestImportPayees::unreadablePayeeID()
{
    Report report = reportFor(2018);
    ScriptedDialogs dialogs;
    dialogs.chooseFile(write(importFile({inbLine("abc", {{6, "A"}}), inbLine("12x", {{6, "B"}})})));
    ImportPayees(report, PayeeFileType::INB, dialogs);
    QCOMPARE(report.Payees.find(1000000)->Surname, QStringLiteral("A"));
    QCOMPARE(report.Payees.find(1000001)->Surname, QStringLiteral("B"));
    // The Payee ID is not one of the counted amounts.
    QCOMPARE(dialogs.messages(), QStringList{closing(2)});
}

void TestImportPayees::cancelAndUnreadableFile()
{
    Report report = reportFor(2018);
    ScriptedDialogs cancelled;
    cancelled.chooseFile(QString());
    QCOMPARE(ImportPayees(report, PayeeFileType::INB, cancelled).outcome, Outcome::Cancelled);
    QVERIFY(cancelled.messages().isEmpty());
    QVERIFY(report.SourcePath().isEmpty());

    ScriptedDialogs missing;
    const QString path = dir->filePath(QStringLiteral("none.txt"));
    missing.chooseFile(path);
    QCOMPARE(ImportPayees(report, PayeeFileType::INB, missing).outcome, Outcome::Failed);
    QCOMPARE(missing.messages(), QStringList{QStringLiteral("ERROR: Cannot open file")});
    QCOMPARE(report.SourcePath(), path);
    QVERIFY(report.Payees.isEmpty());

    ScriptedDialogs folder;
    folder.chooseFile(dir->path());
    QCOMPARE(ImportPayees(report, PayeeFileType::INB, folder).outcome, Outcome::Failed);
    QCOMPARE(folder.messages(), QStringList{dir->path() + QStringLiteral(" is a folder, not a file.")});
}

void TestImportPayees::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("surname");
    QTest::newRow("Windows-1252") << importFile({inbLine("1", {{6, "Caf\xe9 \x80\x96\x93"}})})
                                  << QStringLiteral("Caf\u00e9 \u20ac\u2013\u201c");
    QTest::newRow("UTF-8 with byte order mark")
        << QByteArray("\xEF\xBB\xBF") + importFile({inbLine("1", {{6, "Caf\xc3\xa9 \xe2\x82\xac"}})})
        << QStringLiteral("Caf\u00e9 \u20ac");
    // With LF alone a line must not end in an empty field: its last TAB would end the line.
    QTest::newRow("LF line ends") << importFile({inbLine("1", {{6, "Lf"}, {52, "N"}})}, "\n")
                                  << QStringLiteral("Lf");
    QTest::newRow("no line end after the last line")
        << importFile({inbLine("1", {{6, "Last"}, {52, "N"}})}).chopped(2) << QStringLiteral("Last");
}

void TestImportPayees::encodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, surname);
    ScriptedDialogs dialogs;
    dialogs.chooseFile(write(bytes));
    Report report = reportFor(2018);
    QCOMPARE(ImportPayees(report, PayeeFileType::INB, dialogs).imported, 1);
    QCOMPARE(report.Payees.find(1)->Surname, surname);
}

void TestImportPayees::rejectedLineQuotesItsFirstFieldShort_data()
{
    QTest::addColumn<QByteArray>("bom");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("40 characters whole") << QByteArray() << QByteArray(40, 'x') << QString(40, u'x');
    QTest::newRow("41 cut to 40") << QByteArray() << QByteArray(40, 'x') + "y"
                                  << QString(40, u'x') + QStringLiteral("...");
    QTest::newRow("Windows-1252 counted as characters") << QByteArray() << QByteArray(39, 'x') + "\x80\x80"
                                                        << QString(39, u'x') + QStringLiteral("\u20ac...");
    QTest::newRow("UTF-8 beyond the BMP not cut in half")
        << QByteArray("\xEF\xBB\xBF") << QByteArray(39, 'x') + "\xF0\x9F\x98\x80y"
        << QString(39, u'x') + QStringLiteral("...");
}

void TestImportPayees::rejectedLineQuotesItsFirstFieldShort()
{
    QFETCH(QByteArray, bom);
    QFETCH(QByteArray, first);
    QFETCH(QString, quoted);
    ScriptedDialogs dialogs;
    dialogs.chooseFile(write(bom + importFile({inbLine("1"), first + "\tshort line"})));
    Report report = reportFor(2018);
    ImportPayees(report, PayeeFileType::INB, dialogs);
    QCOMPARE(dialogs.messages(), (QStringList{rejected(quoted), closing(1)}));
}

void TestImportPayees::hugeLineCostsLittleMemory()
{
    // A line of 8 MiB of text and 8 Mi TABs: refused without splitting it into fields or
    // quoting it whole, so memory stays near the decoded file itself (two bytes a character).
    constexpr qsizetype half = 8 * 1024 * 1024;
    QByteArray bytes = importFile({inbLine("1")});
    bytes += QByteArray(half, 'x') + QByteArray(half, '\t') + "\r\n";
    const qsizetype fileSize = bytes.size();
    ScriptedDialogs dialogs;
    Report report = reportFor(2018);
    const qint64 growth =
        peakGrowth([&] { importPayeeBytes(report, PayeeFileType::INB, std::move(bytes), dialogs); });
    if (growth < 0)
        QSKIP("the peak of resident memory cannot be reset here");
    QVERIFY2(growth < 4 * fileSize, qPrintable(QStringLiteral("peak rose by %1 MiB for a file of %2 MiB")
                                                   .arg(growth >> 20)
                                                   .arg(fileSize >> 20)));
    QCOMPARE(dialogs.messages(),
             (QStringList{rejected(QString(40, u'x') + QStringLiteral("...")), closing(1)}));
}

void TestImportPayees::quotedFieldOverLineBreaks()
{
    // A quoted field may run over a line break when the joined lines make one complete line;
    // an unclosed quote costs only its own line.
    const QByteArray multi = inbLine("1", {{12, "\"1 Main St\r\nLevel 2\""}, {13, "x"}});
    const QByteArray stray = inbLine("2", {{6, "\"Stray"}});
    const QByteArray after = inbLine("3", {{6, "After"}});
    ScriptedDialogs dialogs;
    dialogs.chooseFile(write(importFile({multi, stray, after})));
    Report report = reportFor(2018);
    ImportPayees(report, PayeeFileType::INB, dialogs);
    QCOMPARE(dialogs.messages(), (QStringList{rejected("2"), closing(2)}));
    QCOMPARE(report.Payees.find(1)->AddressLine1, QStringLiteral("1 Main St\r\nLevel 2"));
    QCOMPARE(report.Payees.find(1)->AddressLine2, QStringLiteral("x"));
    QCOMPARE(report.Payees.find(3)->Surname, QStringLiteral("After"));
}

TALLYFEN_TEST_MAIN(TestImportPayees)
