#include "empdupe/EmpdupeSummary.h"
#include "empdupe/GenerateEmpdupe.h"
#include "empdupe/LoadEmpdupeFile.h"
#include "model/PayerItems.h"
#include "model/Report.h"
#include "support/ScriptedDialogs.h"

#include "support/TestMain.h"
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace tallyfen;

namespace {

const QString notValid =
    QStringLiteral("This does not appear to be a valid EMPDUPE file.\n\r\n\rTallyfen will not "
                   "be able to load this file.\n\r\n\rConsult Help regarding invalid EMPDUPE "
                   "files.");
const QString invalid = QStringLiteral(
    "There is a problem with this EMPDUPE file - Tallyfen will not be able to load this file.\n\r\n\rTry "
    "removing "
    "CR's and LF's - see Tools menu item.\r\n\r\nConsult Help regarding invalid EMPDUPE files.");
const QString priorTo2012 = QStringLiteral(
    "This EMPDUPE file is for a year prior to 2012.\n\r\n\rTallyfen will not be able to load this file.");
const QString note2012 =
    QStringLiteral("Note: This Version supports the 2012 year for INB type payment summaries only.");
const QString extracted =
    QStringLiteral("All available data has been extracted from this EMPDUPE file.\n\r\n\rYou will now need "
                   "to select a Payer, a "
                   "Supplier as well as Update all Payees.\n\r\n\rSee Help for more information.");

QString takeCare(int id, bool etp)
{
    return QStringLiteral("Take care with Payee ID '%1").arg(id) +
           (etp ? QStringLiteral(
                      "'. One or more numerical fields where changed to 999999 as the loaded data was "
                      "invalid.")
                : QStringLiteral(
                      "'. One or more numerical \nfields where changed to 999999 as the loaded data was "
                      "invalid."));
}

QString noComponents(int id)
{
    return QStringLiteral(
               "Take care with Payee ID '%1'. \n\r\n\rTaxable and Tax Free components could not be "
               "extracted from EMPDUPE file and have been set to $0. \n\r\n\rYou will need to change "
               "these.\n\r\n\rSee Help for more information")
        .arg(id);
}

QString unknown(const QString &identifier)
{
    return QStringLiteral("Unknown Payment Summary Type. Failed to add Payee of Type =") + identifier;
}

// A record built by hand: spaces, "628" and the identifier, then fields put at their 1-based
// positions.
struct Rec
{
    explicit Rec(const char *identifier) : text(628, u' ')
    {
        put(1, "628");
        put(4, identifier);
    }
    Rec &put(int position, const QString &value)
    {
        text.replace(position - 1, value.size(), value);
        return *this;
    }
    Rec &put(int position, const char *value) { return put(position, QString::fromLatin1(value)); }
    QString text;
};

Rec register1(const char *year = "2018", const char *version = "FEMPA013.0")
{
    return Rec("IDENTREGISTER1")
        .put(18, "53004085616")
        .put(29, "P3006")
        .put(34, year)
        .put(38, "EAP")
        .put(41, version);
}

QByteArray file(const QList<Rec> &payees, int count = -1, const Rec &first = register1(),
                const QByteArray &between = QByteArray())
{
    const QList<Rec> head{
        first,
        Rec("IDENTREGISTER2")
            .put(18, "Supplier  Name")
            .put(218, "Sue")
            .put(256, "0299990000")
            .put(286, "REF-1"),
        Rec("IDENTREGISTER3").put(18, "1 Supply St").put(121, "NSW").put(124, "800 ").put(278, "s@x.au"),
        Rec("IDENTITY")
            .put(12, "53004085616")
            .put(23, "001")
            .put(26, "2018")
            .put(30, "Payer Pty Ltd")
            .put(506, "SYDNEY")
            .put(536, "2000"),
        Rec("SOFTWARE").put(12, "OTHER PAYROLL 9").put(92, "Y")};
    QString text;
    for (const Rec &r : head)
        text += r.text + QString::fromLatin1(between);
    for (const Rec &r : payees)
        text += r.text + QString::fromLatin1(between);
    text += Rec("FILE-TOTAL")
                .put(14, QString::number(count < 0 ? payees.size() + 6 : count).rightJustified(8, u'0'))
                .text;
    return text.toLatin1();
}

Rec dinb(const char *surname)
{
    return Rec("DINB")
        .put(8, "s")
        .put(9, "123 45678")
        .put(18, "01021980")
        .put(26, surname)
        .put(56, "Jane")
        .put(86, "1  Main   St")
        .put(162, "SYDNEY")
        .put(189, "NSW")
        .put(192, "0800")
        .put(216, "01072017")
        .put(224, "30062018")
        .put(232, "00001000")
        .put(240, "00050000")
        .put(248, "00000010")
        .put(256, "00000020")
        .put(264, "00000030")
        .put(272, "00000040")
        .put(280, "00000050")
        .put(288, "00000060")
        .put(296, "00000070")
        .put(304, "00000080")
        .put(312, "O")
        .put(313, "00000090")
        .put(321, "R")
        .put(322, "00000100")
        .put(330, "00000110")
        .put(338, "00000120")
        .put(346, "00000130")
        .put(354, "Y");
}

Rec demp(const char *surname)
{
    return Rec("DEMP")
        .put(8, "123456782")
        .put(17, surname)
        .put(183, "2000")
        .put(207, "01021960")
        .put(215, "15012018")
        .put(223, "00000300")
        .put(231, "00000900")
        .put(239, "00000050")
        .put(247, "R")
        .put(248, "a")
        .put(251, "o")
        .put(313, "00000777");
}

Rec dlvp(const char *code, const char *surname)
{
    return Rec("DLVP")
        .put(8, code)
        .put(11, "123456782")
        .put(20, "53004085616")
        .put(31, "01021970")
        .put(39, surname)
        .put(205, "2000")
        .put(229, "01072017")
        .put(237, "30062018")
        .put(245, "00000020")
        .put(253, "00000100")
        .put(261, "00000007")
        .put(269, "A");
}

} // namespace

