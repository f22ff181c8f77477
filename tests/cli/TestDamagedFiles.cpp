#include "model/PayerList.h"
#include "model/Report.h"
#include "model/ReportFile.h"
#include "support/TestEnvironment.h"

#include "support/TestMain.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace tallyfen;

// A Payer List or Report whose content does not end where its counts say is reported with what
// was read, saved over only with --yes, and then kept beside the new file; a file that is not a
// Payer List export is refused by payers import before anything changes.
class TestDamagedFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void damagedPayerList_data();
    void damagedPayerList();
    void reportWithBytesAfterItsEnd_data();
    void reportWithBytesAfterItsEnd();
    void payersImportRefusesWhatIsNoExport_data();
    void payersImportRefusesWhatIsNoExport();
    void payersImportRefusesFieldsTooLong();

private:
    struct Run
    {
        int code;
        QString out;
        QString err;
    };
    Run cli(const QStringList &arguments);
    QString path(const QString &name) const { return dir->filePath(name); }
    QString payerListPath() const
    {
        return home->home() + QStringLiteral("/Documents/Tallyfen/") + PayerList::fileName;
    }
    static QByteArray contents(const QString &path);
    static void write(const QString &path, const QByteArray &bytes);
    static QStringList besides(const QString &path);
    QByteArray threeEntries() const;

    std::unique_ptr<TestEnvironment> home;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestDamagedFiles::init()
{
    home = std::make_unique<TestEnvironment>();
    dir = std::make_unique<QTemporaryDir>();
    QDir().mkpath(QFileInfo(payerListPath()).absolutePath());
    write(path("acme.json"), R"({"LegalName": "ACME PTY LTD", "ABN": "51 824 753 556", "Branch": "009",
                                 "AddressLine1": "1 MAIN ST", "Suburb": "SYDNEY", "State": "NSW",
                                 "PCode": "2000", "ContactName": "JO BLOGGS",
                                 "ContactTelephone": "02 9999 9999"})");
}

TestDamagedFiles::Run TestDamagedFiles::cli(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home->home());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home->home() + QStringLiteral("/config"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(dir->path());
    process.start(QStringLiteral(TALLYFEN_CLI), arguments);
    if (!process.waitForFinished(30000))
        qFatal("tallyfen-cli did not finish");
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QByteArray TestDamagedFiles::contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestDamagedFiles::write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture");
}

// The names of the copies kept beside a file.
QStringList TestDamagedFiles::besides(const QString &path)
{
    const QFileInfo file(path);
    return file.dir().entryList({file.fileName() + QStringLiteral(".damaged-*")}, QDir::Files);
}

QByteArray TestDamagedFiles::threeEntries() const
{
    PayerList list;
    for (const char *branch : {"001", "002", "003"}) {
        PayerListEntry payer;
        payer.LegalName = QStringLiteral("PAYER %1").arg(QLatin1String(branch));
        payer.ABN = QStringLiteral("51824753556");
        payer.Branch = QLatin1String(branch);
        list.store(payer.key(), payer);
    }
    return list.toBytes();
}

void TestDamagedFiles::damagedPayerList_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("entriesRead");
    QTest::addColumn<QString>("said");
    QByteArray countOne = threeEntries();
    qToLittleEndian<qint32>(1, countOne.data());
    QTest::newRow("count says fewer")
        << countOne << 1 << "more bytes follow its last entry. 1 entries could be read.";
    QByteArray countFive = threeEntries();
    qToLittleEndian<qint32>(5, countFive.data());
    QTest::newRow("count says more") << countFive << 3
                                     << "it ends before its last entry. 3 entries could be read.";
    QTest::newRow("cut short") << threeEntries().chopped(10) << 2
                               << "it ends before its last entry. 2 entries could be read.";
}

void TestDamagedFiles::damagedPayerList()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, entriesRead);
    QFETCH(QString, said);
    write(payerListPath(), bytes);

    const Run listed = cli({"payers", "list"});
    QCOMPARE(listed.code, 1);
    QVERIFY2(listed.err.contains(QStringLiteral("LivePayerList.mpl is damaged: ") + said),
             qPrintable(listed.err));
    QCOMPARE(listed.out.count(u'\n'), entriesRead);

    const Run refused = cli({"payers", "add", "acme.json"});
    QCOMPARE(refused.code, 3);
    QVERIFY2(refused.err.contains("The Payer List was not changed."), qPrintable(refused.err));
    QCOMPARE(contents(payerListPath()), bytes);
    QVERIFY(besides(payerListPath()).isEmpty());

    const Run added = cli({"payers", "add", "acme.json", "--yes"});
    QVERIFY2(added.code == 0, qPrintable(added.err));
    const QStringList kept = besides(payerListPath());
    QCOMPARE(kept.size(), 1);
    QCOMPARE(contents(QFileInfo(payerListPath()).dir().filePath(kept.first())), bytes);
    QCOMPARE(cli({"payers", "list"}).out.count(u'\n'), entriesRead + 1);
}

