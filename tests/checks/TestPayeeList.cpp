#include "SamplePayees.h"
#include "checks/PayeeListSort.h"
#include "checks/PayeeListText.h"
#include "support/ScriptedDialogs.h"

#include "support/TestMain.h"
#include <QTest>

namespace tallyfen {

class TestPayeeList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void compare_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("numbers, not text") << "9"
                                           << "10" << -1;
        QTest::newRow("numbers equal") << "007"
                                       << "7" << 0;
        QTest::newRow("empty counts as digits") << ""
                                                << "3" << -1;
        QTest::newRow("ten digits are text") << "1000000000"
                                             << "999" << -1;
        QTest::newRow("dates by year first") << "31/12/2020"
                                             << "01/01/2021" << -1;
        QTest::newRow("dates by month") << "01/03/2021"
                                        << "28/02/2021" << 1;
        QTest::newRow("dates by day") << "02/03/2021"
                                      << "01/03/2021" << 1;
        QTest::newRow("amounts with cents") << "100.50"
                                            << "99.99" << 1;
        QTest::newRow("amounts equal") << "5.00"
                                       << "5.00" << 0;
        QTest::newRow("text") << "Adams"
                              << "Brown" << -1;
        QTest::newRow("text, case sensitive") << "Brown"
                                              << "Brown" << 0;
        QTest::newRow("checked values") << "Error"
                                        << "Yes" << -1;
    }
    void compare()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        const int found = PayeeListSort::compareTexts(a, b, nullptr);
        QCOMPARE((found > 0) - (found < 0), order);
    }

    // Text columns follow the direction of their heading like the others.
    void directionApliesToEveryKind_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("ascending");
        QTest::newRow("numbers") << QStringList{"100", "9", "10"} << QStringList{"9", "10", "100"};
        QTest::newRow("dates") << QStringList{"01/01/2021", "15/06/2020", "02/01/2021"}
                               << QStringList{"15/06/2020", "01/01/2021", "02/01/2021"};
        QTest::newRow("text") << QStringList{"Yes", "Error", "No"} << QStringList{"Error", "No", "Yes"};
    }
    void directionApliesToEveryKind()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, ascending);
        QList<QStringList> rows;
        for (const QString &text : texts)
            rows.append({QStringLiteral("x"), text});
        PayeeListSort sort;
        sort.clickHeading(1);
        QVERIFY(sort.ascending());
        sort.sortRows(rows, nullptr);
        QStringList order;
        for (const QStringList &row : rows)
            order.append(row.at(1));
        QCOMPARE(order, ascending);

        sort.clickHeading(1);
        QVERIFY(!sort.ascending());
        sort.sortRows(rows, nullptr);
        order.clear();
        for (const QStringList &row : rows)
            order.append(row.at(1));
        std::reverse(ascending.begin(), ascending.end());
        QCOMPARE(order, ascending);
    }

    void otherColumnSortsAscending()
    {
        PayeeListSort sort;
        sort.setSort(2, false);
        sort.clickHeading(4);
        QCOMPARE(sort.column(), 4);
        QVERIFY(sort.ascending());
    }

    void unreadableAmountIsReported()
    {
        ScriptedDialogs dialogs;
        const int order =
            PayeeListSort::compareTexts(QStringLiteral("1.5.00"), QStringLiteral("2.00"), &dialogs);
        QVERIFY(order < 0);
        QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("Does not convert to a valid integer.")});
    }

    void rowTexts()
    {
        CCards inb = sampleInb(2022);
        inb.PayeeID = 42;
        inb.PayrollNo = QStringLiteral("E7");
        inb.Checked = QStringLiteral("Yes");
        QCOMPARE(payeeListRow(inb), (QStringList{"42", "E7", "INB", "Smith", "Jane", "123 456 782", "Yes"}));
        CCards voluntary = sampleBus(2022);
        voluntary.BusPaymentType = QStringLiteral("Voluntary Agreement");
        voluntary.ABN = QStringLiteral("51824753556");
        QCOMPARE(shownIdentifier(voluntary), QStringLiteral("51 824 753 556"));
        voluntary.ABN = QStringLiteral("5182475355");
        QCOMPARE(shownIdentifier(voluntary), QStringLiteral("5182475355"));
        inb.TFN = QStringLiteral("1234");
        QCOMPARE(shownIdentifier(inb), QStringLiteral("1234"));
    }

    void copyText()
    {
        const QList<QStringList> rows = {{"1", "", "INB", "Smith", "Jane", "123 456 782", "Yes"},
                                         {"2", "E2", "ETP", "Jones", "Bo", "", "Error"}};
        QCOMPARE(payeeListCopyText(rows),
                 QStringLiteral("Payee_ID\tEmp_No\tSurname\tGiven_Name\tTFN\tDate_Signed\tChecked\r\n\r\n"
                                "1\t\tINB\tSmith\tJane\t123 456 782\tYes\r\n"
                                "2\tE2\tETP\tJones\tBo\t\tError\r\n"));
    }
};

} // namespace tallyfen

TALLYFEN_TEST_MAIN(tallyfen::TestPayeeList)

#include "TestPayeeList.moc"
