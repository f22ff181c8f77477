#include "CheckAllOracle.h"
#include "PayeeBreaker.h"
#include "checks/CheckAll.h"
#include "checks/PayeeListSort.h"
#include "model/Report.h"
#include "support/ScriptedDialogs.h"

#include "support/TestMain.h"
#include <QRandomGenerator>
#include <QTest>

#include <functional>

namespace tallyfen {

class TestCheckAllRandom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void agreesWithTheOracle_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("empdupeFileOnly");
        for (int year = 2013; year <= 2027; ++year) {
            for (bool only : {false, true})
                QTest::addRow("%d%s", year, only ? " EMPDUPE only" : "") << year << only;
        }
    }
    void agreesWithTheOracle()
    {
        QFETCH(int, year);
        QFETCH(bool, empdupeFileOnly);
        QRandomGenerator random(quint32(year * 2 + (empdupeFileOnly ? 1 : 0)));
        PayeeBreaker breaker(random, year);
        Report report;
        report.ReportYearNumber = year;
        report.EmpdupeFileOnly() = empdupeFileOnly ? 1 : 0;
        QList<Payee> originals;
        for (int i = 0; i < 400; ++i) {
            Payee p = breaker.brokenSample(i);
            if (p.PayeeID == 1 || report.Payees.contains(p.PayeeID))
                p.PayeeID = 1000 + i;
            report.Payees.store(p);
            originals.append(p);
        }
        ScriptedDialogs dialogs;
        PayeeListSort sort;
        const CheckAllResult result = CheckAll(report, dialogs, sort);

        const CheckAllOracle oracle(year, empdupeFileOnly);
        int passed = 0;
        for (const Payee &original : originals) {
            const Payee &checked = *report.Payees.find(original.PayeeID);
            const bool expected = oracle.passes(original);
            if ((checked.Checked == u"Yes") != expected) {
                QFAIL(qPrintable(QStringLiteral("Payee %1 (%2): Check All says %3")
                                     .arg(original.PayeeID)
                                     .arg(original.PayeeType, checked.Checked)));
            }
            if (expected) {
                ++passed;
                QCOMPARE(checked, oracle.tidied(original));
            } else {
                Payee unchanged = original;
                unchanged.Checked = QStringLiteral("Error");
                QCOMPARE(checked, unchanged);
            }
        }
        QCOMPARE(result.ErrorCount, originals.size() - passed);
        // Both outcomes must be well represented, or the comparison proves little.
        QVERIFY2(passed > 40 && passed < originals.size() - 40, qPrintable(QString::number(passed)));
    }
};

} // namespace tallyfen

TALLYFEN_TEST_MAIN(tallyfen::TestCheckAllRandom)

#include "TestCheckAllRandom.moc"