void TestDamagedFiles::reportWithBytesAfterItsEnd_data()
{
    QTest::addColumn<QByteArray>("tail");
    Report other;
    other.ReportYear = QStringLiteral("2020");
    QTest::newRow("5,000 bytes appended") << QByteArray(5000, 'x');
    QTest::newRow("two Reports joined") << ReportFile::toBytes(other);
}

void TestDamagedFiles::reportWithBytesAfterItsEnd()
{
    QFETCH(QByteArray, tail);
    Report report;
    report.ReportYear = QStringLiteral("2024");
    const QByteArray damaged = ReportFile::toBytes(report) + tail;
    write(path("r.tlyf"), damaged);

    const Run shown = cli({"show", "r.tlyf"});
    QCOMPARE(shown.code, 1);
    QVERIFY2(shown.err.startsWith("This file is damaged: it holds more bytes than its Report."),
             qPrintable(shown.err));

    QCOMPARE(cli({"set-ref", "r.tlyf", "MINE"}).code, 3);
    QCOMPARE(contents(path("r.tlyf")), damaged);
    QVERIFY(besides(path("r.tlyf")).isEmpty());

    QCOMPARE(cli({"set-ref", "r.tlyf", "MINE", "--yes"}).code, 1);
    const QStringList kept = besides(path("r.tlyf"));
    QCOMPARE(kept.size(), 1);
    QCOMPARE(contents(path(kept.first())), damaged);
    const Run again = cli({"show", "r.tlyf"});
    QCOMPARE(again.code, 0);
    QVERIFY(again.out.contains("Year ended 30 June: 2024"));
}

void TestDamagedFiles::payersImportRefusesWhatIsNoExport_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray negative(4, '\0');
    qToLittleEndian<qint32>(-3, negative.data());
    QTest::newRow("a negative count") << negative + threeEntries().mid(4);
    QTest::newRow("4 KB of zeros") << QByteArray(4096, '\0');
    Report report;
    report.ReportYear = QStringLiteral("2024");
    QTest::newRow("a Report file") << ReportFile::toBytes(report);
    PayerListEntry misfiled;
    misfiled.ABN = QStringLiteral("51824753556");
    misfiled.Branch = QStringLiteral("001");
    PayerList wrongKey;
    wrongKey.store(QStringLiteral("junk"), misfiled);
    QTest::newRow("a key that is not ABN and branch") << wrongKey.toBytes();
}

void TestDamagedFiles::payersImportRefusesWhatIsNoExport()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(cli({"payers", "add", "acme.json"}).code == 0);
    const QByteArray before = contents(payerListPath());
    write(path("foreign.mpl"), bytes);

    const Run refused = cli({"payers", "import", "foreign.mpl", "--yes"});
    QCOMPARE(refused.code, 3);
    QCOMPARE(refused.err,
             QStringLiteral("foreign.mpl is not a Payer List export file, so nothing was imported.\n\n"
                            "Choose a Payer List export file made with Export.\n"));
    QCOMPARE(contents(payerListPath()), before);
}

void TestDamagedFiles::payersImportRefusesFieldsTooLong()
{
    PayerListEntry payer;
    payer.LegalName = QString(10000, u'A');
    payer.ABN = QStringLiteral("51824753556");
    payer.Branch = QStringLiteral("001");
    PayerList exported;
    exported.store(payer.key(), payer);
    write(path("long.mpl"), exported.toBytes());

    const Run refused = cli({"payers", "import", "long.mpl", "--yes"});
    QCOMPARE(refused.code, 3);
    QCOMPARE(refused.err,
             QStringLiteral("long.mpl holds the Payer 51824753556001, whose PayerName is longer than "
                            "200 characters, so nothing was imported.\n"));
    QVERIFY(!QFile::exists(payerListPath()));
}

TALLYFEN_TEST_MAIN(TestDamagedFiles)
#include "TestDamagedFiles.moc"
