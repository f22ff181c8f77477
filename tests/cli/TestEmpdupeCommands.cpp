#include "cli/Cli.h"
#include "model/Report.h"
#include "model/ReportFile.h"
#include "support/CliRun.h"
#include "support/TestEnvironment.h"

#include "support/TestMain.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace tallyfen;

namespace {

const QString epoch = QStringLiteral("1720512300");

Payee checkedPayee(qint32 id, const QString &type)
{
    Payee card;
    card.PayeeID = id;
    card.PayeeType = type;
    card.TFN = QStringLiteral("123456782");
    card.Surname = QStringLiteral("Citizen");
    card.FirstName = QStringLiteral("Sam");
    card.AddressLine1 = QStringLiteral("2 Low Rd");
    card.Suburb = QStringLiteral("Hobart");
    card.State = QStringLiteral("TAS");
    card.Postcode = 7000;
    card.Gross = 52000;
    card.TaxWithheld = 9000;
    card.OriginalAmended = QStringLiteral("O");
    card.Checked = QStringLiteral("Yes");
    return card;
}

Report readyReport()
{
    Report report;
    report.Payer[PayerName] = QStringLiteral("Acme Widgets Pty Ltd");
    report.Payer[PayerABN] = QStringLiteral("53004085616");
    report.Supplier[SupplierName] = QStringLiteral("Acme Payroll Services");
    report.ReportYear = QStringLiteral("2024");
    report.PriorYear = QStringLiteral("2023");
    report.ReportYearNumber = 2024;
    report.storePayee(checkedPayee(1, QStringLiteral("INB")));
    report.storePayee(checkedPayee(2, QStringLiteral("ETP")));
    report.storePayee(checkedPayee(3, QStringLiteral("BUS")));
    return report;
}

QString writeReport(const QTemporaryDir &dir, const Report &report)
{
    const QString path = dir.filePath(QStringLiteral("acme.tlyf"));
    QString error;
    if (!ReportFile::write(path, report, &error))
        qWarning() << error;
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestEmpdupeCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void generatesFileAndSummary();
    void reproducibleWithSourceDateEpoch();
    void defaultOutputInCurrentFolder();
    void refusesReportNotReady_data();
    void refusesReportNotReady();
    void keepsExistingFileUnlessYes();
    void badSourceDateEpoch();
    void accessDenied_data();
    void accessDenied();
    void writeFailures_data();
    void writeFailures();
    void stripLineBreaks();
    void stripLineBreaksMissingInput();

private:
    TestEnvironment environment;
    QString startFolder;
};

void TestEmpdupeCommands::init()
{
    startFolder = QDir::currentPath();
    qputenv("SOURCE_DATE_EPOCH", epoch.toLatin1());
}

void TestEmpdupeCommands::cleanup()
{
    QDir::setCurrent(startFolder);
    qunsetenv("SOURCE_DATE_EPOCH");
}

void TestEmpdupeCommands::generatesFileAndSummary()
{
    QTemporaryDir dir;
    const QString report = writeReport(dir, readyReport());
    const QString output = dir.filePath(QStringLiteral("out.A01"));
    const QString summary = dir.filePath(QStringLiteral("summary.txt"));
    const CliRun result = cli({QStringLiteral("generate"), report, QStringLiteral("--output"), output,
                               QStringLiteral("--summary"), summary});
    QCOMPARE(result.code, int(ExitDone));
    QVERIFY(
        result.err.contains(QStringLiteral("Total Payees Count =3\r\n\r\nDerived Total Count =9.000000")));
    QVERIFY(result.err.contains(QStringLiteral("EMPDUPE file saved.\n")));
    QVERIFY(result.err.endsWith(QStringLiteral("Summary file saved.\n")));
    const QByteArray file = readFile(output);
    QCOMPARE(file.size(), 9 * 628);
    QCOMPARE(file.mid(5 * 628, 7), QByteArray("628DINB"));
    QCOMPARE(file.mid(6 * 628, 7), QByteArray("628DEMP"));
    QCOMPARE(file.mid(7 * 628, 7), QByteArray("628DLVP"));
    const QByteArray text = readFile(summary);
    QVERIFY(text.startsWith("Contents of EMPDUPE File.\r\n\r\nEMPDUPE File Name =" + output.toUtf8() +
                            "\r\n\r\nFile Generated =" +
                            QDateTime::fromSecsSinceEpoch(epoch.toLongLong())
                                .toString(QStringLiteral("dd/MM/yyyy HH:mm"))
                                .toUtf8() +
                            "\r\n\r\n"));
    QVERIFY(
        text.endsWith("\r\nTotal Number of Payees = \t3\r\nTotal Gross and Taxable = \t104000\r\nTotal Tax = "
                      "\t27000"));
}

void TestEmpdupeCommands::reproducibleWithSourceDateEpoch()
{
    QTemporaryDir dir;
    const QString report = writeReport(dir, readyReport());
    QDir::setCurrent(dir.path());
    for (const char *round : {"1", "2"}) {
        const CliRun result =
            cli({QStringLiteral("generate"), report, QStringLiteral("--output"),
                 QStringLiteral("a%1.A01").arg(QLatin1String(round)), QStringLiteral("--summary"),
                 QStringLiteral("s.txt"), QStringLiteral("--yes")});
        QCOMPARE(result.code, int(ExitDone));
        QFile::rename(QStringLiteral("s.txt"), QStringLiteral("s%1.txt").arg(QLatin1String(round)));
    }
    QCOMPARE(readFile(QStringLiteral("a1.A01")), readFile(QStringLiteral("a2.A01")));
    const QByteArray first = readFile(QStringLiteral("s1.txt"));
    const QByteArray second = readFile(QStringLiteral("s2.txt"));
    QVERIFY(!first.isEmpty());
    // Only the file name differs between the two summaries.
    QCOMPARE(QByteArray(first).replace("a1.A01", "a2.A01"), second);
}

void TestEmpdupeCommands::defaultOutputInCurrentFolder()
{
    QTemporaryDir dir;
    const QString report = writeReport(dir, readyReport());
    QDir::setCurrent(dir.path());
    QCOMPARE(cli({QStringLiteral("generate"), report}).code, int(ExitDone));
    QCOMPARE(readFile(dir.filePath(QStringLiteral("EMPDUPE.A01"))).size(), 9 * 628);
}

void TestEmpdupeCommands::refusesReportNotReady_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("no payer") << 0 << "The Report has no Payer.";
    QTest::newRow("payer of one letter") << 1 << "The Report has no Payer.";
    QTest::newRow("no supplier") << 2 << "The Report has no Supplier.";
    QTest::newRow("no year") << 3 << "The Report has no year.";
    QTest::newRow("no payees") << 4 << "The Report has no payees.";
    QTest::newRow("payee in error") << 5 << "1 of its 3 payees are not checked.";
    QTest::newRow("payee unchecked") << 6 << "1 of its 3 payees are not checked.";
}

