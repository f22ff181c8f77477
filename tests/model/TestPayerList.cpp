#include "TestPayerList.h"

#include "model/PayerList.h"
#include "model/Report.h"
#include "support/ReportBytes.h"
#include "support/ScriptedDialogs.h"

#include "support/TestMain.h"
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyfen;

static PayerListEntry payer(const QString &abn, const QString &branch, const QString &name)
{
    PayerListEntry p;
    p.Ref = QStringLiteral("R-") + name;
    p.LegalName = name;
    p.ABN = abn;
    p.Branch = branch;
    p.Reserved2 = QStringLiteral("kept");
    p.State = QStringLiteral("NSW");
    p.PCode = QStringLiteral("2000");
    p.Date = 1600000000;
    return p;
}

static void appendEntry(ReportBytes &b, const QString &key, const PayerListEntry &p)
{
    b.text(key).text(p.Ref).text(p.LegalName).text(p.TradingName).text(p.ABN).text(p.Reserved1);
    b.text(p.Reserved2).text(p.Reserved3).text(p.Branch).text(p.AddressLine1).text(p.AddressLine2);
    b.text(p.Suburb).text(p.State).text(p.PCode).text(p.Country).text(p.ContactName).text(p.ContactTelephone);
    b.text(p.FaxNo).i64(p.Date);
}

static void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void TestPayerList::emptyListIsFourZeroBytes()
{
    QCOMPARE(PayerList().toBytes(), QByteArray(4, '\0'));
}

void TestPayerList::fileMatchesIndependentWriter()
{
    // Keys are ordered by code unit: "5...002" after "5...001", a lower-case letter after digits.
    const PayerListEntry a =
        payer(QStringLiteral("51824753556"), QStringLiteral("002"), QStringLiteral("Branch Two"));
    const PayerListEntry b =
        payer(QStringLiteral("51824753556"), QStringLiteral("001"), QStringLiteral("Branch One"));
    const PayerListEntry c = payer(QStringLiteral("x"), QStringLiteral("001"), QStringLiteral("Odd"));
    PayerList list;
    for (const PayerListEntry &p : {c, a, b})
        list.store(p.key(), p);

    ReportBytes expected;
    expected.i32(3);
    appendEntry(expected, b.key(), b);
    appendEntry(expected, a.key(), a);
    appendEntry(expected, c.key(), c);
    QCOMPARE(list.toBytes(), expected.bytes);

    QTemporaryDir dir;
    const QString path = dir.filePath(PayerList::fileName);
    writeFile(path, expected.bytes);
    PayerList back;
    back.store(QStringLiteral("stale"), PayerListEntry());
    QCOMPARE(back.load(path), PayerList::ReadResult::Read);
    QCOMPARE(back.count(), 3);
    QVERIFY(!back.contains(QStringLiteral("stale")));
    QCOMPARE(*back.find(a.key()), a);
    QVERIFY(back.write(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected.bytes);
}

void TestPayerList::eightBitTextsAndRepeatedKeys()
{
    ReportBytes b;
    b.i32(2);
    for (const char *name : {"First", "Caf\xe9"}) {
        b.text8("51824753556001").text8("").text8(name);
        for (int i = 0; i < 15; ++i)
            b.text8("");
        b.i64(0);
    }
    QTemporaryDir dir;
    writeFile(dir.filePath(PayerList::fileName), b.bytes);
    PayerList list;
    QCOMPARE(list.load(dir.filePath(PayerList::fileName)), PayerList::ReadResult::Read);
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.find(QStringLiteral("51824753556001"))->LegalName, QStringLiteral("Caf\u00e9"));
}

void TestPayerList::payerCheck_data()
{
    QTest::addColumn<QString>("reportKey");
    QTest::addColumn<QString>("listABN"); // the ABN the list holds for key 51824753556001
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("notInList");
    QTest::addColumn<QString>("reportABN");
    QTest::newRow("no Payer") << ""
                              << "51824753556" << false << "" << 0 << "51824753556";
    QTest::newRow("unchanged") << "51824753556001"
                               << "51824753556" << false << "" << 0 << "51824753556";
    QTest::newRow("ABN edited in the list")
        << "51824753556001"
        << "53004085616" << false << "The Payer's ABN has been changed as per the current Payer List" << 0
        << "53004085616";
    QTest::newRow("removed from the list")
        << "51824753556009"
        << "51824753556" << false
        << "This Payer in this file is not in the current Payer List. \r\n\r\nYou must add this Payer to the "
           "Payer "
           "List or select a Payer from the current Payer List if you intend to generate any files."
        << 2 << "51824753556";
    QTest::newRow("damaged list") << "51824753556001"
                                  << "51824753556" << true << "Unable to load Payer data from file" << 2
                                  << "51824753556";
}

void TestPayerList::payerCheck()
{
    QFETCH(QString, reportKey);
    QFETCH(QString, listABN);
    QFETCH(bool, damaged);
    QFETCH(QString, message);
    QFETCH(int, notInList);
    QFETCH(QString, reportABN);
    QTemporaryDir dir;
    PayerList onDisk;
    onDisk.store(QStringLiteral("51824753556001"),
                 payer(listABN, QStringLiteral("001"), QStringLiteral("In List")));
    QByteArray bytes = onDisk.toBytes();
    if (damaged)
        bytes.chop(3);
    writeFile(dir.filePath(PayerList::fileName), bytes);

    Report report;
    report.PayerKey() = reportKey;
    report.Payer[PayerName] = QStringLiteral("Name In Report");
    report.Payer[PayerABN] = QStringLiteral("51824753556");
    report.PayerNotInList() = 2;
    PayerList list;
    ScriptedDialogs dialogs;
    list.checkReportPayer(report, dir.path(), dialogs);
    QCOMPARE(dialogs.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(report.PayerNotInList(), reportKey.isEmpty() ? 2 : notInList);
    QCOMPARE(report.Payer[PayerABN], reportABN);
    QCOMPARE(report.Payer[PayerName], QStringLiteral("Name In Report"));
}

TALLYFEN_TEST_MAIN(TestPayerList)
