#include "common/SilentDialogs.h"
#include "empdupe/EmpdupeSummary.h"
#include "empdupe/GenerateEmpdupe.h"
#include "model/PayerList.h"
#include "model/Report.h"
#include "model/ReportFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"
#include "transfer/ImportFiles.h"

#include "support/TestMain.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace tallyfen;

// Paths a command must neither read nor write: pipes, devices and folders, an output that is
// the command's own input, and files far larger than their kind can be. Each is refused with a
// message and exit 3, at once, leaving every file as it was.
class TestUnreadableAndUnwritable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void outputsAreRefused_data();
    void outputsAreRefused();
    void inputsThatNeverEndAreRefused_data();
    void inputsThatNeverEndAreRefused();
    void oversizedInputsAreRefused_data();
    void oversizedInputsAreRefused();

private:
    struct Run
    {
        int code;
        QString err;
    };
    Run cli(const QStringList &arguments);
    QString path(const QString &name) const { return dir->filePath(name); }
    QByteArray contents(const QString &name) const;
    void makeFixtures();

    std::unique_ptr<TestEnvironment> home;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestUnreadableAndUnwritable::init()
{
    home = std::make_unique<TestEnvironment>();
    dir = std::make_unique<QTemporaryDir>();
    makeFixtures();
}

TestUnreadableAndUnwritable::Run TestUnreadableAndUnwritable::cli(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home->home());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home->home() + QStringLiteral("/config"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(dir->path());
    process.start(QStringLiteral(TALLYFEN_CLI), arguments);
    // A command that blocks on a pipe or reads a device without end is a failure, not a wait.
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return {-1, QStringLiteral("still running after 10 seconds")};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

QByteArray TestUnreadableAndUnwritable::contents(const QString &name) const
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestUnreadableAndUnwritable::makeFixtures()
{
    Report report;
    report.ReportYear = QStringLiteral("2018");
    report.ReportYearNumber = 2018;
    Payee payee;
    payee.PayeeID = 4;
    payee.PayeeType = QStringLiteral("INB");
    payee.Surname = QStringLiteral("Smith");
    payee.Postcode = 2000;
    report.storePayee(payee);
    QString error;
    if (!ReportFile::write(path("r.tlyf"), report, &error))
        qFatal("cannot write the Report");
    ScriptedDialogs generating;
    generating.chooseFile(path("EMPDUPE.A01"));
    EmpdupeSummary summary;
    if (GenerateEmpdupe(report, dir->path(), summary, generating) != Outcome::Done)
        qFatal("cannot write the EMPDUPE file");
    if (::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600) != 0 ||
        ::link(QFile::encodeName(path("r.tlyf")).constData(),
               QFile::encodeName(path("hard.tlyf")).constData()) != 0)
        qFatal("cannot make the pipe or the link");
    QDir().mkdir(path("folder"));
    QFile inb(path("inb.txt"));
    const QByteArray line = importFile({payeeLine(52, {{1, "4"}, {6, "Good"}})});
    if (!inb.open(QIODevice::WriteOnly) || inb.write(line) != line.size())
        qFatal("cannot write the import file");
}

void TestUnreadableAndUnwritable::outputsAreRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("untouched");
    QTest::addColumn<QString>("said");
    QTest::newRow("export onto its Report")
        << QStringList{"export", "r.tlyf", "--type", "INB", "--output", "r.tlyf", "--yes"} << "r.tlyf"
        << "r.tlyf is the file being read (r.tlyf), so it cannot also be written.";
    QTest::newRow("export onto a link of its Report")
        << QStringList{"export", "r.tlyf", "--type", "INB", "--output", "hard.tlyf", "--yes"} << "r.tlyf"
        << "hard.tlyf is the file being read (r.tlyf)";
    QTest::newRow("load-empdupe onto its input")
        << QStringList{"load-empdupe", "EMPDUPE.A01", "--output", "EMPDUPE.A01", "--yes"} << "EMPDUPE.A01"
        << "EMPDUPE.A01 is the file being read";
    QTest::newRow("strip-line-breaks onto its input")
        << QStringList{"strip-line-breaks", "EMPDUPE.A01", "EMPDUPE.A01", "--yes"} << "EMPDUPE.A01"
        << "EMPDUPE.A01 is the file being read";
    QTest::newRow("export onto a folder")
        << QStringList{"export", "r.tlyf", "--type", "INB", "--output", "folder", "--yes"} << "r.tlyf"
        << "folder is a folder: name a file to write.";
    QTest::newRow("new onto a pipe") << QStringList{"new", "fifo", "--year", "2024", "--yes"} << "r.tlyf"
                                     << "fifo is not a regular file";
    QTest::newRow("save-as onto a pipe") << QStringList{"save-as", "r.tlyf", "fifo", "--yes"} << "r.tlyf"
                                         << "fifo is not a regular file";
}

