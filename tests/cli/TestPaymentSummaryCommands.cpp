#include "cli/Cli.h"
#include "model/Report.h"
#include "model/ReportFile.h"
#include "support/CliRun.h"
#include "support/TestEnvironment.h"

#include "support/TestMain.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <unistd.h>

using namespace tallyfen;

namespace {

Payee payee(qint32 id, const QString &type, const QString &firstName)
{
    Payee p;
    p.PayeeID = id;
    p.PayeeType = type;
    p.OriginalAmended = QStringLiteral("O");
    p.FirstName = firstName;
    p.Surname = QStringLiteral("Citizen");
    p.TFN = QStringLiteral("123456782");
    p.PayrollNo = QStringLiteral("E%1").arg(id);
    p.Gross = 1000 * id;
    return p;
}

QString writeReport(const QString &folder, int payerNotInList = 0)
{
    Report report;
    report.Payer[PayerName] = QStringLiteral("Acme Pty Ltd");
    report.ReportYear = QStringLiteral("2022");
    report.ReportYearNumber = 2022;
    report.PayerNotInList() = payerNotInList;
    report.storePayee(payee(1, QStringLiteral("INB"), QStringLiteral("Jo")));
    report.storePayee(payee(2, QStringLiteral("ETP"), QStringLiteral("Sam")));
    const QString path = folder + QStringLiteral("/report.tlyf");
    QString error;
    if (!ReportFile::write(path, report, &error))
        qFatal("%s", qPrintable(error));
    return path;
}

QString pdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList files(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

class TestPaymentSummaryCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void batchWithDefaults();
    void batchWithPattern();
    void badUsage_data();
    void badUsage();
    void refusedPayer_data();
    void refusedPayer();
    void folderWithoutAccess();
    void singlePayee();

private:
    TestEnvironment environment;
};

void TestPaymentSummaryCommands::batchWithDefaults()
{
    QTemporaryDir dir;
    const QString report = writeReport(dir.path());
    const QString out = dir.filePath("out");
    QVERIFY(QDir().mkdir(out));
    const CliRun run = cli({"payment-summaries", report, "--folder", out});
    QCOMPARE(run.err, "2 Payment Summaries Generated\n");
    QCOMPARE(run.code, 0);
    QCOMPARE(files(out),
             (QStringList{"Jo Citizen_2022_Payment_Summary.pdf", "Sam Citizen_2022_Payment_Summary.pdf"}));
    QVERIFY(pdfText(out + "/Jo Citizen_2022_Payment_Summary.pdf")
                .contains(QDate::currentDate().toString("d/M/yyyy")));
}

void TestPaymentSummaryCommands::batchWithPattern()
{
    QTemporaryDir dir;
    const QString report = writeReport(dir.path());
    const CliRun run = cli({"payment-summaries", report, "--folder", dir.path(), "--date", "5/7/2022",
                            "--prefix", "Acme", "--fields", "Payee_Type,Employee_No, ,", "--suffix", ""});
    QCOMPARE(run.code, 0);
    QCOMPARE(files(dir.path()), (QStringList{"Acme_ETP_E2.pdf", "Acme_INB_E1.pdf", "report.tlyf"}));
    const QString text = pdfText(dir.filePath("Acme_INB_E1.pdf"));
    QVERIFY(text.contains("5/7/2022"));
    QVERIFY(!text.contains("05/07/2022"));
}

void TestPaymentSummaryCommands::badUsage_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("no folder") << QStringList{};
    QTest::newRow("three fields") << QStringList{"--folder", "/tmp", "--fields", "TFN,Year,Payee_Name"};
    QTest::newRow("unknown field") << QStringList{"--folder", "/tmp", "--fields", "TFN,Year,Name, "};
    QTest::newRow("no such date") << QStringList{"--folder", "/tmp", "--date", "31/2/2022"};
    QTest::newRow("date in another order") << QStringList{"--folder", "/tmp", "--date", "2022-07-05"};
}