void TestEmpdupeCommands::refusesReportNotReady()
{
    QFETCH(int, fault);
    QFETCH(QString, message);
    Report report = readyReport();
    Payee second = *report.Payees.find(2);
    switch (fault) {
    case 0:
        report.Payer[PayerName].clear();
        break;
    case 1:
        report.Payer[PayerName] = QStringLiteral("A");
        break;
    case 2:
        report.Supplier[SupplierName].clear();
        break;
    case 3:
        report.ReportYear.clear();
        break;
    case 4:
        report.Payees.clear();
        break;
    case 5:
        second.Checked = QStringLiteral("Error");
        report.Payees.store(second);
        break;
    case 6:
        second.Checked.clear();
        report.Payees.store(second);
        break;
    }
    QTemporaryDir dir;
    const QString path = writeReport(dir, report);
    const QString output = dir.filePath(QStringLiteral("EMPDUPE.A01"));
    const CliRun result = cli({QStringLiteral("generate"), path, QStringLiteral("--output"), output});
    QCOMPARE(result.code, int(ExitRefused));
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
    QVERIFY(!QFile::exists(output));
}

void TestEmpdupeCommands::keepsExistingFileUnlessYes()
{
    QTemporaryDir dir;
    const QString report = writeReport(dir, readyReport());
    const QString output = dir.filePath(QStringLiteral("EMPDUPE.A01"));
    QFile old(output);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("earlier lodgement");
    old.close();
    QCOMPARE(cli({QStringLiteral("generate"), report, QStringLiteral("--output"), output}).code,
             int(ExitRefused));
    QCOMPARE(readFile(output), QByteArray("earlier lodgement"));
    QCOMPARE(
        cli({QStringLiteral("generate"), report, QStringLiteral("--output"), output, QStringLiteral("--yes")})
            .code,
        int(ExitDone));
    QCOMPARE(readFile(output).size(), 9 * 628);
}

void TestEmpdupeCommands::badSourceDateEpoch()
{
    QTemporaryDir dir;
    const QString report = writeReport(dir, readyReport());
    qputenv("SOURCE_DATE_EPOCH", "yesterday");
    const CliRun result = cli({QStringLiteral("generate"), report, QStringLiteral("--output"),
                               dir.filePath(QStringLiteral("EMPDUPE.A01"))});
    QCOMPARE(result.code, int(ExitUsage));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("EMPDUPE.A01"))));
}

void TestEmpdupeCommands::accessDenied_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("summary");
    QTest::newRow("EMPDUPE file") << "locked/EMPDUPE.A01"
                                  << "open/EMPDUPESummary.txt";
    QTest::newRow("summary") << "open/EMPDUPE.A01"
                             << "locked/EMPDUPESummary.txt";
}

