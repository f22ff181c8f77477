#include "common/SaveWholeFile.h"
#include "common/Windows1252.h"
#include "common/WriteAccess.h"

#include "support/TestMain.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyfen;

class TestCommon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windows1252_data();
    void windows1252();
    void everyByteDecodesAsTheCodePage();
    void probeLeavesTheFolderAsItWas();
    void saveReplacesTheFileAlone();
    void failedSaveKeepsTheOldFile();
};

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

void TestCommon::windows1252_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("Smith & Co") << QStringLiteral("Smith & Co");
    // 0x80..0x9F differ from Latin-1: these prove the real code page is there.
    QTest::newRow("euro") << QByteArray("\x80") << QStringLiteral("\u20ac");
    QTest::newRow("curly quotes") << QByteArray("\x93O\x92"
                                                "Brien\x94")
                                  << QStringLiteral("\u201cO\u2019Brien\u201d");
    QTest::newRow("Y diaeresis") << QByteArray("\x9f") << QStringLiteral("\u0178");
    QTest::newRow("latin-1 range") << QByteArray("Ren\xe9") << QStringLiteral("Ren\u00e9");
}

void TestCommon::windows1252()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(fromWindows1252(bytes), text);
    QCOMPARE(toWindows1252(text), bytes);
}

void TestCommon::everyByteDecodesAsTheCodePage()
{
    QByteArray all(256, Qt::Uninitialized);
    for (int byte = 0; byte < 256; ++byte)
        all[byte] = char(byte);
    QCOMPARE(fromWindows1252(all), QStringDecoder("windows-1252").decode(all));
    QVERIFY(fromWindows1252(QByteArray()).isNull());
}

void TestCommon::probeLeavesTheFolderAsItWas()
{
    QTemporaryDir dir;
    // A file of the user's own under the name older releases probed with.
    QFile mine(dir.filePath(QStringLiteral("mytemp.foo")));
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.write("mine");
    mine.close();

    QCOMPARE(probeWriteAccess(dir.path()), WriteAccess::Granted);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("mytemp.foo")});
    QVERIFY(mine.open(QIODevice::ReadOnly));
    QCOMPARE(mine.readAll(), QByteArray("mine"));

    QCOMPARE(probeWriteAccess(dir.filePath(QStringLiteral("missing"))), WriteAccess::Failed);
}

// A save keeps the file's permissions, writes through a link to the file it points to, and
// removes what a save killed at its last step left under the hidden name.
void TestCommon::saveReplacesTheFileAlone()
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("report.tlyf"));
    writeFile(real, "old");
    QVERIFY(QFile::setPermissions(real, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    writeFile(dir.filePath(QStringLiteral(".report.tlyf.tallyfen-saving")), "left by a killed save");
    const QString link = dir.filePath(QStringLiteral("link.tlyf"));
    QVERIFY(QFile::link(real, link));

    QCOMPARE(saveWholeFile(link, [](QIODevice &file) { return writeAll(file, "new"); }), SaveResult::Saved);
    QCOMPARE(contentOf(real), QByteArray("new"));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFile::permissions(real),
             QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::WriteOwner | QFileDevice::WriteUser |
                 QFileDevice::ReadGroup);
    QCOMPARE(entriesOf(dir.path()), (QStringList{QStringLiteral("link.tlyf"), QStringLiteral("report.tlyf")}));

    const QString fresh = dir.filePath(QStringLiteral("new.txt"));
    QCOMPARE(saveWholeFile(fresh, [](QIODevice &file) { return writeAll(file, "first"); }), SaveResult::Saved);
    QCOMPARE(contentOf(fresh), QByteArray("first"));
}

void TestCommon::failedSaveKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.tlyf"));
    writeFile(path, "old");
    const auto halfThenFail = [](QIODevice &file) { return writeAll(file, "half") && false; };
    QCOMPARE(saveWholeFile(path, halfThenFail), SaveResult::WriteFailed);
    QCOMPARE(contentOf(path), QByteArray("old"));
    QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("report.tlyf")});

    QCOMPARE(saveWholeFile(dir.path(), halfThenFail), SaveResult::NotCreated);
    QCOMPARE(saveWholeFile(dir.filePath(QStringLiteral("missing/report.tlyf")), halfThenFail),
             SaveResult::NotCreated);
}

TALLYFEN_TEST_MAIN(TestCommon)
#include "TestCommon.moc"
