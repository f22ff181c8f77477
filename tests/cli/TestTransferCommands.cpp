#include "cli/Cli.h"
#include "common/SilentDialogs.h"
#include "empdupe/EmpdupeSummary.h"
#include "empdupe/GenerateEmpdupe.h"
#include "model/PayerItems.h"
#include "model/Report.h"
#include "model/ReportFile.h"
#include "support/CliRun.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"
#include "transfer/ImportFiles.h"

#include "support/TestMain.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace tallyfen {

class TestTransferCommands : public QObject
{
    Q_OBJECT

    QString path(const QString &name) const { return dir->filePath(name); }

    void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write fixture");
    }

    Report readReport(const QString &name)
    {
        Report report;
        SilentDialogs dialogs;
        ReportFile::read(path(name), report, dialogs);
        return report;
    }

    QString newReport()
    {
        const QString report = path(QStringLiteral("r.tlyf"));
        if (cli({"new", report, "--year", "2018"}).code != 0)
            qFatal("cannot make a Report");
        return report;
    }

private Q_SLOTS:
    void initTestCase() { environment = std::make_unique<TestEnvironment>(); }
    void init() { dir = std::make_unique<QTemporaryDir>(); }

    void importSavesTheReport()
    {
        const QString report = newReport();
        writeFile("inb.txt", importFile({payeeLine(52, {{1, "4"}, {6, "Good"}}),
                                         payeeLine(52, {{1, "5"}, {6, "Odd"}, {24, "1.5"}})}));
        const CliRun imported = cli({"import", report, "--type", "INB", path("inb.txt")});
        QCOMPARE(imported.code, 1);
        QVERIFY(imported.err.startsWith("Take care with Payee ID '5'."));
        const Report saved = readReport("r.tlyf");
        QCOMPARE(saved.Payees.count(), 2);
        QCOMPARE(saved.Payees.find(4)->Surname, QStringLiteral("Good"));
        QCOMPARE(saved.Payees.find(5)->Gross, 999999);
        QCOMPARE(saved.HighestPayeeID(), 5);
        QCOMPARE(saved.SourceFileName(), QStringLiteral("inb.txt"));

        writeFile("etp.txt", importFile({payeeLine(24, {{1, "1"}, {6, "Clean"}})}));
        QCOMPARE(cli({"import", report, "--type", "etp", path("etp.txt")}).code, 0);
        QCOMPARE(readReport("r.tlyf").Payees.count(), 3);
    }

    void importRefusals()
    {
        const QString report = newReport();
        const QByteArray before = [&] {
            QFile file(report);
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }();
        writeFile("inb.txt", importFile({payeeLine(52, {{1, "4"}})}));
        QCOMPARE(cli({"import", report, "--type", "ABC", path("inb.txt")}).code, 2);
        QCOMPARE(cli({"import", report, path("inb.txt")}).code, 2);
        const CliRun wrongType = cli({"import", report, "--type", "BUS", path("inb.txt")});
        QCOMPARE(wrongType.code, 3);
        QVERIFY(
            wrongType.err.startsWith("This file cannot be imported as number of fields per line is not 27."));
        const CliRun missing = cli({"import", report, "--type", "INB", path("none.txt")});
        QCOMPARE(missing.code, 3);
        QCOMPARE(missing.err, QStringLiteral("ERROR: Cannot open file\n"));
        QFile file(report);
        file.open(QIODevice::ReadOnly);
        QCOMPARE(file.readAll(), before);
    }

    void exportWritesTheFile()
    {
        const QString report = newReport();
        writeFile("bus.txt",
                  importFile({payeeLine(27, {{1, "2"}, {4, "Voluntary Agreement"}, {5, "53 004 085 616"}})}));
        QCOMPARE(cli({"import", report, "--type", "BUS", path("bus.txt")}).code, 0);

        const CliRun none = cli({"export", report, "--type", "INB", "--output", path("inb")});
        QCOMPARE(none.code, 1);
        QCOMPARE(none.err, QStringLiteral("There are no Payees to Export.\n"));
        QVERIFY(!QFile::exists(path("inb.txt")));

        const CliRun written = cli({"export", report, "--type", "BUS", "--output", path("out")});
        QCOMPARE(written.code, 0);
        QCOMPARE(written.err, QStringLiteral("Saved.\n"));
        QFile file(path("out.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("\r\n2\t\tBUS\tVoluntary Agreement\t53004085616\t"));

        QCOMPARE(cli({"export", report, "--type", "BUS", "--output", path("out.txt")}).code, 3);
        QCOMPARE(cli({"export", report, "--type", "BUS", "--output", path("out.txt"), "--yes"}).code, 0);
        QCOMPARE(cli({"export", report, "--type", "BUS"}).code, 2);
    }

    // A name the export file cannot hold is written with "?": the file is made, with problems.
    void exportSaysWhatItReplaced()
    {
        const QString report = newReport();
        writeFile("etp.txt", importFile({payeeLine(24, {{1, "8"}, {6, "Clean"}})}));
        QCOMPARE(cli({"import", report, "--type", "ETP", path("etp.txt")}).code, 0);
        Report named = readReport("r.tlyf");
        Payee payee = *named.Payees.find(8);
        payee.Surname = QStringLiteral("\u5f20");
        named.Payees.store(payee);
        QString error;
        QVERIFY(ReportFile::write(report, named, &error));

        const CliRun exported = cli({"export", report, "--type", "ETP", "--output", path("etp-out.txt")});
        QCOMPARE(exported.code, 1);
        QVERIFY2(
            exported.err.startsWith(QStringLiteral("Saved.\nThe export file cannot hold some characters of 1 "
                                                   "payee(s)")),
            qPrintable(exported.err));
        QVERIFY(exported.err.contains(QStringLiteral("Payee IDs: 8.")));
    }

    void loadEmpdupeMakesANewReport()
    {
        Report source;
        source.ReportYear = QStringLiteral("2018");
        source.ReportYearNumber = 2018;
        Payee payee;
        payee.PayeeID = 4;
        payee.PayeeType = QStringLiteral("INB");
        payee.Surname = QStringLiteral("Smith");
        payee.Postcode = 2000;
        source.storePayee(payee);
        ScriptedDialogs generating;
        generating.chooseFile(path("EMPDUPE.A01"));
        EmpdupeSummary summary;
        QCOMPARE(GenerateEmpdupe(source, dir->path(), summary, generating), Outcome::Done);
        writeFile("inb.txt", importFile({payeeLine(52, {{1, "4"}})}));

        const CliRun loaded = cli({"load-empdupe", path("EMPDUPE.A01"), "--output", path("loaded.tlyf")});
        QCOMPARE(loaded.code, 0);
        QVERIFY(loaded.err.startsWith("All available data has been extracted from this EMPDUPE file."));
        const Report fromFile = readReport("loaded.tlyf");
        QCOMPARE(fromFile.Payees.count(), 1);
        QCOMPARE(fromFile.Payees.find(1)->Surname, QStringLiteral("Smith"));
        QCOMPARE(fromFile.ReportYear, QStringLiteral("2018"));
        QCOMPARE(fromFile.LoadedFromEmpdupe(), QStringLiteral("Yes"));

        QCOMPARE(cli({"load-empdupe", path("EMPDUPE.A01"), "--output", path("loaded.tlyf")}).code, 3);
        QCOMPARE(cli({"load-empdupe", path("EMPDUPE.A01")}).code, 2);
        const CliRun refused = cli({"load-empdupe", path("inb.txt"), "--output", path("other.tlyf")});
        QCOMPARE(refused.code, 3);
        QVERIFY(refused.err.startsWith("This does not appear to be a valid EMPDUPE file."));
        QVERIFY(!QFile::exists(path("other.tlyf")));
    }

    void loadEmpdupeOfSeveralPayers()
    {
        writeFile("two.A01", twoPayerFile());
        const CliRun refused = cli({"load-empdupe", path("two.A01"), "--output", path("two.tlyf")});
        QCOMPARE(refused.code, 3);
        QVERIFY2(refused.err.contains(QStringLiteral("holds the reports of 2 payers")),
                 qPrintable(refused.err));
        QVERIFY(refused.err.contains(QStringLiteral("ABN 51824753556 branch 002 Other Employer Ltd")));
        QVERIFY(refused.err.contains(QStringLiteral("--payer")));
        QVERIFY(!QFile::exists(path("two.tlyf")));

        const CliRun second =
            cli({"load-empdupe", path("two.A01"), "--payer", "51824753556/2", "--output", path("two.tlyf")});
        QCOMPARE(second.code, 0);
        const Report other = readReport("two.tlyf");
        QCOMPARE(other.Payees.count(), 1);
        QCOMPARE(other.Payees.find(1)->Surname, QStringLiteral("Jones"));
        QCOMPARE(other.EmpdupeSlots[EmpdupePayerSlot + PayerName], QStringLiteral("Other Employer Ltd"));

        const CliRun first = cli(
            {"load-empdupe", path("two.A01"), "--payer", "53 004 085 616", "--output", path("first.tlyf")});
        QCOMPARE(first.code, 0);
        QCOMPARE(readReport("first.tlyf").Payees.find(1)->Surname, QStringLiteral("Smith"));

        const CliRun nobody =
            cli({"load-empdupe", path("two.A01"), "--payer", "11223491505", "--output", path("none.tlyf")});
        QCOMPARE(nobody.code, 3);
        QVERIFY(nobody.err.contains(QStringLiteral("None of them is 11223491505")));
    }

    // A loaded Report is finished from the command line as on the desktop: the file's payer
    // and supplier taken over, and the "EMPDUPE file only" box ticked.
    void finishALoadedReport()
    {
        writeFile("two.A01", twoPayerFile());
        QCOMPARE(
            cli({"load-empdupe", path("two.A01"), "--payer", "53004085616", "--output", path("r.tlyf")}).code,
            0);
        const QString report = path("r.tlyf");
        // The Payer List folder of the preferences, as the desktop program makes it.
        QVERIFY(QDir().mkpath(environment->home() + QStringLiteral("/Documents/Tallyfen")));
        QCOMPARE(cli({"set-empdupe-only", report, "maybe"}).code, 2);
        QCOMPARE(cli({"set-empdupe-only", report, "on"}).code, 0);
        QCOMPARE(readReport("r.tlyf").EmpdupeFileOnly(), 1);

        const CliRun payer = cli({"set-payer", report, "--from-loaded-file"});
        QVERIFY2(payer.code == 0, qPrintable(payer.err));
        Report loaded = readReport("r.tlyf");
        QCOMPARE(loaded.Payer[PayerName], QStringLiteral("Acme Widgets Pty Ltd"));
        QCOMPARE(loaded.Payer[PayerABN], QStringLiteral("53004085616"));
        // The entry is in the Payer List now, so taking it again is refused as Add Payer refuses it.
        const CliRun again = cli({"set-payer", report, "--from-loaded-file"});
        QCOMPARE(again.code, 3);
        QVERIFY(again.err.contains(QStringLiteral("already exists in the Payer List")));

        // The file's Supplier has no address, so the rules refuse it as the desktop would, until
        // the missing items are given.
        const CliRun partial = cli({"set-supplier", report, "--from-loaded-file"});
        QCOMPARE(partial.code, 3);
        QVERIFY2(partial.err.contains(QStringLiteral("SupplierStreetLine1: ")), qPrintable(partial.err));
        writeFile("address.json", R"({"SupplierStreetLine1": "2 HIGH ST", "SupplierStreetSuburb": "PERTH",
                                      "SupplierStreetState": "WA", "SupplierStreetPostcode": "6000",
                                      "SupplierPostalLine1": "PO BOX 9", "SupplierPostalSuburb": "PERTH",
                                      "SupplierPostalState": "WA", "SupplierPostalPostcode": "6000",
                                      "SupplierContact": "SAM", "SupplierPhone": "08 9999 9999"})");
        const CliRun supplier =
            cli({"set-supplier", report, "--from-loaded-file", "--file", path("address.json")});
        QVERIFY2(supplier.code == 0, qPrintable(supplier.err));
        QCOMPARE(readReport("r.tlyf").Supplier[SupplierName], QStringLiteral("Acme Payroll Services"));
        QCOMPARE(cli({"set-supplier", report, "--from-loaded-file", "--default"}).code, 2);

        QCOMPARE(cli({"set-empdupe-only", report, "off"}).code, 0);
        QCOMPARE(readReport("r.tlyf").EmpdupeFileOnly(), 0);

        QCOMPARE(cli({"new", path("plain.tlyf"), "--year", "2018"}).code, 0);
        const CliRun notLoaded = cli({"set-supplier", path("plain.tlyf"), "--from-loaded-file"});
        QCOMPARE(notLoaded.code, 3);
        QVERIFY(notLoaded.err.contains(QStringLiteral("not loaded from an EMPDUPE file")));
    }

private:
    // The lodgement file of one payer with one INB payee, and the same file with a second payer
    // block (its IDENTITY, SOFTWARE and one payee) before FILE-TOTAL.
    QByteArray twoPayerFile()
    {
        Report source;
        source.ReportYear = QStringLiteral("2018");
        source.ReportYearNumber = 2018;
        source.Payer[PayerName] = QStringLiteral("Acme Widgets Pty Ltd");
        source.Payer[PayerABN] = QStringLiteral("53004085616");
        source.Payer[PayerBranch] = QStringLiteral("001");
        source.Payer[PayerAddressLine1] = QStringLiteral("1 Main Street");
        source.Payer[PayerSuburb] = QStringLiteral("Sydney");
        source.Payer[PayerState] = QStringLiteral("NSW");
        source.Payer[PayerPostcode] = QStringLiteral("2000");
        source.Payer[PayerContact] = QStringLiteral("Jane Citizen");
        source.Payer[PayerPhone] = QStringLiteral("0299998888");
        source.Supplier[SupplierName] = QStringLiteral("Acme Payroll Services");
        source.Supplier[SupplierABN] = QStringLiteral("11223491505");
        Payee payee;
        payee.PayeeID = 4;
        payee.PayeeType = QStringLiteral("INB");
        payee.Surname = QStringLiteral("Smith");
        payee.Postcode = 2000;
        source.storePayee(payee);
        ScriptedDialogs generating;
        generating.chooseFile(path("one.A01"));
        EmpdupeSummary summary;
        if (GenerateEmpdupe(source, dir->path(), summary, generating) != Outcome::Done)
            return QByteArray();
        QFile generated(path("one.A01"));
        if (!generated.open(QIODevice::ReadOnly))
            return QByteArray();
        QByteArray file = generated.readAll();
        QByteArray identity = file.mid(3 * 628, 628);
        identity.replace(11, 14, "51824753556002");
        identity.replace(29, 20, QByteArray("Other Employer Ltd").leftJustified(20));
        QByteArray payeeRecord = file.mid(5 * 628, 628);
        payeeRecord.replace(25, 5, "Jones");
        file.insert(6 * 628, identity + file.mid(4 * 628, 628) + payeeRecord);
        file.replace(9 * 628 + 13, 8, "00000010");
        return file;
    }

    std::unique_ptr<TestEnvironment> environment;
    std::unique_ptr<QTemporaryDir> dir;
};

} // namespace tallyfen

TALLYFEN_TEST_MAIN(tallyfen::TestTransferCommands)
#include "TestTransferCommands.moc"
