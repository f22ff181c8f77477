#include "cli/Cli.h"
#include "common/SilentDialogs.h"
#include "empdupe/EmpdupeSummary.h"
#include "empdupe/GenerateEmpdupe.h"
#include "model/Report.h"
#include "model/ReportFile.h"
#include "support/CliRun.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"
#include "transfer/ImportFiles.h"

#include "support/TestMain.h"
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

private:
    std::unique_ptr<TestEnvironment> environment;
    std::unique_ptr<QTemporaryDir> dir;
};

} // namespace tallyfen

TALLYFEN_TEST_MAIN(tallyfen::TestTransferCommands)
#include "TestTransferCommands.moc"
