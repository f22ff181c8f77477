#include "cli/Cli.h"
#include "model/Report.h"
#include "model/ReportFile.h"
#include "support/CliRun.h"
#include "support/SamplePayees.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include "support/TestMain.h"
#include <QFile>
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

    void badUsage() { QCOMPARE(cli({QStringLiteral("check")}).code, 2); }
};

} // namespace tallyfen

TALLYFEN_TEST_MAIN(tallyfen::TestCheckCommand)
#include "TestCheckCommand.moc"
