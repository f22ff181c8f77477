#include "common/FileLock.h"
#include "common/SilentDialogs.h"
#include "model/Report.h"
#include "model/ReportFile.h"
#include "support/TestEnvironment.h"
#include "transfer/ImportFiles.h"

#include "support/TestMain.h"
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyfen;

// Several runs of the command line at once on one Report or on the shared Payer List: each
// change is made to what the others saved, so none is lost; a file held too long is refused.
class TestSharedFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void twoWritersOfOneReportLoseNothing();
    void twoWritersOfThePayerListLoseNothing();
    void aHeldReportIsRefusedAndLeftAlone();
    void aLockLeftByADeadProcessIsTakenOver();

private:
    struct Run
    {
        int code;
        QString out;
        QString err;
    };
    QProcess *start(const QStringList &arguments);
    static Run finish(QProcess *process);
    Run cli(const QStringList &arguments) { return finish(start(arguments)); }
    QString path(const QString &name) const { return dir->filePath(name); }
    void write(const QString &name, const QByteArray &bytes);
    static Report readReport(const QString &path);

    std::unique_ptr<TestEnvironment> home;
    std::unique_ptr<QTemporaryDir> dir;
    std::vector<std::unique_ptr<QProcess>> processes;
};

void TestSharedFiles::init()
{
    processes.clear();
    home = std::make_unique<TestEnvironment>();
    dir = std::make_unique<QTemporaryDir>();
}

QProcess *TestSharedFiles::start(const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home->home());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home->home() + QStringLiteral("/config"));
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(dir->path());
    process->start(QStringLiteral(TALLYFEN_CLI), arguments);
    processes.push_back(std::move(process));
    return processes.back().get();
}

TestSharedFiles::Run TestSharedFiles::finish(QProcess *process)
{
    if (!process->waitForFinished(60000))
        qFatal("tallyfen-cli did not finish");
    return {process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1,
            QString::fromUtf8(process->readAllStandardOutput()),
            QString::fromUtf8(process->readAllStandardError())};
}

void TestSharedFiles::write(const QString &name, const QByteArray &bytes)
{
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture");
}

Report TestSharedFiles::readReport(const QString &path)
{
    Report report;
    SilentDialogs dialogs;
    if (ReportFile::read(path, report, dialogs) != ReportFile::ReadResult::Loaded)
        qFatal("cannot read the Report");
    return report;
}

void TestSharedFiles::twoWritersOfOneReportLoseNothing()
{
    QCOMPARE(cli({"new", "r.tlyf", "--year", "2018"}).code, 0);
    write("inb.txt", importFile({payeeLine(52, {{1, "4"}, {6, "Good"}})}));
    constexpr int rounds = 12;
    for (int round = 1; round <= rounds; ++round) {
        const QString ref = QStringLiteral("REF %1").arg(round);
        QProcess *import = start({"import", "r.tlyf", "--type", "INB", "inb.txt"});
        QProcess *setRef = start({"set-ref", "r.tlyf", ref});
        const Run imported = finish(import);
        const Run referenced = finish(setRef);
        QVERIFY2(imported.code == 0, qPrintable(imported.err));
        QVERIFY2(referenced.code == 0, qPrintable(referenced.err));
        const Report report = readReport(path("r.tlyf"));
        QCOMPARE(report.Payees.count(), round);
        QCOMPARE(report.FileReference(), ref);
    }
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList({"inb.txt", "r.tlyf"}));
}

void TestSharedFiles::twoWritersOfThePayerListLoseNothing()
{
    const auto payer = [](int number) {
        return QStringLiteral(R"({"LegalName": "PAYER %1 PTY LTD", "ABN": "51 824 753 556", "Branch": "%2",
                                  "AddressLine1": "1 MAIN ST", "Suburb": "SYDNEY", "State": "NSW",
                                  "PCode": "2000", "ContactName": "JO BLOGGS",
                                  "ContactTelephone": "02 9999 9999"})")
            .arg(number)
            .arg(number, 3, 10, QLatin1Char('0'))
            .toUtf8();
    };
    constexpr int rounds = 10;
    for (int round = 0; round < rounds; ++round) {
        write("a.json", payer(2 * round + 1));
        write("b.json", payer(2 * round + 2));
        QProcess *first = start({"payers", "add", "a.json"});
        QProcess *second = start({"payers", "add", "b.json"});
        const Run a = finish(first);
        const Run b = finish(second);
        QVERIFY2(a.code == 0, qPrintable(a.err));
        QVERIFY2(b.code == 0, qPrintable(b.err));
    }
    const Run listed = cli({"payers", "list"});
    QCOMPARE(listed.code, 0);
    QCOMPARE(listed.out.count(u'\n'), 2 * rounds);
}

void TestSharedFiles::aHeldReportIsRefusedAndLeftAlone()
{
    QCOMPARE(cli({"new", "r.tlyf", "--year", "2018"}).code, 0);
    const QByteArray before = [&] {
        QFile file(path("r.tlyf"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QLockFile held(FileLock::lockPathFor(path("r.tlyf")));
    QVERIFY(held.tryLock());

    const Run refused = cli({"set-ref", "r.tlyf", "MINE"});
    QCOMPARE(refused.code, 3);
    QVERIFY2(refused.err.startsWith(QStringLiteral("r.tlyf is in use by test_cli (process %1) on ")
                                        .arg(QCoreApplication::applicationPid())),
             qPrintable(refused.err));
    QVERIFY2(refused.err.contains(QSysInfo::machineHostName()), qPrintable(refused.err));
    QFile file(path("r.tlyf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TestSharedFiles::aLockLeftByADeadProcessIsTakenOver()
{
    QCOMPARE(cli({"new", "r.tlyf", "--year", "2018"}).code, 0);
    // A holder that was killed while it held the lock: its lock file stays behind.
    QProcess *holder = start({"set-ref", "r.tlyf", "KILLED"});
    QVERIFY(holder->waitForStarted());
    const qint64 deadPid = holder->processId();
    holder->kill();
    finish(holder);
    QFile lock(FileLock::lockPathFor(path("r.tlyf")));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(deadPid) + "\ntallyfen-cli\n" + QSysInfo::machineHostName().toUtf8() +
               '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n');
    lock.close();

    // Killed while it removed a stale lock, it would also leave the guard of that removal.
    QVERIFY(QFile::copy(lock.fileName(), lock.fileName() + QStringLiteral(".rmlock")));

    const Run taken = cli({"set-ref", "r.tlyf", "AFTER"});
    QVERIFY2(taken.code == 0, qPrintable(taken.err));
    QCOMPARE(readReport(path("r.tlyf")).FileReference(), QStringLiteral("AFTER"));
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"r.tlyf"});
}

TALLYFEN_TEST_MAIN(TestSharedFiles)

#include "TestSharedFiles.moc"