class TestLoadEmpdupeFile : public QObject
{
    Q_OBJECT

    QString write(const QByteArray &bytes)
    {
        const QString path = dir->filePath(QStringLiteral("EMPDUPE.A01"));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write fixture");
        return path;
    }

    LoadResult load(Report &report, const QByteArray &bytes, ScriptedDialogs &dialogs)
    {
        dialogs.chooseFile(write(bytes));
        return LoadEmpdupeFile(report, dialogs);
    }

private Q_SLOTS:
    void init() { dir = std::make_unique<QTemporaryDir>(); }

    void generatedFileLoadsBack()
    {
        Report report;
        report.ReportYear = QStringLiteral("2018");
        report.ReportYearNumber = 2018;
        report.PriorYear = QStringLiteral("2017");
        report.FileReference() = QStringLiteral("REF 7");
        report.Supplier[SupplierName] = QStringLiteral("Bureau FILE-TOTAL Services");
        report.Supplier[SupplierABN] = QStringLiteral("53004085616");
        report.Supplier[SupplierStreetPostcode] = QStringLiteral("800");
        report.Supplier[SupplierEmail] = QStringLiteral("a@b.au");
        report.Payer[PayerName] = QStringLiteral("FEMPA999.9 Pty Ltd");
        report.Payer[PayerABN] = QStringLiteral("53004085616");
        report.Payer[PayerBranch] = QStringLiteral("001");
        report.Payer[PayerPhone] = QStringLiteral("02 9999 0000");
        QList<Payee> payees;
        const QStringList types{"BUS", "INB", "ETP", "BUS", "INB", "BUS"};
        const QStringList busTypes{"Labour Hire", "Voluntary Agreement", "PS Attributed Income"};
        for (int i = 0; i < types.size(); ++i) {
            Payee p;
            p.PayeeID = 10 + i * 7;
            p.PayeeType = types[i];
            p.Checked = QStringLiteral("Yes");
            p.TFN = QStringLiteral("12345678%1").arg(i);
            p.Surname = QStringLiteral("Surname %1").arg(i);
            p.FirstName = QStringLiteral("First");
            p.AddressLine1 = QStringLiteral("1 Main St");
            p.Suburb = QStringLiteral("DARWIN");
            p.State = QStringLiteral("NT");
            p.Postcode = 800;
            p.DobDay = QStringLiteral("01");
            p.DobMonth = QStringLiteral("02");
            p.DobYear = QStringLiteral("1980");
            p.OriginalAmended = QStringLiteral("O");
            p.TaxWithheld = 100 + i;
            if (p.PayeeType == QLatin1String("ETP")) {
                p.EtpPaymentType = QStringLiteral("R");
                p.PaymentDay = QStringLiteral("15");
                p.PaymentMonth = QStringLiteral("01");
                p.PaymentYear = QStringLiteral("2018");
                p.EtpTaxableComponent = 900;
                p.EtpTaxFreeComponent = 50;
            } else {
                p.StartDay = QStringLiteral("01");
                p.StartMonth = QStringLiteral("07");
                p.StartYear = QStringLiteral("2017");
                p.EndDay = QStringLiteral("30");
                p.EndMonth = QStringLiteral("06");
                p.EndYear = QStringLiteral("2018");
                p.Gross = 5000 + i;
                p.RESC = 3;
            }
            if (p.PayeeType == QLatin1String("INB")) {
                p.IncomeType =
                    i == 1 ? QStringLiteral("Working Holiday Maker") : QStringLiteral("Salary or Wages");
                p.LumpSumA = 1;
                p.LumpSumAType = QStringLiteral("T");
                p.RFBT = 2;
                p.FbtExempt = QStringLiteral("N");
            }
            if (p.PayeeType == QLatin1String("BUS")) {
                p.BusPaymentType = busTypes[(i / 3) % 3 + (i == 5 ? 1 : 0)];
                p.ABN = p.BusPaymentType == QLatin1String("Voluntary Agreement")
                            ? QStringLiteral("53004085616")
                            : QStringLiteral("00000000000");
                if (p.BusPaymentType == QLatin1String("Voluntary Agreement"))
                    p.TFN = QStringLiteral("000000000");
            }
            report.storePayee(p);
            payees.append(p);
        }
        const QString path = dir->filePath(QStringLiteral("EMPDUPE.A01"));
        ScriptedDialogs generating;
        generating.chooseFile(path);
        EmpdupeSummary summary;
        QCOMPARE(GenerateEmpdupe(report, dir->path(), summary, generating), Outcome::Done);

        Report loaded;
        ScriptedDialogs dialogs;
        dialogs.chooseFile(path);
        const LoadResult result = LoadEmpdupeFile(loaded, dialogs);
        QCOMPARE(result.outcome, Outcome::Done);
        QCOMPARE(result.payees, 6);
        QCOMPARE(dialogs.messages(), QStringList{extracted});
        QCOMPARE(dialogs.shown.first().box.filter,
                 QStringLiteral("EMPDUPE Files (*.A01)|*.A01|EMPDUPE Files (*.A02)|*.A02|EMPDUPE Files "
                                "(*.A03)|*.A03|All Files (*.*)|*.*||"));

        // The file holds INB payees first, then ETP, then BUS, and the load numbers them 1, 2, 3...
        QList<Payee> inFileOrder;
        for (const char *type : {"INB", "ETP", "BUS"})
            for (const Payee &p : payees)
                if (p.PayeeType == QLatin1String(type))
                    inFileOrder.append(p);
        QCOMPARE(loaded.Payees.count(), 6);
        int id = 1;
        for (Payee want : inFileOrder) {
            want.PayeeID = id++;
            want.DataSource = QStringLiteral("Loaded from existing EMPDUPE");
            want.Checked.clear();
            QCOMPARE(*loaded.Payees.find(want.PayeeID), want);
        }
        QCOMPARE(loaded.HighestPayeeID(), 7);
        QCOMPARE(loaded.PayeeCountText(), QStringLiteral("6"));
        QCOMPARE(loaded.PayeeCount(), 6);
        QCOMPARE(loaded.CheckedCount(), 0);
        QCOMPARE(loaded.ReportYear, QStringLiteral("2018"));
        QCOMPARE(loaded.ReportYearNumber, 2018);
        QCOMPARE(loaded.PriorYear, QStringLiteral("2017"));
        QCOMPARE(loaded.LoadedFromEmpdupe(), QStringLiteral("Yes"));
        QCOMPARE(loaded.LoadedFileVersion(), 130);
        QCOMPARE(loaded.LoadedRecordCount(), 12);
        QCOMPARE(loaded.EmpdupeSlots[1], QStringLiteral("2018"));
        QCOMPARE(loaded.EmpdupeSlots[2], QStringLiteral("0130"));
        QCOMPARE(loaded.EmpdupeSlots[3], QStringLiteral("COMMERCIAL Ostrel Tallyfen"));
        QCOMPARE(loaded.EmpdupeSlots[4], QStringLiteral("Bureau FILE-TOTAL Services"));
        QCOMPARE(loaded.EmpdupeSlots[5], QStringLiteral("53004085616"));
        QCOMPARE(loaded.EmpdupeSlots[10], QStringLiteral("800 "));
        QCOMPARE(loaded.EmpdupeSlots[21], QStringLiteral("a@b.au"));
        QCOMPARE(loaded.EmpdupeSlots[23], QStringLiteral("REF 7"));
        QCOMPARE(loaded.FileReference(), QStringLiteral("REF 7"));
        QCOMPARE(loaded.EmpdupeSlots[24], QStringLiteral("FEMPA999.9 Pty Ltd"));
        QCOMPARE(loaded.EmpdupeSlots[27], QStringLiteral("001"));
        QCOMPARE(loaded.EmpdupeSlots[35], QStringLiteral("02 9999 0000"));
        QCOMPARE(loaded.SourcePath(), path);
        QCOMPARE(loaded.SourceFileName(), QStringLiteral("EMPDUPE.A01"));
    }

