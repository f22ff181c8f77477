#include "checks/PayeeListSort.h"
#include "checks/PayeeListText.h"
#include "checks/StableMergeSort.h"
#include "support/SamplePayees.h"
#include "support/ScriptedDialogs.h"

#include "support/TestMain.h"
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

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

    // A long column of amounts, some unreadable: one message for the sort, not one per
    // comparison.
    void unreadableAmountReportedOncePerSort()
    {
        QList<QStringList> rows;
        for (int i = 0; i < 500; ++i)
            rows.append({QString::number(i), i % 3 == 0
                                                 ? QStringLiteral("1.2.%1").arg(i % 10, 2, 10, QChar(u'0'))
                                                 : QStringLiteral("%1.50").arg(i)});
        PayeeListSort sort;
        sort.setSort(1, true);
        ScriptedDialogs dialogs;
        sort.sortRows(rows, &dialogs);
        QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("Does not convert to a valid integer.")});
        QCOMPARE(rows.size(), 500);
    }

    // A text column with repeats, where the locale's order is not the order of the character
    // codes: the whole sort agrees with a stable sort by the locale-aware comparison.
    void textColumnFollowsLocaleOrder()
    {
        const QStringList texts = {"b",   "C",   "a",      "B",      "c",   "A",
                                   "Zed", "zed", "Éclair", "eclair", "b-c", "bc"};
        QList<QStringList> rows;
        for (int i = 0; i < 200; ++i)
            rows.append({QString::number(i), texts.at((i * 5) % texts.size())});
        QList<QStringList> expected = rows;
        std::stable_sort(expected.begin(), expected.end(), [](const QStringList &a, const QStringList &b) {
            return a.at(1).localeAwareCompare(b.at(1)) < 0;
        });
        PayeeListSort sort;
        sort.setSort(1, true);
        sort.sortRows(rows, nullptr);
        QCOMPARE(rows, expected);
    }

    // Numbers, dates, amounts and text in one column: the comparison is no ordering there, yet
    // the sort keeps every row, and sorting the same rows twice gives the same order.
    void mixedColumnKeepsEveryRow()
    {
        const QStringList kinds = {"abc", "5",     "1.5.00", "01/01/2020", "",
                                   "9",   "12.50", "Zed",    "100",        "x.00"};
        QList<QStringList> rows;
        for (int i = 0; i < 1000; ++i)
            rows.append({QString::number(i), kinds.at((i * 7) % kinds.size())});
        for (bool ascending : {true, false}) {
            PayeeListSort sort;
            sort.setSort(1, ascending);
            QList<QStringList> once = rows;
            QList<QStringList> twice = rows;
            sort.sortRows(once, nullptr);
            sort.sortRows(twice, nullptr);
            QCOMPARE(once, twice);
            QStringList ids;
            for (const QStringList &row : once)
                ids.append(row.at(0));
            ids.sort();
            QStringList expected;
            for (const QStringList &row : rows)
                expected.append(row.at(0));
            expected.sort();
            QCOMPARE(ids, expected);
        }
    }

    // The merge sort against the standard library's stable sort on an ordering, on the inputs
    // that break merge sorts: sizes around powers of two, sorted, reversed, all equal, sawtooth.
    void mergeSortMatchesStableSort_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("shape");
        for (int size : {0, 1, 2, 3, 7, 8, 9, 63, 64, 65, 1000}) {
            for (const char *shape : {"sorted", "reversed", "equal", "sawtooth", "random"})
                QTest::addRow("%s %d", shape, size) << size << QString::fromLatin1(shape);
        }
    }
    void mergeSortMatchesStableSort()
    {
        QFETCH(int, size);
        QFETCH(QString, shape);
        QRandomGenerator random(size);
        std::vector<std::pair<int, int>> items; // key, position
        for (int i = 0; i < size; ++i) {
            const int key = shape == u"sorted"     ? i
                            : shape == u"reversed" ? size - i
                            : shape == u"equal"    ? 4
                            : shape == u"sawtooth" ? i % 5
                                                   : int(random.bounded(size / 4 + 1));
            items.emplace_back(key, i);
        }
        auto byKey = [](const std::pair<int, int> &a, const std::pair<int, int> &b) {
            return a.first < b.first;
        };
        std::vector<std::pair<int, int>> expected = items;
        std::stable_sort(expected.begin(), expected.end(), byKey);
        stableMergeSort(items, byKey);
        QVERIFY(items == expected);
    }

    // Comparisons that contradict themselves: the sort still ends with every element once.
    void mergeSortSurvivesAnyComparison_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("always less") << 0;
        QTest::newRow("never less") << 1;
        QTest::newRow("random answers") << 2;
    }
    void mergeSortSurvivesAnyComparison()
    {
        QFETCH(int, answer);
        QRandomGenerator random(7);
        std::vector<int> items(1025);
        for (std::size_t i = 0; i < items.size(); ++i)
            items[i] = int(i);
        stableMergeSort(items,
                        [&](int, int) { return answer == 0 || (answer == 2 && random.bounded(2) == 0); });
        std::sort(items.begin(), items.end());
        for (std::size_t i = 0; i < items.size(); ++i)
            QCOMPARE(items[i], int(i));
    }

    void rowTexts()
    {
        Payee inb = sampleInb(2022);
        inb.PayeeID = 42;
        inb.PayrollNo = QStringLiteral("E7");
        inb.Checked = QStringLiteral("Yes");
        QCOMPARE(payeeListRow(inb), (QStringList{"42", "E7", "INB", "Smith", "Jane", "123 456 782", "Yes"}));
        Payee voluntary = sampleBus(2022);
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
