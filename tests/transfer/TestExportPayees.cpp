#include "TestExportPayees.h"

#include "model/Report.h"
#include "support/ScriptedDialogs.h"
#include "support/Unprivileged.h"
#include "transfer/ExportPayees.h"
#include "transfer/ImportPayees.h"

#include "support/TestMain.h"
#include <QFile>
#include <QTest>

using namespace tallyfen;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Report reportFor(int year)
{
    Report report;
    report.ReportYear = QString::number(year);
    report.ReportYearNumber = year;
    return report;
}

Payee payee(int id, const QString &type)
{
    Payee p;
    p.PayeeID = id;
    p.PayeeType = type;
    p.DataSource = QStringLiteral("Tab Delimited Import");
    return p;
}

// Payees as an import would leave them, so that a round trip must give them back unchanged:
// texts tidied, upper-cased where the import upper-cases, and texts that need quoting.
QList<Payee> importablePayees(PayeeFileType type)
{
    QList<Payee> payees;
    for (int id : {3, 8, 40}) {
        Payee p = payee(id, payeeTypeCode(type));
        p.PayrollNo = QStringLiteral("E%1").arg(id);
        p.TFN = QStringLiteral("12345678%1").arg(id % 10);
        p.Surname = id == 3 ? QStringLiteral("O\tBrien") : QStringLiteral("Smith, \"Jo\"");
        p.FirstName = QStringLiteral("\"Quoted\" first");
        p.SecondName = QStringLiteral("Line\r\nbreak");
        p.DobDay = QStringLiteral("01");
        p.DobMonth = QStringLiteral("02");
        p.DobYear = QStringLiteral("1980");
        p.AddressLine1 = QStringLiteral("1 Main St\nRear");
        p.AddressLine2 = QStringLiteral("Caf\u00e9 \u20ac");
        p.Suburb = QStringLiteral("SYDNEY");
        p.Postcode = 800 + id;
        p.State = QStringLiteral("NSW");
        p.Country = QStringLiteral("AUSTRALIA");
        p.OriginalAmended = QStringLiteral("O");
        p.TaxWithheld = -id;
        switch (type) {
        case PayeeFileType::INB:
            p.IncomeType =
                id == 3 ? QStringLiteral("Working Holiday Maker") : QStringLiteral("Salary or Wages");
            p.StartDay = QStringLiteral("01");
            p.EndYear = QStringLiteral("2018");
            p.Gross = 50000 + id;
            p.CDEP = 1;
            p.LumpSumA = 2;
            p.LumpSumAType = QStringLiteral("R");
            p.LumpSumB = 3;
            p.LumpSumD = 4;
            p.LumpSumE = 5;
            p.AccruedYearMinus2 = 6;
            p.AccruedYearMinus3 = 7;
            p.AccruedBeforeYearMinus3 = 8;
            p.TotalAllowances = 9;
            p.Allowance1Name = QStringLiteral("Car");
            p.Allowance1Amount = 10;
            p.Allowance4Name = QStringLiteral("Tools");
            p.Allowance4Amount = 11;
            p.RFBT = 12;
            p.RESC = 13;
            p.ExemptForeignIncome = 14;
            p.WorkplaceGiving = 15;
            p.AnnuityDeductible = 16;
            p.UnionFeesAmount = 17;
            p.UnionFeesName = QStringLiteral("Union");
            p.FbtExempt = id == 8 ? QStringLiteral(" ") : QStringLiteral("Y");
            break;
        case PayeeFileType::ETP:
            p.EtpPaymentType = QStringLiteral("R");
            p.PaymentDay = QStringLiteral("15");
            p.PaymentMonth = QStringLiteral("01");
            p.PaymentYear = QStringLiteral("2018");
            p.EtpTaxableComponent = 900;
            p.EtpTaxFreeComponent = 0;
            break;
        case PayeeFileType::BUS:
            p.BusPaymentType =
                id == 8 ? QStringLiteral("Voluntary Agreement") : QStringLiteral("Labour Hire");
            if (id == 8) {
                p.TFN = QStringLiteral("000000000");
                p.ABN = QStringLiteral("53004085616");
            } else {
                p.ABN = QStringLiteral("00000000000");
            }
            p.StartMonth = QStringLiteral("07");
            p.EndDay = QStringLiteral("30");
            p.Gross = 700;
            p.RESC = 70;
            break;
        }
        payees.append(p);
    }
    return payees;
}

} // namespace

void TestExportPayees::init()
{
    dir = std::make_unique<QTemporaryDir>();
}

