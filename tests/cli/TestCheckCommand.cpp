#include "cli/Cli.h"
#include "model/Report.h"
#include "model/ReportFile.h"
#include "support/CliRun.h"
#include "support/SamplePayees.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include "support/TestMain.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace tallyfen {

class TestCheckCommand : public QObject
{
    Q_OBJECT

    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString writeReport(const Report &report)
    {
        const QString path = dir.filePath(QStringLiteral("payees.tlyf"));
        QString error;
        if (!ReportFile::write(path, report, &error))
            qFatal("cannot write the fixture: %s", qPrintable(error));
        return path;
    }

    static Report sampleReport()
    {
        Report report;
        report.ReportYear = QStringLiteral("2022");
        report.ReportYearNumber = 2022;
        Payee good = sampleInb(2022);
        good.PayeeID = 20;
        good.Surname = QStringLiteral("  Brown  ");
        Payee bad = sampleEtp(2022);
        bad.PayeeID = 3;
        bad.Surname = QStringLiteral("X");
        report.Payees.store(good);
        report.Payees.store(bad);
        return report;
    }

    TestEnvironment environment;
    QTemporaryDir dir;

private Q_SLOTS:
    void printsEachPayeeAndKeepsTheFile()
    {
        const QString path = writeReport(sampleReport());
        const QByteArray before = readAll(path);
        const CliRun result = cli({QStringLiteral("check"), path});
        QCOMPARE(result.code, 1);
        QCOMPARE(result.out, QStringLiteral("3\tError\n20\tYes\n"));
        QVERIFY(result.err.startsWith(QStringLiteral("Completed - Errors were detected.")));
        QCOMPARE(readAll(path), before);
    }

    void saveWritesResultsBack()
    {
        const QString path = writeReport(sampleReport());
        const CliRun result = cli({QStringLiteral("check"), QStringLiteral("--save"), path});
        QCOMPARE(result.code, 1);
        Report reread;
        ScriptedDialogs dialogs;
        QCOMPARE(ReportFile::read(path, reread, dialogs), ReportFile::ReadResult::Loaded);
        QCOMPARE(reread.Payees.find(20)->Checked, QStringLiteral("Yes"));
        QCOMPARE(reread.Payees.find(20)->Surname, QStringLiteral("Brown"));
        QCOMPARE(reread.Payees.find(3)->Checked, QStringLiteral("Error"));
        QCOMPARE(reread.Payees.find(3)->Surname, QStringLiteral("X"));
    }

    void cleanReportExitsZero()
    {
        Report report = sampleReport();
        report.Payees.remove(3);
        const QString path = writeReport(report);
        const CliRun result = cli({QStringLiteral("check"), path});
        QCOMPARE(result.code, 0);
        QCOMPARE(result.out, QStringLiteral("20\tYes\n"));
        QCOMPARE(result.err, QStringLiteral("Completed - there were no errors.\n"));
    }

    // Saving a Report that was read only in part would drop what could not be read.
    void partlyReadReportIsNotSaved()
    {
        const QString path = writeReport(sampleReport());
        QByteArray bytes = readAll(path);
        bytes.chop(40);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const CliRun result = cli({QStringLiteral("check"), QStringLiteral("--save"), path});
        QCOMPARE(result.code, 3);
        QVERIFY(result.err.contains(
            QStringLiteral("The Report was read only in part, so the results were not saved.")));
        QCOMPARE(readAll(path), bytes);
    }