void TestPaymentSummaryCommands::badUsage()
{
    QFETCH(QStringList, options);
    QTemporaryDir dir;
    const QString report = writeReport(dir.path());
    const CliRun run = cli(QStringList{"payment-summaries", report} + options);
    QCOMPARE(run.code, 2);
    QVERIFY(!run.err.isEmpty());
    QCOMPARE(files(dir.path()), QStringList{"report.tlyf"});
}

void TestPaymentSummaryCommands::refusedPayer_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("all payees") << QStringList{"payment-summaries", "REPORT", "--folder", "DIR"};
    QTest::newRow("one payee") << QStringList{"payment-summary", "REPORT",   "--payee", "1",
                                              "--output",        "DIR/x.pdf"};
}

void TestPaymentSummaryCommands::refusedPayer()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    const QString report = writeReport(dir.path(), 2);
    arguments.replaceInStrings("REPORT", report).replaceInStrings("DIR", dir.path());
    const CliRun run = cli(arguments);
    QCOMPARE(run.code, 3);
    QCOMPARE(run.err, "The current Payer in this Report is not in the Payer List. \n"
                      "Please Add this Payer to the Payer List or select a different Payer.\n");
    QCOMPARE(files(dir.path()), QStringList{"report.tlyf"});
}

// CliRun as an unprivileged user, since root may write anywhere whatever the permissions say.
void TestPaymentSummaryCommands::folderWithoutAccess()
{
    if (::geteuid() != 0)
        QSKIP("needs root to switch to an unprivileged user");
    QTemporaryDir dir;
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther);
    const QString report = writeReport(dir.path());
    QFile::setPermissions(report, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    const QString locked = dir.filePath("locked");
    QVERIFY(QDir().mkdir(locked));

    QProcess process;
    process.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", TALLYFEN_CLI,
                              "payment-summaries", report, "--folder", locked});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(
        QString::fromUtf8(process.readAllStandardError()),
        "Sorry1 - you do not seem to have write access to this \nfolder, please try a different location.\n");
    QCOMPARE(process.exitCode(), 3);
    QVERIFY(files(locked).isEmpty());
}

void TestPaymentSummaryCommands::singlePayee()
{
    QTemporaryDir dir;
    const QString report = writeReport(dir.path());
    const QString output = dir.filePath("sam.pdf");
    CliRun run = cli({"payment-summary", report, "--payee", "2", "--output", output, "--date", "05/07/2022"});
    QCOMPARE(run.err, "Payment Summary Saved.\n");
    QCOMPARE(run.code, 0);
    QString text = pdfText(output);
    QVERIFY(text.contains("Sam Citizen"));
    QVERIFY(text.contains("05/07/2022"));

    // An existing file is replaced only when --yes says so.
    run = cli({"payment-summary", report, "--payee", "1", "--output", output});
    QCOMPARE(run.code, 3);
    QVERIFY(pdfText(output).contains("Sam Citizen"));
    run = cli({"payment-summary", report, "--payee", "1", "--output", output, "--yes", "--date", "5/7/2022"});
    QCOMPARE(run.code, 0);
    text = pdfText(output);
    QVERIFY(text.contains("Jo Citizen"));
    QVERIFY(text.contains("05/07/2022"));

    run = cli({"payment-summary", report, "--payee", "7", "--output", dir.filePath("x.pdf")});
    QCOMPARE(run.code, 3);
    QCOMPARE(run.err, "The Report has no payee with Payee ID 7.\n");
    run = cli({"payment-summary", report, "--payee", "x", "--output", dir.filePath("x.pdf")});
    QCOMPARE(run.code, 2);
    QVERIFY(!QFile::exists(dir.filePath("x.pdf")));
}

TALLYFEN_TEST_MAIN(TestPaymentSummaryCommands)
#include "TestPaymentSummaryCommands.moc"