void TestExportPayees::inbFileLayout()
{
    Report report = reportFor(2018);
    Payee first = payee(9, "INB");
    first.Surname = QStringLiteral("Zed");
    first.Gross = 1200;
    report.storePayee(first);
    report.storePayee(payee(2, "INB"));
    report.storePayee(payee(5, "ETP"));
    const QString path = dir->filePath(QStringLiteral("INBExport.txt"));
    ScriptedDialogs dialogs;
    dialogs.chooseFile(path);
    QCOMPARE(ExportPayees(report, PayeeFileType::INB, QStringLiteral("/start"), dialogs).outcome,
             Outcome::Done);
    QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("Saved.")});
    const FileBox &box = dialogs.shown.first().box;
    QCOMPARE(dialogs.shown.first().kind, ScriptedDialogs::Shown::SaveFile);
    QCOMPARE(box.proposedName, QStringLiteral("INBExport"));
    QCOMPARE(box.filter, QStringLiteral("EMPDUPE Export Files (*.txt)|*.txt|All Files (*.*)|*.*||"));
    QCOMPARE(box.startFolder, QStringLiteral("/start"));
    QVERIFY(box.overwritePrompt);

    const QByteArray bytes = readAll(path);
    QVERIFY(bytes.endsWith("\r\n"));
    const QList<QByteArray> lines = bytes.chopped(2).split('\n');
    QCOMPARE(lines.size(), 21);
    for (const QByteArray &line : lines)
        QVERIFY(line.endsWith('\r') || &line == &lines.last());
    QCOMPARE(lines[0], QByteArray("INB Payee Export - Designed to mirror the Import Template fields\r"));
    QCOMPARE(
        lines[1],
        QByteArray(
            "Modify as necessary and paste Payee data only into INB Import Template starting from row 20\r"));
    for (int i = 2; i < 14; ++i)
        QCOMPARE(lines[i], QByteArray("\r"));
    QByteArray numbers;
    for (int i = 1; i <= 52; ++i)
        numbers += QByteArray::number(i) + (i < 52 ? "\t" : "\r");
    QCOMPARE(lines[14], numbers);
    QCOMPARE(lines[15], QByteArray("\r"));
    QCOMPARE(lines[16].split('\t').size(), 52);
    QCOMPARE(lines[17], QByteArray("\r"));
    QCOMPARE(lines[18], QByteArray("\r"));
    // Ascending Payee ID; the ETP payee is passed over.
    QVERIFY(lines[19].startsWith("2\t\tINB\tS\t"));
    QCOMPARE(lines[19].split('\t').size(), 52);
    QCOMPARE(lines[20], QByteArray("9\t\tINB\tS\t\tZed") + QByteArray("\t").repeated(9) + "0" +
                            QByteArray("\t").repeated(9) + "1200" + QByteArray("\t0").repeated(3) + "\t" +
                            QByteArray("\t0").repeated(7) + QByteArray("\t\t0").repeated(4) +
                            QByteArray("\t0").repeated(6) + "\t\t\t");
}

void TestExportPayees::headings_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("headings");
    QTest::newRow("INB")
        << int(PayeeFileType::INB)
        << "Payee ID|Payroll No|Payee Type|Income Type|TFN|Surname|First Name|Sec Name|DoB Day "
           "No.|DoB Month No.|DoB Year No.|Add Line 1|Add Line2|Suburb/City|PCode|State|Country|"
           "StartDate Day No.|StartDate Month No.|StartDate Year No.|EndDate Day No.|EndDate Month "
           "No.|EndDate Year No.|Gross|CDEP|Tax|Lump Sum A|Lump Sum A Type|Lump Sum B|Lump Sum D|"
           "Lump Sum E|Accrued in Yr minus 2|Accrued in Yr minus 3|Accrued pre Yr minus 3|Total "
           "Allowances|Allowance 1 Name|Allowance 1 Amt|Allowance 2 Name|Allowance 2 Amt|"
           "Allowance 3 Name|Allowance 3 Amt|Allowance 4 Name|Allowance 4 Amt|RFBT|RESC|Exempt "
           "Foreign|Giving|Annuity|Union_Prof Amt|Union_Prof Name|Original_Amended|FBT_Exempt";
    QTest::newRow("ETP")
        << int(PayeeFileType::ETP)
        << "Payee ID|Payroll No|Payee Type|Payment Type|TFN|Surname|First Name|Sec Name|DoB Day "
           "No.|DoB Month No.|DoB Year No.|Add Line 1|Add Line2|Suburb/City|PCode|State|Country|"
           "Payment Date Day No.|Payment Date Month No.|Payment Date Year No.|Taxable Component|"
           "TaxFree Component|Tax|Original_Amended";
    QTest::newRow("BUS")
        << int(PayeeFileType::BUS)
        << "Payee ID|Payroll No|Payee Type|Payment Type|TFN/ABN|Surname|First Name|Sec Name|DoB "
           "Day No.|DoB Month No.|DoB Year No.|Add Line 1|Add Line2|Suburb/City|PCode|State|"
           "Country|StartDate Day No.|StartDate Month No.|StartDate Year No.|EndDate Day No.|"
           "EndDate Month No.|EndDate Year No.|Gross|Tax|RESC|Original_Amended";
}

