#include "cli/Cli.h"
#include "empdupe/EmpdupeSummary.h"
#include "empdupe/GenerateEmpdupe.h"
#include "model/Report.h"
#include "support/CliRun.h"
#include "support/SamplePayees.h"
#include "support/ScriptedDialogs.h"

#include "support/TestMain.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace tallyfen;

namespace {

// A lodgement file of one INB payee for 2024, as the generator writes it.
QByteArray lodgementFile(const QString &folder)
{
    Report report;
    report.Payer[PayerName] = QStringLiteral("Acme Widgets Pty Ltd");
    report.Payer[PayerABN] = QStringLiteral("53004085616");
    report.Payer[PayerBranch] = QStringLiteral("001");
    report.Supplier[SupplierName] = QStringLiteral("Acme Payroll Services");
    report.Supplier[SupplierABN] = QStringLiteral("11223491505");
    report.ReportYear = QStringLiteral("2024");
    report.ReportYearNumber = 2024;
    report.Payees.store(sampleInb(2024));
    const QString path = folder + QStringLiteral("/generated.A01");
    ScriptedDialogs dialogs;
    dialogs.chooseFile(path);
    EmpdupeSummary summary;
    GenerateEmpdupe(report, folder, summary, dialogs, QDateTime());
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

} // namespace

class TestValidateCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exitsByWhatItFinds();
    void listsFindingsAsJson();
};

void TestValidateCommand::exitsByWhatItFinds()
{
    QTemporaryDir dir;
    const QByteArray good = lodgementFile(dir.path());
    QVERIFY(!good.isEmpty());
    QByteArray bad = good;
    bad.replace(5 * 628 + 231, 8, "0000A000");

    const CliRun clean =
        cli({QStringLiteral("validate"), write(dir.filePath(QStringLiteral("good.A01")), good)});
    QCOMPARE(clean.code, 0);
    QCOMPARE(clean.out, QStringLiteral("No findings in 7 records.\n"));

    const CliRun faulty =
        cli({QStringLiteral("validate"), write(dir.filePath(QStringLiteral("bad.A01")), bad)});
    QCOMPARE(faulty.code, 1);
    QVERIFY2(faulty.out.contains(QStringLiteral("\n6\tDINB\tTaxWithheld\t232-239\tError\t")),
             qPrintable(faulty.out));

    const CliRun missing = cli({QStringLiteral("validate"), dir.filePath(QStringLiteral("none.A01"))});
    QCOMPARE(missing.code, 3);
    QVERIFY(missing.err.contains(QStringLiteral("none.A01")));

    QCOMPARE(cli({QStringLiteral("validate")}).code, 2);
}

void TestValidateCommand::listsFindingsAsJson()
{
    QTemporaryDir dir;
    QByteArray bad = lodgementFile(dir.path());
    bad.replace(5 * 628 + 8, 9, "123456783");
    const CliRun result = cli({QStringLiteral("validate"), QStringLiteral("--json"),
                               write(dir.filePath(QStringLiteral("bad.A01")), bad)});
    QCOMPARE(result.code, 1);
    const QJsonObject json = QJsonDocument::fromJson(result.out.toUtf8()).object();
    QCOMPARE(json.value(QStringLiteral("records")).toInt(), 7);
    QCOMPARE(json.value(QStringLiteral("version")).toInt(), 130);
    const QJsonArray findings = json.value(QStringLiteral("findings")).toArray();
    QCOMPARE(findings.size(), 1);
    const QJsonObject finding = findings.first().toObject();
    QCOMPARE(finding.value(QStringLiteral("record")).toInt(), 6);
    QCOMPARE(finding.value(QStringLiteral("identifier")).toString(), QStringLiteral("DINB"));
    QCOMPARE(finding.value(QStringLiteral("field")).toString(), QStringLiteral("TFN"));
    QCOMPARE(finding.value(QStringLiteral("firstPosition")).toInt(), 9);
    QCOMPARE(finding.value(QStringLiteral("lastPosition")).toInt(), 17);
    QCOMPARE(finding.value(QStringLiteral("severity")).toString(), QStringLiteral("Warning"));
}

TALLYFEN_TEST_MAIN(TestValidateCommand)
#include "TestValidateCommand.moc"
