#include "checks/CheckAll.h"
#include "checks/PayeeListSort.h"
#include "model/Report.h"
#include "support/SamplePayees.h"
#include "support/ScriptedDialogs.h"

#include "support/TestMain.h"
#include <QTest>

namespace tallyfen {

namespace {

const QString errorsMessage =
    QStringLiteral("Completed - Errors were detected.\n\nPayee List has been sorted by the Checked column to "
                   "move all Payees that "
                   "need to be Updated to the top of the List for easy identification.");
const QString noErrorsMessage = QStringLiteral("Completed - there were no errors.");

Report reportOf(int year, std::initializer_list<Payee> payees)
{
    Report report;
    report.ReportYearNumber = year;
    report.ReportYear = QString::number(year);
    for (const Payee &payee : payees)
        report.Payees.store(payee);
    return report;
}

Payee withID(Payee record, qint32 id)
{
    record.PayeeID = id;
    return record;
}

} // namespace

class TestCheckAll : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void marksEachPayeeAndSortsByChecked()
    {
        Payee oneLetter = withID(sampleEtp(2022), 2);
        oneLetter.Surname = QStringLiteral("X");
        Report report = reportOf(2022, {withID(sampleInb(2022), 1), oneLetter, withID(sampleBus(2022), 3)});
        ScriptedDialogs dialogs;
        PayeeListSort sort;
        sort.setSort(3, false);
        const CheckAllResult result = CheckAll(report, dialogs, sort);
        QCOMPARE(result.ErrorCount, 1);
        QCOMPARE(result.checkedCount, 3);
        QVERIFY(result.modified);
        QCOMPARE(report.Payees.find(1)->Checked, QStringLiteral("Yes"));
        QCOMPARE(report.Payees.find(2)->Checked, QStringLiteral("Error"));
        QCOMPARE(report.Payees.find(3)->Checked, QStringLiteral("Yes"));
        QCOMPARE(dialogs.messages(), QStringList{errorsMessage});
        QCOMPARE(sort.column(), PayeeListSort::CheckedColumn);
        QVERIFY(sort.ascending());
        QCOMPARE(report.PayeeCount(), 3);
        QCOMPARE(report.CheckedCount(), 2);
        QCOMPARE(report.PayeeCountText(), QStringLiteral("3"));
    }

    void acceptedWarningsPassButNot999999_data()
    {
        QTest::addColumn<QString>("ignoreWarnings");
        QTest::addColumn<int>("gross");
        QTest::addColumn<QString>("checked");
        QTest::newRow("warning, not accepted") << "" << 5 << "Error";
        QTest::newRow("warning, accepted") << "Yes" << 5 << "Yes";
        QTest::newRow("warning, other text") << "yes" << 5 << "Error";
        QTest::newRow("999999, accepted") << "Yes" << 999999 << "Error";
    }
    void acceptedWarningsPassButNot999999()
    {
        QFETCH(QString, ignoreWarnings);
        QFETCH(int, gross);
        QFETCH(QString, checked);
        Payee payee = sampleInb(2022);
        payee.Surname = QStringLiteral("X");
        payee.TaxWithheld = 5;
        payee.Gross = gross;
        payee.IgnoreWarnings = ignoreWarnings;
        Report report = reportOf(2022, {payee});
        ScriptedDialogs dialogs;
        PayeeListSort sort;
        CheckAll(report, dialogs, sort);
        QCOMPARE(report.Payees.find(1)->Checked, checked);
        QCOMPARE(report.Payees.find(1)->IgnoreWarnings, ignoreWarnings);
        QCOMPARE(dialogs.messages(), QStringList{checked == u"Yes" ? noErrorsMessage : errorsMessage});
    }

    void failureChangesOnlyChecked()
    {
        Payee payee = sampleInb(2022);
        payee.Surname = QString();
        payee.FirstName = QStringLiteral("  Jo   Anne ");
        payee.TFN = QStringLiteral("123 456 782");
        payee.Checked = QStringLiteral("Yes");
        Report report = reportOf(2022, {payee});
        ScriptedDialogs dialogs;
        PayeeListSort sort;
        CheckAll(report, dialogs, sort);
        Payee expected = payee;
        expected.Checked = QStringLiteral("Error");
        QCOMPARE(*report.Payees.find(1), expected);
    }