void TestExportPayees::headings()
{
    QFETCH(int, type);
    QFETCH(QString, headings);
    Report report = reportFor(2018);
    report.storePayee(payee(1, payeeTypeCode(PayeeFileType(type))));
    const QStringList lines = payeeExportText(report, PayeeFileType(type)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines[0], payeeTypeCode(PayeeFileType(type)) +
                           QStringLiteral(" Payee Export - Designed to mirror the Import Template fields"));
    QCOMPARE(lines[16], QString(headings).replace(u'|', u'\t'));
    QCOMPARE(lines[19].split(u'\t').size(), headings.count(u'|') + 1);
}

void TestExportPayees::valueRules()
{
    Report report = reportFor(2018);
    const QStringList incomeTypes{"Working Holiday Maker", "", "X", "Non-Super Pension or Annuity",
                                  "Salary or Wages"};
    for (int i = 0; i < incomeTypes.size(); ++i) {
        Payee p = payee(i + 1, "INB");
        p.IncomeType = incomeTypes[i];
        p.Gross = i == 0 ? -250 : 0;
        report.storePayee(p);
    }
    const QStringList inb = payeeExportText(report, PayeeFileType::INB).split(QStringLiteral("\r\n"));
    QStringList letters;
    for (int i = 19; i < 24; ++i)
        letters.append(inb[i].section(u'\t', 3, 3));
    QCOMPARE(letters, (QStringList{"H", "S", "S", "P", "S"}));
    QCOMPARE(inb[19].section(u'\t', 23, 23), QStringLiteral("-250"));
    QCOMPARE(inb[20].section(u'\t', 23, 23), QStringLiteral("0"));

    const QStringList paymentTypes{"Voluntary Agreement", "VOLUNTARY AGREEMENT", "voluntary agreement",
                                   "Labour Hire"};
    for (int i = 0; i < paymentTypes.size(); ++i) {
        Payee p = payee(10 + i, "BUS");
        p.BusPaymentType = paymentTypes[i];
        p.TFN = QStringLiteral("tfn");
        p.ABN = QStringLiteral("abn");
        report.storePayee(p);
    }
    const QStringList bus = payeeExportText(report, PayeeFileType::BUS).split(QStringLiteral("\r\n"));
    QStringList identifiers;
    for (int i = 19; i < 23; ++i)
        identifiers.append(bus[i].section(u'\t', 4, 4));
    QCOMPARE(identifiers, (QStringList{"abn", "abn", "tfn", "tfn"}));
}

void TestExportPayees::noPayeesOfTheType()
{
    Report report = reportFor(2018);
    report.storePayee(payee(1, "ETP"));
    ScriptedDialogs dialogs;
    QCOMPARE(ExportPayees(report, PayeeFileType::INB, dir->path(), dialogs).outcome, Outcome::Refused);
    QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("There are no Payees to Export.")});
    QCOMPARE(dialogs.shown.size(), 1);

    ScriptedDialogs cancelled;
    cancelled.chooseFile(QString());
    QCOMPARE(ExportPayees(report, PayeeFileType::ETP, dir->path(), cancelled).outcome, Outcome::Cancelled);
    QVERIFY(cancelled.messages().isEmpty());
    QVERIFY(QDir(dir->path()).isEmpty());
}

void TestExportPayees::fileNames_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "out"
                                  << "out.txt";
    QTest::newRow("txt") << "out.txt"
                         << "out.txt";
    QTest::newRow("other extension") << "out.csv"
                                     << "out.csv";
}

void TestExportPayees::fileNames()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    Report report = reportFor(2018);
    report.storePayee(payee(1, "ETP"));
    ScriptedDialogs dialogs;
    dialogs.chooseFile(dir->filePath(chosen));
    QCOMPARE(ExportPayees(report, PayeeFileType::ETP, dir->path(), dialogs).outcome, Outcome::Done);
    QVERIFY(readAll(dir->filePath(written)).startsWith("ETP Payee Export"));
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{written});
}