    void fieldsOfEachLayout()
    {
        Report report;
        ScriptedDialogs dialogs;
        const Rec dbus = Rec("DBUS")
                             .put(8, "53004085616")
                             .put(19, "01021970")
                             .put(27, "Old  Bus")
                             .put(190, "VIC")
                             .put(193, "3000")
                             .put(217, "01072017")
                             .put(225, "30062018")
                             .put(233, "00000011")
                             .put(246, "00000022")
                             .put(254, "O");
        const Rec dlho = Rec("DLHO")
                             .put(11, "12345678 ")
                             .put(31, "01021971")
                             .put(39, "Labour")
                             .put(205, "2000")
                             .put(229, "01072017")
                             .put(245, "00000033")
                             .put(253, "00000044")
                             .put(261, "A")
                             .put(269, "X");
        const Rec daip = Rec("DAIP")
                             .put(8, "123456782")
                             .put(17, "01021972")
                             .put(25, "Attrib")
                             .put(191, "2000")
                             .put(215, "00000055")
                             .put(223, "00000066")
                             .put(231, "O");
        QCOMPARE(load(report,
                      file({dinb("Smith"), demp("Lee"), dlvp("003", "Vol"), dbus, Rec("DXYZ"), dlho, daip}),
                      dialogs)
                     .outcome,
                 Outcome::Done);
        QCOMPARE(dialogs.messages(), (QStringList{unknown("DXYZ"), extracted}));

        const Payee &inb = *report.Payees.find(1);
        QCOMPARE(inb.PayeeType, QStringLiteral("INB"));
        QCOMPARE(inb.IncomeType, QStringLiteral("Salary or Wages"));
        QCOMPARE(inb.TFN, QStringLiteral("12345678"));
        QCOMPARE(inb.AddressLine1, QStringLiteral("1 Main St"));
        QCOMPARE(inb.Postcode, 800);
        QCOMPARE(inb.EndYear, QStringLiteral("2018"));
        const QList<qint32> amounts{inb.TaxWithheld,
                                    inb.Gross,
                                    inb.TotalAllowances,
                                    inb.LumpSumA,
                                    inb.LumpSumB,
                                    inb.LumpSumD,
                                    inb.LumpSumE,
                                    inb.CDEP,
                                    inb.OtherIncome,
                                    inb.RFBT,
                                    inb.RESC,
                                    inb.WorkplaceGiving,
                                    inb.UnionFeesAmount,
                                    inb.ExemptForeignIncome,
                                    inb.AnnuityDeductible};
        QCOMPARE(amounts,
                 (QList<qint32>{1000, 50000, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130}));
        QCOMPARE(inb.OriginalAmended, QStringLiteral("O"));
        QCOMPARE(inb.LumpSumAType, QStringLiteral("R"));
        QCOMPARE(inb.FbtExempt, QStringLiteral("Y"));

        const Payee &etp = *report.Payees.find(2);
        QCOMPARE(etp.PayeeType, QStringLiteral("ETP"));
        QCOMPARE(etp.EtpPaymentType, QStringLiteral("R"));
        QCOMPARE(etp.OriginalAmended, QStringLiteral("A"));
        QCOMPARE(etp.PaymentYear, QStringLiteral("2018"));
        QCOMPARE(etp.TaxWithheld, 300);
        QCOMPARE(etp.EtpTaxableComponent, 900);
        QCOMPARE(etp.EtpTaxFreeComponent, 50);

        const Payee &vol = *report.Payees.find(3);
        QCOMPARE(vol.BusPaymentType, QStringLiteral("Voluntary Agreement"));
        QCOMPARE(vol.ABN, QStringLiteral("53004085616"));
        QCOMPARE(vol.RESC, 7);

        const Payee &old = *report.Payees.find(4);
        QCOMPARE(old.PayeeType, QStringLiteral("BUS"));
        QCOMPARE(old.BusPaymentType, QStringLiteral("Labour Hire"));
        QCOMPARE(old.TFN, QStringLiteral("000000000"));
        QCOMPARE(old.ABN, QStringLiteral("53004085616"));
        QCOMPARE(old.Surname, QStringLiteral("Old Bus"));
        QCOMPARE(old.State, QStringLiteral("VIC"));
        QCOMPARE(old.Postcode, 3000);
        QCOMPARE(old.StartYear, QStringLiteral("2017"));
        QCOMPARE(old.TaxWithheld, 11);
        QCOMPARE(old.Gross, 22);
        QCOMPARE(old.OriginalAmended, QStringLiteral("O"));

        // The unknown record took Payee ID 5.
        QVERIFY(!report.Payees.find(5));
        const Payee &labour = *report.Payees.find(6);
        QCOMPARE(labour.BusPaymentType, QString());
        QCOMPARE(labour.ABN, QStringLiteral("00000000000"));
        QCOMPARE(labour.TFN, QStringLiteral("12345678"));
        QCOMPARE(labour.TaxWithheld, 33);
        QCOMPARE(labour.Gross, 44);
        QCOMPARE(labour.RESC, 0);
        QCOMPARE(labour.OriginalAmended, QStringLiteral("A"));

        const Payee &attributed = *report.Payees.find(7);
        QCOMPARE(attributed.BusPaymentType, QStringLiteral("PS Attributed Income"));
        QCOMPARE(attributed.ABN, QStringLiteral("00000000000"));
        QCOMPARE(attributed.TFN, QStringLiteral("123456782"));
        QCOMPARE(attributed.DobYear, QStringLiteral("1972"));
        QCOMPARE(attributed.Postcode, 2000);
        QCOMPARE(attributed.TaxWithheld, 55);
        QCOMPARE(attributed.Gross, 66);
        QVERIFY(attributed.StartDay.isEmpty() && attributed.EndYear.isEmpty());
        QCOMPARE(report.HighestPayeeID(), 8);
        QCOMPARE(report.PayeeCountText(), QStringLiteral("6"));
    }

