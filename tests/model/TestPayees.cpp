#include "TestPayees.h"

#include "model/Report.h"

#include "support/TestMain.h"
#include <QTest>

using namespace tallyfen;

// Gives every field of a record a distinct value, so that a lost or swapped field shows.
static Payee filledRecord(qint32 id)
{
    Payee record;
    int n = 1;
    for (const Payee::Field &field : Payee::fields()) {
        if (field.isText())
            record.*field.text = QStringLiteral("%1-%2").arg(QLatin1String(field.name)).arg(n);
        else
            record.*field.number = n * 1000 + 7;
        ++n;
    }
    record.PayeeID = id;
    return record;
}

void TestPayees::fieldTableFollowsRecordOrder()
{
    const auto &fields = Payee::fields();
    QCOMPARE(int(fields.size()), 71);
    QCOMPARE(fields[0].name, "PayeeID");
    QCOMPARE(fields[19].name, "Postcode");
    QVERIFY(!fields[19].isText());
    QCOMPARE(fields[63].name, "Checked");
    QCOMPARE(fields[70].name, "ReservedInt4");
    int texts = 0;
    for (const auto &field : fields)
        texts += field.isText() ? 1 : 0;
    QCOMPARE(texts, 41);
}

void TestPayees::copiesCarryEveryField()
{
    const Payee original = filledRecord(42);
    Payee copy;
    copy = original;
    QCOMPARE(copy, original);
    QCOMPARE(copy.ReservedText3, original.ReservedText3);
    QCOMPARE(copy.ReservedInt4, original.ReservedInt4);
    Payee &self = copy;
    copy = self;
    QCOMPARE(copy, original);

    PayeeMap map;
    map.store(original);
    Payee edited = *map.find(42);
    edited.Surname = QStringLiteral("Changed");
    QCOMPARE(map.find(42)->Surname, original.Surname); // the map keeps its own copy
}

void TestPayees::mapWalksInAscendingID()
{
    PayeeMap map;
    for (qint32 id : {20, 3, 11})
        map.store(filledRecord(id));
    QList<qint32> order;
    for (const auto &entry : map)
        order.append(entry.first);
    QCOMPARE(order, (QList<qint32>{3, 11, 20}));

    Payee replacement = filledRecord(11);
    replacement.Surname = QStringLiteral("Replaced");
    map.store(replacement);
    QCOMPARE(map.count(), 3);
    QCOMPARE(map.find(11)->Surname, QStringLiteral("Replaced"));
    map.remove(3);
    QVERIFY(!map.find(3));
    QCOMPARE(map.largestID(), 20);
}

void TestPayees::newPayeeID_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("problem");
    QTest::newRow("largest allowed") << qint64(999999999) << QString();
    QTest::newRow("ten digits") << qint64(1000000000)
                                << QStringLiteral("The unique Payee ID number must be less than 10 digits.");
    QTest::newRow("zero") << qint64(0) << QStringLiteral("You must provide a unique Payee ID number.");
    QTest::newRow("taken") << qint64(7)
                           << QStringLiteral("This Unique Payee ID already exists - please choose another.");
    QTest::newRow("free") << qint64(8) << QString();
}

void TestPayees::newPayeeID()
{
    QFETCH(qint64, id);
    QFETCH(QString, problem);
    PayeeMap map;
    map.store(filledRecord(7));
    QCOMPARE(newPayeeIDProblem(id, map), problem);
}

void TestPayees::highestPayeeIDOnlyRises()
{
    Report report;
    QCOMPARE(report.offeredPayeeID(), Q_INT64_C(1));
    report.storePayee(filledRecord(5));
    report.storePayee(filledRecord(3));
    QCOMPARE(report.HighestPayeeID(), 5);
    QCOMPARE(report.offeredPayeeID(), Q_INT64_C(6));
    report.HighestPayeeID() = 2147483647; // an imported ID as it was read
    QCOMPARE(report.offeredPayeeID(), Q_INT64_C(2147483648));
}

void TestPayees::resetEmptiesEverythingButYearNumber()
{
    Report report;
    report.IntSlots.fill(9);
    report.TextSlots.fill(QStringLiteral("x"));
    report.Payer[PayerName] = QStringLiteral("Acme");
    report.Supplier[SupplierGatewayID] = QStringLiteral("gw");
    report.PayerSnapshot[19] = QStringLiteral("checked");
    report.EmpdupeSlots[44] = QStringLiteral("b");
    report.PayerDate() = 123456;
    report.ReportYear = QStringLiteral("2022");
    report.ReportYearNumber = 2022;
    report.storePayee(filledRecord(12));

    report.reset();
    QVERIFY(std::all_of(report.IntSlots.begin(), report.IntSlots.end(), [](qint32 v) { return v == 0; }));
    QVERIFY(report.TextSlots[31].isEmpty());
    QVERIFY(report.Payer[PayerName].isEmpty());
    QVERIFY(report.Supplier[SupplierGatewayID].isEmpty());
    QVERIFY(report.PayerSnapshot[19].isEmpty());
    QVERIFY(report.EmpdupeSlots[44].isEmpty());
    QCOMPARE(report.PayerDate(), 0);
    QVERIFY(report.ReportYear.isEmpty());
    QVERIFY(report.Payees.isEmpty());
    QCOMPARE(report.offeredPayeeID(), Q_INT64_C(1));
    QCOMPARE(report.ReportYearNumber, 2022);
}

TALLYFEN_TEST_MAIN(TestPayees)