void TestUnreadableAndUnwritable::outputsAreRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, untouched);
    QFETCH(QString, said);
    const QByteArray before = contents(untouched);
    const Run run = cli(arguments);
    QCOMPARE(run.code, 3);
    QVERIFY2(run.err.contains(said), qPrintable(run.err));
    QCOMPARE(contents(untouched), before);
    QVERIFY(QFileInfo(path("folder")).isDir());
    QVERIFY(!QFileInfo::exists(path("folder.txt")));
    struct stat status = {};
    QVERIFY(::stat(QFile::encodeName(path("fifo")).constData(), &status) == 0 && S_ISFIFO(status.st_mode));
}

void TestUnreadableAndUnwritable::inputsThatNeverEndAreRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    const QString pipe = QStringLiteral("fifo is not a regular file");
    const QString zero = QStringLiteral("/dev/zero is not a regular file");
    QTest::newRow("validate a pipe") << QStringList{"validate", "fifo"} << pipe;
    QTest::newRow("validate a device") << QStringList{"validate", "/dev/zero"} << zero;
    QTest::newRow("show a pipe") << QStringList{"show", "fifo"} << pipe;
    QTest::newRow("set-ref on a device") << QStringList{"set-ref", "/dev/zero", "X", "--yes"} << zero;
    QTest::newRow("import a pipe") << QStringList{"import", "r.tlyf", "--type", "INB", "fifo"} << pipe;
    QTest::newRow("import a device") << QStringList{"import", "r.tlyf", "--type", "INB", "/dev/urandom"}
                                     << "/dev/urandom is not a regular file";
    QTest::newRow("load-empdupe a pipe")
        << QStringList{"load-empdupe", "fifo", "--output", "new.tlyf"} << pipe;
    QTest::newRow("strip-line-breaks a device")
        << QStringList{"strip-line-breaks", "/dev/zero", "out.A01"} << zero;
    QTest::newRow("payers add a pipe") << QStringList{"payers", "add", "fifo"} << pipe;
    QTest::newRow("payers import a pipe") << QStringList{"payers", "import", "fifo"} << pipe;
    QTest::newRow("show a folder") << QStringList{"show", "folder"} << "folder is a folder, not a file.";
}

void TestUnreadableAndUnwritable::inputsThatNeverEndAreRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    const QByteArray before = contents("r.tlyf");
    const Run run = cli(arguments);
    QCOMPARE(run.code, 3);
    QVERIFY2(run.err.contains(said), qPrintable(run.err));
    QCOMPARE(contents("r.tlyf"), before);
    QVERIFY(!QFileInfo::exists(path("new.tlyf")));
    QVERIFY(!QFileInfo::exists(path("out.A01")));
}

void TestUnreadableAndUnwritable::oversizedInputsAreRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("said");
    QTest::newRow("a Report") << QStringList{"show", "huge"} << "huge" << (4LL << 30) + 1
                              << "huge is too large to read: it holds 4294967297 bytes, and a file of this "
                                 "kind holds at most 4 GiB.";
    QTest::newRow("an import file") << QStringList{"import", "r.tlyf", "--type", "INB", "huge"} << "huge"
                                    << (1LL << 30) + 1 << "huge is too large to read";
    QTest::newRow("an EMPDUPE file") << QStringList{"validate", "huge"} << "huge" << (1LL << 30) + 1
                                     << "huge is too large to read";
    QTest::newRow("a JSON file") << QStringList{"payers", "add", "huge"} << "huge" << (256LL << 20) + 1
                                 << "huge is too large to read";
    QTest::newRow("the Payer List") << QStringList{"payers", "list"}
                                    << "HOME/Documents/Tallyfen/LivePayerList.mpl" << (256LL << 20) + 1
                                    << "LivePayerList.mpl is too large to read";
}

void TestUnreadableAndUnwritable::oversizedInputsAreRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(qint64, size);
    QFETCH(QString, said);
    // A sparse file: as large as it says, without the disk space.
    const QString huge = file.startsWith(QLatin1String("HOME/")) ? home->home() + file.mid(4)
                                                                 : QDir(dir->path()).filePath(file);
    QDir().mkpath(QFileInfo(huge).absolutePath());
    QFile sparse(huge);
    QVERIFY(sparse.open(QIODevice::WriteOnly));
    QVERIFY(sparse.resize(size));
    sparse.close();
    const QByteArray before = contents("r.tlyf");
    const Run run = cli(arguments);
    QCOMPARE(run.code, 3);
    QVERIFY2(run.err.contains(said), qPrintable(run.err));
    QCOMPARE(contents("r.tlyf"), before);
}

TALLYFEN_TEST_MAIN(TestUnreadableAndUnwritable)
#include "TestUnreadableAndUnwritable.moc"
