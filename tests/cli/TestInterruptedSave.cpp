#include "common/SilentDialogs.h"
#include "model/Report.h"
#include "model/ReportFile.h"
#include "support/TestEnvironment.h"

#include "support/TestMain.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <unistd.h>

using namespace tallyfen;

// A save killed at any moment leaves the Report file whole, as it was or as it was to become,
// and nothing beside it that the next save does not remove.
class TestInterruptedSave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedMidSave();
};

namespace {

Report reportOf(int payees, const QString &surname)
{
    Report report;
    report.ReportYear = QStringLiteral("2022");
    for (qint32 id = 1; id <= payees; ++id) {
        Payee payee;
        payee.PayeeID = id;
        payee.PayeeType = QStringLiteral("INB");
        payee.Surname = surname + QString::number(id);
        payee.AddressLine1 = QStringLiteral("Unit %1, 100 A Street With A Long Enough Name").arg(id);
        payee.Gross = id;
        report.Payees.store(payee);
    }
    return report;
}

int payeesIn(const QString &path)
{
    Report report;
    SilentDialogs dialogs;
    return ReportFile::read(path, report, dialogs) == ReportFile::ReadResult::Loaded ? report.Payees.count()
                                                                                     : -1;
}

} // namespace

void TestInterruptedSave::killedMidSave()
{
    TestEnvironment environment;
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("new.tlyf"));
    const QString target = dir.filePath(QStringLiteral("report.tlyf"));
    constexpr int newPayees = 10000;
    constexpr int oldPayees = 3;
    QString error;
    QVERIFY(ReportFile::write(source, reportOf(newPayees, QStringLiteral("New")), &error));
    QVERIFY(QFileInfo(source).size() > 3 * 1024 * 1024);
    const QByteArray oldBytes = ReportFile::toBytes(reportOf(oldPayees, QStringLiteral("Old")));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), environment.home());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), environment.home() + QStringLiteral("/config"));
    const auto start = [&](QProcess &process) {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write(oldBytes) == oldBytes.size());
        old.close();
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TALLYFEN_CLI),
                      {QStringLiteral("save-as"), source, target, QStringLiteral("--yes")});
        QVERIFY(process.waitForStarted());
    };

    const auto entries = [&dir] {
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.sort();
        return names.join(u' ');
    };

    // A whole run tells how long opening and saving take here, so that the kills fall all over
    // them; a kill that comes after the end does not count, and another round is run.
    QElapsedTimer timer;
    {
        QProcess process;
        timer.start();
        start(process);
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(payeesIn(target), newPayees);
    }
    const qint64 wholeRunUs = timer.nsecsElapsed() / 1000;

    int kills = 0;
    for (int round = 0; kills < 20 && round < 100; ++round) {
        QProcess process;
        start(process);
        const qint64 delayUs = QRandomGenerator::global()->bounded(wholeRunUs);
        usleep(useconds_t(delayUs));
        ::kill(pid_t(process.processId()), SIGKILL);
        QVERIFY(process.waitForFinished(30000));
        if (process.exitStatus() == QProcess::CrashExit)
            ++kills;
        const int payees = payeesIn(target);
        QVERIFY2(payees == oldPayees || payees == newPayees,
                 qPrintable(QStringLiteral("killed after %1 us: %2 payees").arg(delayUs).arg(payees)));
        // A kill between naming the finished file and putting it in place leaves it under its
        // hidden name, for the next save to remove, and a kill while the Report is locked leaves
        // the lock of a dead process, which the next save takes over and removes; nothing else
        // may be left.
        QString left = entries();
        QStringList names = left.split(u' ');
        names.removeAll(QStringLiteral("report.tlyf.lock"));
        names.removeAll(QStringLiteral("report.tlyf.lock.rmlock"));
        left = names.join(u' ');
        QVERIFY2(left == QStringLiteral("new.tlyf report.tlyf") ||
                     left == QStringLiteral(".report.tlyf.tallyfen-saving new.tlyf report.tlyf"),
                 qPrintable(left));
    }
    QCOMPARE(kills, 20);

    QProcess process;
    start(process);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(entries(), QStringLiteral("new.tlyf report.tlyf"));
}

TALLYFEN_TEST_MAIN(TestInterruptedSave)
#include "TestInterruptedSave.moc"