    void successWritesBackTidied()
    {
        Payee inb = sampleInb(2022);
        inb.FirstName = QStringLiteral("  Jo   Anne ");
        inb.TFN = QStringLiteral("123 456 782");
        inb.Country = QStringLiteral("australia");
        inb.DobYear = QStringLiteral("85");
        inb.StartDay = QStringLiteral("1 ");
        inb.LumpSumAType.clear();
        inb.FbtExempt.clear();
        inb.IgnoreWarnings = QStringLiteral("Yes");
        inb.DataSource = QStringLiteral(" Tab Delimited Import ");
        Payee bus = withID(sampleBus(2022), 2);
        bus.ABN = QStringLiteral("51 824 753 556");
        Payee voluntary = withID(sampleBus(2022), 3);
        voluntary.BusPaymentType = QStringLiteral("Voluntary Agreement");
        voluntary.ABN = QStringLiteral("51 824 753 556");
        Report report = reportOf(2022, {inb, bus, voluntary});
        ScriptedDialogs dialogs;
        PayeeListSort sort;
        QCOMPARE(CheckAll(report, dialogs, sort).ErrorCount, 0);
        QCOMPARE(dialogs.messages(), QStringList{noErrorsMessage});

        Payee expected = inb;
        expected.FirstName = QStringLiteral("Jo Anne");
        expected.TFN = QStringLiteral("123456782");
        expected.Country = QStringLiteral("AUSTRALIA");
        expected.DobYear = QStringLiteral("0085");
        expected.StartDay = QStringLiteral("1");
        expected.LumpSumAType = QStringLiteral(" ");
        expected.FbtExempt = QStringLiteral(" ");
        expected.Checked = QStringLiteral("Yes");
        QCOMPARE(*report.Payees.find(1), expected);
        QCOMPARE(report.Payees.find(2)->ABN, QStringLiteral("00000000000"));
        QCOMPARE(report.Payees.find(2)->TFN, QStringLiteral("123456782"));
        QCOMPARE(report.Payees.find(3)->ABN, QStringLiteral("51824753556"));
        QCOMPARE(report.Payees.find(3)->TFN, QStringLiteral("000000000"));
    }

    void empdupeFileOnlyIsHonoured()
    {
        Payee payee = sampleInb(2022);
        payee.Allowance1Amount = 300;
        payee.Allowance1Name = QStringLiteral("Car");
        Report report = reportOf(2022, {payee});
        ScriptedDialogs dialogs;
        PayeeListSort sort;
        QCOMPARE(CheckAll(report, dialogs, sort).ErrorCount, 1);
        report.EmpdupeFileOnly() = 1;
        QCOMPARE(CheckAll(report, dialogs, sort).ErrorCount, 0);
        QCOMPARE(report.Payees.find(1)->Checked, QStringLiteral("Yes"));
    }

    void unknownTypeIsMarkedError()
    {
        Payee odd = withID(sampleInb(2022), 7);
        odd.PayeeType = QStringLiteral("XYZ");
        odd.Checked = QStringLiteral("Yes");
        Report report = reportOf(2022, {withID(sampleInb(2022), 1), odd});
        ScriptedDialogs dialogs;
        PayeeListSort sort;
        const CheckAllResult result = CheckAll(report, dialogs, sort);
        QCOMPARE(result.ErrorCount, 1);
        QCOMPARE(result.checkedCount, 1);
        QCOMPARE(report.Payees.find(7)->Checked, QStringLiteral("Error"));
        QCOMPARE(report.Payees.find(7)->Surname, odd.Surname);
        QCOMPARE(dialogs.messages(),
                 (QStringList{QStringLiteral("Invalid Payee Type - Please contact Ostrel about this error."),
                              errorsMessage}));
    }

    void nothingToCheck()
    {
        Report empty = reportOf(2022, {});
        ScriptedDialogs dialogs;
        PayeeListSort sort;
        const CheckAllResult none = CheckAll(empty, dialogs, sort);
        QVERIFY(!none.modified);
        QCOMPARE(sort.column(), PayeeListSort::PayeeIDColumn);
        QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("There are no Payees to Check.")});

        Payee odd = sampleInb(2022);
        odd.PayeeType.clear();
        Report onlyUnknown = reportOf(2022, {odd});
        ScriptedDialogs second;
        QCOMPARE(CheckAll(onlyUnknown, second, sort).ErrorCount, 1);
        QCOMPARE(second.messages(),
                 (QStringList{QStringLiteral("Invalid Payee Type - Please contact Ostrel about this error."),
                              QStringLiteral("There are no Payees to Check.")}));
        QCOMPARE(onlyUnknown.Payees.find(1)->Checked, QStringLiteral("Error"));
    }

    void noAbnMessageInCheckAll()
    {
        Payee payee = sampleBus(2022);
        payee.BusPaymentType = QStringLiteral("Voluntary Agreement");
        payee.ABN = QStringLiteral("+5182475355");
        Report report = reportOf(2022, {payee});
        ScriptedDialogs dialogs;
        PayeeListSort sort;
        QCOMPARE(CheckAll(report, dialogs, sort).ErrorCount, 1);
        QCOMPARE(dialogs.messages(), QStringList{errorsMessage});
    }
};

} // namespace tallyfen

TALLYFEN_TEST_MAIN(tallyfen::TestCheckAll)

#include "TestCheckAll.moc"