// Root may write anywhere, so the refused folder is tried as an unprivileged user.
void TestEmpdupeCommands::accessDenied()
{
    QFETCH(QString, output);
    QFETCH(QString, summary);
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        QSKIP("setpriv is not installed");
    QTemporaryDir dir;
    QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ReadOther | QFile::ExeOther);
    const QString report = writeReport(dir, readyReport());
    QFile::setPermissions(report, QFile::permissions(report) | QFile::ReadOther);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("open")));
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("open")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                      QFile::WriteOther | QFile::ExeOther));

    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(setpriv,
                  {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                   QStringLiteral("--clear-groups"), QStringLiteral(TALLYFEN_CLI), QStringLiteral("generate"),
                   report, QStringLiteral("--output"), output, QStringLiteral("--summary"), summary});
    QVERIFY(process.waitForFinished(30000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitCode(), int(ExitRefused));
    QVERIFY2(
        err.endsWith(QStringLiteral("Sorry1 - you do not seem to have write access to this \nfolder, please "
                                    "try a different location.\n")),
        qPrintable(err));
    QCOMPARE(QFile::exists(dir.filePath(output)), output.startsWith(QLatin1String("open")));
    QVERIFY(!QFile::exists(dir.filePath(summary)));
}

void TestEmpdupeCommands::writeFailures_data()
{
    QTest::addColumn<qint64>("sizeLimit");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("lodgementWritten");
    QTest::newRow("EMPDUPE file")
        << qint64(8000) << "An unknown error has occurred during \nthe file save process - Ref #1004."
        << false;
    QTest::newRow("summary") << qint64(18432)
                             << "An unknown error has occurred during \nthe file save process - Ref #1005."
                             << true;
}

// A file size limit makes the writes fail part way, as a full disk would; the files that were
// there before must be left whole.
void TestEmpdupeCommands::writeFailures()
{
    QFETCH(qint64, sizeLimit);
    QFETCH(QString, message);
    QFETCH(bool, lodgementWritten);
    const QString prlimit = QStandardPaths::findExecutable(QStringLiteral("prlimit"));
    if (prlimit.isEmpty())
        QSKIP("prlimit is not installed");
    Report report = readyReport();
    for (qint32 id = 4; id <= 20; ++id)
        report.storePayee(checkedPayee(id, QStringLiteral("INB")));
    QTemporaryDir dir;
    const QString path = writeReport(dir, report);
    const QString output = dir.filePath(QStringLiteral("EMPDUPE.A01"));
    const QString summary = dir.filePath(QStringLiteral("EMPDUPESummary.txt"));
    for (const QString &earlier : {output, summary}) {
        QFile file(earlier);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("earlier");
    }

    QProcess process;
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("trap '' XFSZ; exec \"$@\""), QStringLiteral("sh"),
                   prlimit, QStringLiteral("--fsize=%1").arg(sizeLimit), QStringLiteral(TALLYFEN_CLI),
                   QStringLiteral("generate"), path, QStringLiteral("--output"), output,
                   QStringLiteral("--summary"), summary, QStringLiteral("--yes")});
    QVERIFY(process.waitForFinished(30000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitCode(), int(ExitRefused));
    QVERIFY2(err.contains(message), qPrintable(err));
    QCOMPARE(readFile(output).size() == 26 * 628, lodgementWritten);
    if (!lodgementWritten)
        QCOMPARE(readFile(output), QByteArray("earlier"));
    QCOMPARE(readFile(summary), QByteArray("earlier"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

void TestEmpdupeCommands::stripLineBreaks()
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("broken.A01"));
    const QString out = dir.filePath(QStringLiteral("fixed.A01"));
    QFile file(in);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("628ABC\r\n628DEF\r\n");
    file.close();
    const CliRun result = cli({QStringLiteral("strip-line-breaks"), in, out});
    QCOMPARE(result.code, int(ExitDone));
    QCOMPARE(result.err, QStringLiteral("File Saved.\n"));
    QCOMPARE(readFile(out), QByteArray("628ABC628DEF"));
    QCOMPARE(cli({QStringLiteral("strip-line-breaks"), in, out}).code, int(ExitRefused));
    QCOMPARE(cli({QStringLiteral("strip-line-breaks"), in, out, QStringLiteral("--yes")}).code,
             int(ExitDone));
    QCOMPARE(cli({QStringLiteral("strip-line-breaks"), in}).code, int(ExitUsage));
}

void TestEmpdupeCommands::stripLineBreaksMissingInput()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("fixed.A01"));
    const CliRun result =
        cli({QStringLiteral("strip-line-breaks"), dir.filePath(QStringLiteral("gone.A01")), out});
    QCOMPARE(result.code, int(ExitRefused));
    QCOMPARE(result.err, QStringLiteral("ERROR: Cannot open file\n"));
    QVERIFY(!QFile::exists(out));
}

TALLYFEN_TEST_MAIN(TestEmpdupeCommands)
#include "TestEmpdupeCommands.moc"