    void etpByVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("amended");
        QTest::addColumn<int>("tax");
        QTest::addColumn<int>("taxable");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<int>("number");
        QTest::newRow("13.0") << "FEMPA013.0"
                              << "R"
                              << "A" << 300 << 900 << false << 130;
        QTest::newRow("11.0") << "FEMPA011.0"
                              << "R"
                              << "A" << 300 << 900 << false << 110;
        QTest::newRow("10.0") << "FEMPA010.0"
                              << ""
                              << "O" << 300 << 900 << false << 100;
        QTest::newRow("8.0") << "FEMPA008.0"
                             << ""
                             << "O" << 300 << 900 << false << 80;
        QTest::newRow("7.9") << "FEMPA007.9"
                             << ""
                             << "O" << 777 << 0 << true << 79;
    }

    void etpByVersion()
    {
        QFETCH(QString, version);
        QFETCH(QString, code);
        QFETCH(QString, amended);
        QFETCH(int, tax);
        QFETCH(int, taxable);
        QFETCH(bool, warned);
        QFETCH(int, number);
        Report report;
        ScriptedDialogs dialogs;
        load(report,
             file({Rec("DETP")
                       .put(8, "123456782")
                       .put(183, "2000")
                       .put(223, "00000300")
                       .put(231, "00000900")
                       .put(239, "00000050")
                       .put(247, "R")
                       .put(248, "a")
                       .put(251, "o")
                       .put(313, "00000777")},
                  -1, register1("2018", qPrintable(version))),
             dialogs);
        const Payee &etp = *report.Payees.find(1);
        QCOMPARE(etp.EtpPaymentType, code);
        QCOMPARE(etp.OriginalAmended, amended);
        QCOMPARE(etp.TaxWithheld, tax);
        QCOMPARE(etp.EtpTaxableComponent, taxable);
        QCOMPARE(dialogs.messages(),
                 (warned ? QStringList{noComponents(1), extracted} : QStringList{extracted}));
        QCOMPARE(report.LoadedFileVersion(), number);
    }

    // A Report holds one payer: of a file of several, the payees of the one the user chooses.
    void severalPayersAreNeverMerged()
    {
        const QByteArray twoPayers = file(
            {dinb("A"),
             Rec("IDENTITY").put(12, "51824753556").put(23, "002").put(26, "2018").put(30, "Second Payer"),
             Rec("SOFTWARE").put(12, "OTHER PAYROLL 9"), dinb("B"), dinb("C")});
        {
            Report report;
            ScriptedDialogs dialogs;
            dialogs.chooseFile(write(twoPayers))
                .answer(UserDialogs::Answer::No)
                .answer(UserDialogs::Answer::Yes);
            const LoadResult result = LoadEmpdupeFile(report, dialogs);
            QCOMPARE(result.outcome, Outcome::Done);
            QCOMPARE(result.payees, 2);
            QCOMPARE(report.Payees.find(1)->Surname, QStringLiteral("B"));
            QCOMPARE(report.Payees.find(2)->Surname, QStringLiteral("C"));
            QCOMPARE(report.EmpdupeSlots[EmpdupePayerSlot + PayerName], QStringLiteral("Second Payer"));
            const QStringList questions = dialogs.questions();
            QCOMPARE(questions.size(), 2);
            QVERIFY(questions.first().contains(QStringLiteral("2 payers")));
            QVERIFY(questions.first().contains(QStringLiteral("ABN 53004085616 branch 001 Payer Pty Ltd")));
            QVERIFY(questions.last().contains(QStringLiteral("ABN 51824753556 branch 002 Second Payer")));
            QCOMPARE(dialogs.messages(), QStringList{extracted});
        }
        {
            Report report;
            ScriptedDialogs dialogs;
            dialogs.chooseFile(write(twoPayers)).answer(UserDialogs::Answer::Cancel);
            QCOMPARE(LoadEmpdupeFile(report, dialogs).outcome, Outcome::Cancelled);
            QVERIFY(report.Payees.isEmpty());
            QVERIFY(dialogs.messages().isEmpty());
        }
        {
            Report report;
            ScriptedDialogs dialogs;
            const LoadResult result =
                loadEmpdupeBytes(report, twoPayers, dialogs, PayerChoice{QString(), false});
            QCOMPARE(result.outcome, Outcome::Refused);
            QCOMPARE(result.payers.size(), 2);
            QVERIFY(report.Payees.isEmpty());
            QCOMPARE(dialogs.messages().size(), 1);
            QVERIFY(dialogs.messages().first().contains(
                QStringLiteral("ABN 51824753556 branch 002 Second Payer")));
        }
        {
            Report report;
            ScriptedDialogs dialogs;
            const LoadResult result = loadEmpdupeBytes(report, twoPayers, dialogs,
                                                       PayerChoice{QStringLiteral("53004085616/001"), false});
            QCOMPARE(result.outcome, Outcome::Done);
            QCOMPARE(report.Payees.count(), 1);
            QCOMPARE(report.Payees.find(1)->Surname, QStringLiteral("A"));
        }
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("headerKept");
        // The part of the message that says what is wrong, for a file without line breaks,
        // whose refusal does not send the user to strip them.
        QTest::addColumn<QString>("reason");
        const QByteArray good = file({dinb("A")});
        QTest::newRow("not 628") << QByteArray("629") + good.mid(3) << notValid << false << QString();
        QTest::newRow("empty file") << QByteArray() << notValid << false << QString();
        QTest::newRow("CR LF between records")
            << file({dinb("A")}, -1, register1(), "\r\n") << invalid << false << QString();
        QTest::newRow("LF between records")
            << file({dinb("A")}, -1, register1(), "\n") << invalid << false << QString();
        QTest::newRow("version letters")
            << file({dinb("A")}, -1, register1("2018", "FEMPAx13.0")) << QString() << false
            << "Record 1 (IDENTREGISTER1), positions 41-50: ";
        QTest::newRow("version elsewhere") << file({dinb("A")}, -1, register1("2018", "          "))
                                           << QString() << false << "positions 41-50: ";
        QTest::newRow("no FILE-TOTAL")
            << good.first(good.size() - 628) << QString() << false << "The last record must be FILE-TOTAL";
        QTest::newRow("cut inside FILE-TOTAL")
            << good.first(good.size() - 1) << QString() << false << "Record 7 (FILE-TOTAL) is 627 characters long";
        QTest::newRow("count letters") << QByteArray(good).replace(good.size() - 615, 2, "0x") << QString()
                                       << false << "Record 7 (FILE-TOTAL), positions 14-21: ";
        QTest::newRow("year letters")
            << file({dinb("A")}, -1, register1("20x8")) << QString() << true << "positions 30-37: ";
        QTest::newRow("year 2011") << file({dinb("A")}, -1, register1("2011")) << priorTo2012 << true
                                   << QString();
    }

    void refusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(bool, headerKept);
        QFETCH(QString, reason);
        Report report;
        report.EmpdupeSlots[30] = QStringLiteral("earlier");
        ScriptedDialogs dialogs;
        QCOMPARE(load(report, bytes, dialogs).outcome, Outcome::Refused);
        if (message.isEmpty()) {
            QCOMPARE(dialogs.messages().size(), 1);
            const QString shown = dialogs.messages().first();
            QVERIFY2(shown.startsWith(invalid.first(invalid.indexOf(u'\n'))) && shown.contains(reason) &&
                         !shown.contains(QLatin1String("CR's")),
                     qPrintable(shown));
        } else {
            QCOMPARE(dialogs.messages(), QStringList{message});
        }
        QVERIFY(report.Payees.isEmpty());
        QVERIFY(report.ReportYear.isEmpty());
        QVERIFY(report.EmpdupeSlots[30].isEmpty());
        QCOMPARE(report.LoadedFromEmpdupe(), headerKept ? QStringLiteral("Yes") : QString());
        QCOMPARE(report.EmpdupeSlots[3].isEmpty(), !headerKept);
    }

    void yearTable_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("prior");
        QTest::addColumn<int>("only2012");
        QTest::newRow("2012") << "2012"
                              << "2011" << 1;
        QTest::newRow("2013") << "2013"
                              << "2012" << 0;
        QTest::newRow("2027") << "2027"
                              << "2026" << 0;
        QTest::newRow("2030") << "2030"
                              << "2029" << 0;
    }

    void yearTable()
    {
        QFETCH(QString, year);
        QFETCH(QString, prior);
        QFETCH(int, only2012);
        Report report;
        ScriptedDialogs dialogs;
        load(report, file({dinb("A")}, -1, register1(qPrintable(year), "FEMPA010.0")), dialogs);
        QCOMPARE(report.ReportYear, year);
        QCOMPARE(report.ReportYearNumber, year.toInt());
        QCOMPARE(report.PriorYear, prior);
        QCOMPARE(report.Inb2012Only(), only2012);
        QCOMPARE(dialogs.messages(), (only2012 ? QStringList{note2012, extracted} : QStringList{extracted}));
    }

    void unreadableAmounts()
    {
        Report report;
        ScriptedDialogs dialogs;
        load(report,
             file({dinb("A").put(240, "0001x000"), demp("B").put(223, "        "),
                   dlvp("001", "C").put(205, "ab  "), dinb("D").put(232, "    1000"),
                   dinb("E").put(232, "-0001000")}),
             dialogs);
        QCOMPARE(dialogs.messages(),
                 (QStringList{takeCare(1, false), takeCare(2, true), takeCare(3, false), extracted}));
        QCOMPARE(report.Payees.find(1)->Gross, 999999);
        QCOMPARE(report.Payees.find(2)->TaxWithheld, 999999);
        QCOMPARE(report.Payees.find(3)->Postcode, 999999);
        QCOMPARE(report.Payees.find(4)->TaxWithheld, 1000);
        QCOMPARE(report.Payees.find(5)->TaxWithheld, -1000);
    }

    void countBeyondTheRecords()
    {
        // A damaged count promises far more records than the file holds: one message, and the
        // records that are there are loaded.
        Report report;
        ScriptedDialogs dialogs;
        const LoadResult result = load(report, file({dinb("A"), dinb("B")}, 99999999), dialogs);
        QCOMPARE(result.outcome, Outcome::Done);
        QCOMPARE(result.payees, 2);
        QCOMPARE(
            dialogs.messages(),
            (QStringList{QStringLiteral("This EMPDUPE file holds 8 records, but its FILE-TOTAL record gives "
                                        "99999999.\n\r\n\rThe payees of the records found will be loaded."),
                         extracted}));
        QCOMPARE(report.LoadedRecordCount(), 99999999);

        // A smaller count is taken as it stands.
        Report fewer;
        ScriptedDialogs fewerDialogs;
        QCOMPARE(load(fewer, file({dinb("A"), dinb("B")}, 7), fewerDialogs).payees, 1);
        QCOMPARE(fewerDialogs.messages(), QStringList{extracted});
    }

    void payeeIDsAvoidThoseInUse()
    {
        Report report;
        Payee existing;
        existing.PayeeID = 2;
        existing.Surname = QStringLiteral("Existing");
        report.storePayee(existing);
        ScriptedDialogs dialogs;
        load(report, file({dinb("A"), dinb("B"), dinb("C")}), dialogs);
        QCOMPARE(report.Payees.find(1)->Surname, QStringLiteral("A"));
        QCOMPARE(report.Payees.find(2)->Surname, QStringLiteral("Existing"));
        QCOMPARE(report.Payees.find(3)->Surname, QStringLiteral("B"));
        QCOMPARE(report.Payees.find(4)->Surname, QStringLiteral("C"));
        QCOMPARE(report.HighestPayeeID(), 5);
    }

    void payeeIDsAtTheTopOfTheRange_data()
    {
        QTest::addColumn<qint32>("highest");
        QTest::addColumn<QList<qint32>>("ids");
        QTest::newRow("one ID left") << 999999998 << QList<qint32>{2, 999999999};
        QTest::newRow("nine digits used up") << 999999999 << QList<qint32>{2};
        QTest::newRow("32 bits used up") << std::numeric_limits<qint32>::max() << QList<qint32>{2};
    }

    void payeeIDsAtTheTopOfTheRange()
    {
        // ID 1 is taken, so the first record needs one above the highest.
        QFETCH(qint32, highest);
        QFETCH(QList<qint32>, ids);
        Report report;
        Payee existing;
        existing.PayeeID = 1;
        report.storePayee(existing);
        report.HighestPayeeID() = highest;
        ScriptedDialogs dialogs;
        const LoadResult result = load(report, file({dinb("A"), dinb("B")}), dialogs);
        QList<qint32> loaded;
        for (const auto &[id, payee] : report.Payees) {
            if (!payee.Surname.isEmpty())
                loaded << id;
        }
        QCOMPARE(loaded, ids);
        QCOMPARE(report.Payees.find(2)->Surname, QStringLiteral("B"));
        QVERIFY(report.HighestPayeeID() >= highest);
        QStringList messages{extracted};
        if (ids.size() == 1)
            messages.prepend(QStringLiteral(
                "A payee of type DINB could not be loaded as no Payee ID of at most 9 digits is left."));
        QCOMPARE(dialogs.messages(), messages);
        QCOMPARE(result.warnings, 2 - ids.size());
    }

    void windows1252Texts()
    {
        Report report;
        ScriptedDialogs dialogs;
        QByteArray bytes = file({dinb("Caf\xe9"), dinb("B")});
        // The euro sign of Windows-1252 in the supplier name; positions stay byte positions.
        bytes[628 + 17] = '\x80';
        QCOMPARE(load(report, bytes, dialogs).payees, 2);
        QCOMPARE(report.Payees.find(1)->Surname, QStringLiteral("Caf\u00e9"));
        QCOMPARE(report.Payees.find(1)->Gross, 50000);
        QCOMPARE(report.Payees.find(2)->Surname, QStringLiteral("B"));
        QCOMPARE(report.EmpdupeSlots[4], QStringLiteral("\u20acupplier  Name"));
    }

    void openAndCancel()
    {
        Report report;
        report.EmpdupeSlots[0] = QStringLiteral("Yes");
        ScriptedDialogs cancelled;
        cancelled.chooseFile(QString());
        QCOMPARE(LoadEmpdupeFile(report, cancelled).outcome, Outcome::Cancelled);
        QVERIFY(report.LoadedFromEmpdupe().isEmpty());
        QVERIFY(cancelled.messages().isEmpty());

        ScriptedDialogs missing;
        missing.chooseFile(dir->filePath(QStringLiteral("none.A01")));
        QCOMPARE(LoadEmpdupeFile(report, missing).outcome, Outcome::Failed);
        QCOMPARE(missing.messages(), QStringList{QStringLiteral("ERROR: Cannot open file")});
    }

    void loadingNoticeOnce()
    {
        Report report;
        QVERIFY(takeEmpdupeLoadingNotice(report).isEmpty());
        ScriptedDialogs dialogs;
        load(report, file({dinb("A")}), dialogs);
        const QString notice = takeEmpdupeLoadingNotice(report);
        QCOMPARE(notice,
                 QStringLiteral("Take Care. The Payee data has been loaded from an existing EMPDUPE "
                                "file.\n\r\n\rEMPDUPE files do not contain certain data such as allowance "
                                "and Lump Sum E details.\n\r\n\rIf the EMPDUPE file was non-compliant, "
                                "ensure you add any missing details such as RESC\n\r\n\rSee Help for further "
                                "information."));
        QVERIFY(takeEmpdupeLoadingNotice(report).isEmpty());
        // A Report written and read back keeps the notice as given; a new load gives it again.
        QCOMPARE(report.EmpdupeNoticeGiven(), QStringLiteral("Yes"));
        load(report, file({dinb("B")}), dialogs);
        QCOMPARE(takeEmpdupeLoadingNotice(report), notice);
    }

private:
    std::unique_ptr<QTemporaryDir> dir;
};

TALLYFEN_TEST_MAIN(TestLoadEmpdupeFile)
#include "TestLoadEmpdupeFile.moc"
