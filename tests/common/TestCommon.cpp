#include "common/Windows1252.h"
#include "common/WriteAccess.h"

#include "support/TestMain.h"
#include <QDir>
#include <QFile>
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
};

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

TALLYFEN_TEST_MAIN(TestCommon)
#include "TestCommon.moc"