    // Without --save nothing is lost, but a clean result from part of a Report is no result.
    void partlyReadCleanReportExitsOne()
    {
        Report report = sampleReport();
        report.Payees.remove(3);
        QByteArray bytes = ReportFile::toBytes(report);
        bytes.chop(10);
        const QString path = dir.filePath(QStringLiteral("cut.tlyf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const CliRun result = cli({QStringLiteral("check"), path});
        QCOMPARE(result.out, QStringLiteral("20\tYes\n"));
        QCOMPARE(result.code, 1);
    }

    void unreadableReportIsRefused()
    {
        const CliRun result = cli({QStringLiteral("check"), dir.filePath(QStringLiteral("missing.tlyf"))});
        QCOMPARE(result.code, 3);
        QVERIFY(result.out.isEmpty());
    }

    // Warnings are listed also where Ignore Warnings let the payee pass.
    void jsonListsEveryPayeeWithItsFindings()
    {
        Report report = sampleReport();
        Payee accepted = sampleInb(2022);
        accepted.PayeeID = 7;
        accepted.Surname = QStringLiteral("Y");
        accepted.FirstName.clear();
        accepted.SecondName.clear();
        accepted.IgnoreWarnings = QStringLiteral("Yes");
        report.Payees.store(accepted);
        const QString path = writeReport(report);
        const CliRun result =
            cli({QStringLiteral("check"), QStringLiteral("--json"), QStringLiteral("--save"), path});
        QCOMPARE(result.code, 1);
        QJsonParseError error;
        const QJsonObject document = QJsonDocument::fromJson(result.out.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonArray payees = document.value("payees").toArray();
        QCOMPARE(payees.size(), 3);

        const QJsonObject failed = payees.at(0).toObject();
        QCOMPARE(failed.value("PayeeID").toInt(), 3);
        QCOMPARE(failed.value("type").toString(), QStringLiteral("ETP"));
        QCOMPARE(failed.value("result").toString(), QStringLiteral("Error"));
        QVERIFY(failed.value("name").toString().startsWith(QStringLiteral("X")));
        const QJsonArray failedFindings = failed.value("findings").toArray();
        QCOMPARE(failedFindings.size(), 1);
        const QJsonObject surname = failedFindings.at(0).toObject();
        QCOMPARE(surname.value("field").toString(), QStringLiteral("Surname"));
        QCOMPARE(surname.value("label").toString(), QStringLiteral("Surname"));
        QCOMPARE(surname.value("severity").toString(), QStringLiteral("warning"));
        QVERIFY2(surname.value("message").toString().startsWith(QStringLiteral("holds \"X\"")),
                 qPrintable(surname.value("message").toString()));

        const QJsonObject passedWithWarnings = payees.at(1).toObject();
        QCOMPARE(passedWithWarnings.value("PayeeID").toInt(), 7);
        QCOMPARE(passedWithWarnings.value("result").toString(), QStringLiteral("Yes"));
        QStringList fields;
        for (const QJsonValue finding : passedWithWarnings.value("findings").toArray()) {
            QCOMPARE(finding.toObject().value("severity").toString(), QStringLiteral("warning"));
            fields.append(finding.toObject().value("label").toString());
        }
        QCOMPARE(fields, (QStringList{"Surname", "First Name"}));

        QCOMPARE(payees.at(2).toObject().value("result").toString(), QStringLiteral("Yes"));
        QVERIFY(payees.at(2).toObject().value("findings").toArray().isEmpty());
        const QJsonObject counts = document.value("counts").toObject();
        QCOMPARE(counts.value("payees").toInt(), 3);
        QCOMPARE(counts.value("passed").toInt(), 2);
        QCOMPARE(counts.value("errors").toInt(), 1);
        QCOMPARE(counts.value("warningsOnly").toInt(), 2);

        // --save works with --json as without it.
        Report reread;
        ScriptedDialogs dialogs;
        QCOMPARE(ReportFile::read(path, reread, dialogs), ReportFile::ReadResult::Loaded);
        QCOMPARE(reread.Payees.find(3)->Checked, QStringLiteral("Error"));
        QCOMPARE(reread.Payees.find(20)->Surname, QStringLiteral("Brown"));
    }

    void explainAddsALinePerFinding()
    {
        Report report = sampleReport();
        Payee bad = sampleInb(2022);
        bad.PayeeID = 9;
        bad.TFN.clear();
        bad.Postcode = 999999;
        report.Payees.store(bad);
        const CliRun result =
            cli({QStringLiteral("check"), QStringLiteral("--explain"), writeReport(report)});
        QCOMPARE(result.code, 1);
        const QStringList lines = result.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.at(0), QStringLiteral("3\tError"));
        QVERIFY2(lines.at(1).startsWith(QStringLiteral("    Surname: holds \"X\"")), qPrintable(lines.at(1)));
        QCOMPARE(lines.at(2), QStringLiteral("9\tError"));
        QVERIFY(lines.contains(
            QStringLiteral("    TFN: is empty; enter the TFN, or 000000000 when the payee quoted none")));
        QVERIFY(lines.contains(QStringLiteral("    Postcode: holds \"999999\"; must be at most 4 digits")));
        QVERIFY(lines.contains(QStringLiteral("    Postcode: holds 999999; must be at most 9999")));
        QCOMPARE(lines.constLast(), QStringLiteral("20\tYes"));
        // The payee lines themselves are those of the plain output.
        QStringList payeeLines;
        for (const QString &line : lines) {
            if (!line.startsWith(u' '))
                payeeLines.append(line);
        }
        QCOMPARE(payeeLines, (QStringList{"3\tError", "9\tError", "20\tYes"}));
    }

    void badUsage()
    {
        QCOMPARE(cli({QStringLiteral("check")}).code, 2);
        const QString path = writeReport(sampleReport());
        QCOMPARE(
            cli({QStringLiteral("check"), QStringLiteral("--json"), QStringLiteral("--explain"), path}).code,
            2);
    }
};

} // namespace tallyfen

TALLYFEN_TEST_MAIN(tallyfen::TestCheckCommand)
#include "TestCheckCommand.moc"