void TestExportPayees::unwritableTargets()
{
    Report report = reportFor(2018);
    report.storePayee(payee(1, "BUS"));
    ScriptedDialogs dialogs;
    dialogs.chooseFile(dir->filePath(QStringLiteral("missing/BUSExport.txt")));
    QCOMPARE(ExportPayees(report, PayeeFileType::BUS, dir->path(), dialogs).outcome, Outcome::Failed);
    QCOMPARE(dialogs.messages(),
             QStringList{QStringLiteral(
                 "An unknown error has occurred during \nthe file save process - Ref #2005a.")});
}

void TestExportPayees::readOnlyFolder()
{
    if (const int rerun = rerunUnprivileged(this, "readOnlyFolder"); rerun >= 0) {
        QCOMPARE(rerun, 0);
        return;
    }
    Report report = reportFor(2018);
    report.storePayee(payee(1, "BUS"));
    ScriptedDialogs dialogs;
    const QString path = tallyfen::readOnlyFolder() + QStringLiteral("/BUSExport.txt");
    dialogs.chooseFile(path);
    QCOMPARE(ExportPayees(report, PayeeFileType::BUS, tallyfen::readOnlyFolder(), dialogs).outcome,
             Outcome::Failed);
    QCOMPARE(dialogs.messages(),
             QStringList{QStringLiteral("Sorry1 - you do not seem to have write access to this "
                                        "\nfolder, please try a different location.")});
    QVERIFY(!QFile::exists(path));
}

// The file stays Windows-1252; payees whose names it cannot hold are named once, the first ten by
// Payee ID and the rest counted.
void TestExportPayees::replacedCharactersAreNamedOnce()
{
    Report report = reportFor(2018);
    for (qint32 id = 1; id <= 13; ++id) {
        Payee p = payee(id, "INB");
        p.Surname = id == 7  ? QStringLiteral("Caf\u00e9 \u20ac")
                    : id % 2 ? QStringLiteral("Nguy\u1ec5n")
                             : QStringLiteral("\u738b");
        report.storePayee(p);
    }
    report.storePayee(payee(14, "ETP"));
    ScriptedDialogs dialogs;
    dialogs.chooseFile(dir->filePath(QStringLiteral("inb.txt")));
    const ExportResult result = ExportPayees(report, PayeeFileType::INB, dir->path(), dialogs);
    QCOMPARE(result.outcome, Outcome::Done);
    QCOMPARE(result.replacedPayees, 12);
    QCOMPARE(
        dialogs.messages(),
        (QStringList{QStringLiteral("Saved."),
                     QStringLiteral("The export file cannot hold some characters of 12 payee(s); they were "
                                    "replaced.\n\nPayee IDs: 1, 2, 3, 4, 5, 6, 8, 9, 10, 11 and 2 "
                                    "more.\n\nCorrect these payees after the file is imported again.")}));
    QVERIFY(readAll(dir->filePath(QStringLiteral("inb.txt"))).contains("\tNguy"));
}

void TestExportPayees::exportedFileImportsAgain_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("INB") << int(PayeeFileType::INB);
    QTest::newRow("ETP") << int(PayeeFileType::ETP);
    QTest::newRow("BUS") << int(PayeeFileType::BUS);
}

void TestExportPayees::exportedFileImportsAgain()
{
    QFETCH(int, type);
    const PayeeFileType fileType = PayeeFileType(type);
    Report report = reportFor(2018);
    const QList<Payee> payees = importablePayees(fileType);
    for (const Payee &p : payees)
        report.storePayee(p);
    const QString path = dir->filePath(QStringLiteral("export.txt"));
    ScriptedDialogs exporting;
    exporting.chooseFile(path);
    QCOMPARE(ExportPayees(report, fileType, dir->path(), exporting).outcome, Outcome::Done);
    QVERIFY(readAll(path).contains("Caf\xe9 \x80"));

    // Into an empty Report every payee comes back as it was.
    Report fresh = reportFor(2018);
    ScriptedDialogs importing;
    importing.chooseFile(path);
    const ImportResult result = ImportPayees(fresh, fileType, importing);
    QCOMPARE(result.imported, 3);
    QCOMPARE(result.rejectedLines, 0);
    QCOMPARE(importing.messages().size(), 1);
    QCOMPARE(fresh.Payees, report.Payees);

    // Into the same Report they come back under new Payee IDs.
    ScriptedDialogs again;
    again.chooseFile(path);
    QCOMPARE(ImportPayees(report, fileType, again).imported, 3);
    QCOMPARE(report.Payees.count(), 6);
    for (int i = 0; i < 3; ++i) {
        Payee copy = *report.Payees.find(41 + i);
        copy.PayeeID = payees[i].PayeeID;
        QCOMPARE(copy, payees[i]);
    }
}

TALLYFEN_TEST_MAIN(TestExportPayees)
