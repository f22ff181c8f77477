#include "TestPayeeListActions.h"

#include "app/PayeeListActions.h"
#include "app/PayeeListModel.h"
#include "app/ReportDocument.h"
#include "checks/PayeeListSort.h"
#include "model/Report.h"
#include "support/ListPayees.h"
#include "support/ScriptedDialogs.h"

#include "support/TestMain.h"
#include <QTest>

using namespace tallyfen;
using namespace tallyfen::listpayees;
using Answer = UserDialogs::Answer;

namespace {

// A document, a list over it and its commands, as the screens hold them.
struct ListFixture
{
    explicit ListFixture(std::initializer_list<Payee> payees)
    {
        report.ReportYear = QStringLiteral("2022");
        report.ReportYearNumber = 2022;
        for (const Payee &record : payees)
            report.Payees.store(record);
        model.refill(&dialogs);
    }
    QList<qint32> shownIDs() const
    {
        QList<qint32> ids;
        for (int row = 0; row < model.rowCount(); ++row)
            ids.append(model.payeeIDAt(row));
        return ids;
    }
    QStringList column(int column) const
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts.append(model.index(row, column).data().toString());
        return texts;
    }
    void tick(qint32 payeeID)
    {
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.payeeIDAt(row) == payeeID)
                QVERIFY(model.setData(model.index(row, 0), Qt::Checked, Qt::CheckStateRole));
        }
    }

    Report report;
    ReportDocument document{report};
    PayeeListSort sort;
    ScriptedDialogs dialogs;
    PayeeListModel model{report, sort, PayeeListModel::Headings::PayeeList};
    PayeeListActions actions{document, model, sort, dialogs};
};

} // namespace

void TestPayeeListActions::fillRecountsAndSortsByID()
{
    ListFixture list{payee(100, "INB", "Ng", "Yes"), payee(9, "ETP", "Al"), payee(10, "BUS", "Bo", "Error")};
    QCOMPARE(list.shownIDs(), (QList<qint32>{9, 10, 100}));
    QCOMPARE(list.report.PayeeCount(), 3);
    QCOMPARE(list.report.CheckedCount(), 1);
    QCOMPARE(list.report.PayeeCountText(), QStringLiteral("3"));
    QCOMPARE(list.model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Given Name"));
    QCOMPARE(list.model.index(0, 5).data().toString(), QStringLiteral("123 456 782"));
    PayeeListModel review(list.report, list.sort, PayeeListModel::Headings::DataReview);
    QCOMPARE(review.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Given"));
}

void TestPayeeListActions::headingSortsNumbersAndText()
{
    ListFixture list{payee(10, "INB", "brown"), payee(100, "INB", "Adams"), payee(9, "INB", "Cole")};
    list.model.clickHeading(0, &list.dialogs);
    QCOMPARE(list.shownIDs(), (QList<qint32>{100, 10, 9}));
    list.model.clickHeading(0, &list.dialogs);
    QCOMPARE(list.shownIDs(), (QList<qint32>{9, 10, 100}));

    list.model.clickHeading(3, &list.dialogs);
    const QStringList ascending = list.column(3);
    QCOMPARE(ascending.first(), QStringLiteral("Adams"));
    list.model.clickHeading(3, &list.dialogs);
    QStringList descending = list.column(3);
    std::reverse(descending.begin(), descending.end());
    QCOMPARE(descending, ascending);
    // The order is remembered for the next fill.
    list.model.refill(&list.dialogs);
    QCOMPARE(list.column(3).first(), ascending.last());
    QVERIFY(list.dialogs.shown.isEmpty());
}

void TestPayeeListActions::ticksStayWithTheirPayees()
{
    ListFixture list{payee(1, "INB", "Zed"), payee(2, "INB", "Amy"), payee(3, "INB", "Max")};
    list.tick(1);
    list.model.clickHeading(3, &list.dialogs);
    QCOMPARE(list.model.tickedPayeeIDs(), QList<qint32>{1});
    QCOMPARE(list.model.index(2, 0).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    list.model.setAllTicked(true);
    QCOMPARE(list.model.tickedPayeeIDs(), (QList<qint32>{2, 3, 1}));
    list.model.refill(&list.dialogs);
    QCOMPARE(list.model.tickedCount(), 0);
}

void TestPayeeListActions::checkAllListsErrorsFirst()
{
    ListFixture list{goodInb(1, QStringLiteral("Smith")), goodInb(2, QStringLiteral("S")),
                     goodInb(3, QStringLiteral("Jones"))};
    QCOMPARE(list.actions.checkAll(), Outcome::Done);
    QCOMPARE(
        list.dialogs.messages(),
        QStringList{QStringLiteral("Completed - Errors were detected.\n\nPayee List has been sorted by "
                                   "the Checked column to move all Payees that need to be Updated to the "
                                   "top of the List for easy identification.\n\nPayees in error: 1. "
                                   "Payees with warnings only: 1.")});
    QCOMPARE(list.column(6), (QStringList{"Error", "Yes", "Yes"}));
    QCOMPARE(list.model.payeeIDAt(0), 2);
    QCOMPARE(list.report.CheckedCount(), 2);
    QVERIFY(list.document.isModified());
}

void TestPayeeListActions::unCheckAll()
{
    ListFixture list{payee(1, "INB", "A", "Yes"), payee(2, "ETP", "B", "Error"), payee(3, "BUS", "C")};
    list.actions.unCheckAll();
    QCOMPARE(list.column(6), (QStringList{"No", "No", "No"}));
    QCOMPARE(list.report.CheckedCount(), 0);
    QCOMPARE(list.report.PayeeCount(), 3);
    QVERIFY(list.document.isModified());
}

void TestPayeeListActions::deleteTicked_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QList<qint32>>("left");
    QTest::newRow("Yes") << Answer::Yes << QList<qint32>{2};
    QTest::newRow("No") << Answer::No << QList<qint32>{1, 2, 3};
    QTest::newRow("Cancel") << Answer::Cancel << QList<qint32>{1, 2, 3};
}

void TestPayeeListActions::deleteTicked()
{
    QFETCH(Answer, answer);
    QFETCH(QList<qint32>, left);
    ListFixture list{payee(1, "INB", "A", "Yes"), payee(2, "INB", "B", "Yes"), payee(3, "INB", "C", "Yes")};
    list.tick(1);
    list.tick(3);
    list.dialogs.answer(answer);
    QCOMPARE(list.actions.deleteTicked(), answer == Answer::Yes ? Outcome::Done : Outcome::Cancelled);
    QCOMPARE(list.dialogs.questions(),
             QStringList{QStringLiteral(
                 "Are you sure you want to permanently delete the selected Payee(s) from this Report?")});
    QCOMPARE(list.shownIDs(), left);
    QCOMPARE(list.report.Payees.count(), left.size());
    QCOMPARE(list.report.PayeeCount(), left.size());
    QCOMPARE(list.document.isModified(), answer == Answer::Yes);
}

void TestPayeeListActions::deleteNeedsPayeesAndTicks()
{
    ListFixture empty{};
    QCOMPARE(empty.actions.deleteTicked(), Outcome::Refused);
    QCOMPARE(empty.dialogs.messages(), QStringList{QStringLiteral("There are no Payees to Delete.")});
    ListFixture unticked{payee(1, "INB", "A")};
    QCOMPARE(unticked.actions.deleteTicked(), Outcome::Refused);
    QCOMPARE(unticked.dialogs.messages(),
             QStringList{QStringLiteral("Please place a tick next to the\nPayee you want to Delete.")});
    QCOMPARE(unticked.report.Payees.count(), 1);
}

void TestPayeeListActions::editChoice()
{
    ListFixture empty{};
    QVERIFY(empty.actions.payeesToEdit(-1).isEmpty());
    QCOMPARE(empty.dialogs.messages(), QStringList{QStringLiteral("There are no Payees to Edit.")});

    ListFixture list{payee(5, "INB", "C"), payee(6, "INB", "A"), payee(7, "INB", "B")};
    QVERIFY(list.actions.payeesToEdit(-1).isEmpty());
    QCOMPARE(list.dialogs.messages(),
             QStringList{QStringLiteral("Please select or highlight Payee(s) you want to edit. ")});
    QCOMPARE(list.actions.payeesToEdit(1), QList<qint32>{6});
    list.model.clickHeading(3, &list.dialogs);
    list.tick(5);
    list.tick(6);
    // Ticks win over the highlight, in the list's order.
    QCOMPARE(list.actions.payeesToEdit(1), (QList<qint32>{6, 5}));
}

void TestPayeeListActions::oneTickCommands_data()
{
    QTest::addColumn<int>("payees");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("summaryMessage");
    QTest::addColumn<QString>("checkMessage");
    QTest::newRow("no payees") << 0 << 0 << "There are no Payees in the List."
                               << "There are no Payees to Check.";
    QTest::newRow("no tick") << 2 << 0
                             << "Please place a tick next to the Payee for\nwhom you want to generate a "
                                "Payment Summary."
                             << "Please place a tick next to the Payee you want to Check.";
    QTest::newRow("one tick") << 2 << 1 << QString() << QString();
    QTest::newRow("two ticks") << 2 << 2
                               << "From this screen, you can generate a Payment Summary\nfor one Payee at a "
                                  "time only. Please remove multiple ticks."
                               << "You can only Check one Payee at a time. Please remove multiple ticks.";
}

void TestPayeeListActions::oneTickCommands()
{
    QFETCH(int, payees);
    QFETCH(int, ticks);
    QFETCH(QString, summaryMessage);
    QFETCH(QString, checkMessage);
    ListFixture list{};
    for (int id = 1; id <= payees; ++id)
        list.report.Payees.store(payee(id, QStringLiteral("INB"), QStringLiteral("X")));
    list.model.refill(&list.dialogs);
    for (int id = 1; id <= ticks; ++id)
        list.tick(id);
    const std::optional<qint32> forSummary = list.actions.payeeForPaymentSummary();
    const std::optional<qint32> toCheck = list.actions.payeeToCheck();
    if (summaryMessage.isEmpty()) {
        QCOMPARE(forSummary, std::optional<qint32>(1));
        QCOMPARE(toCheck, std::optional<qint32>(1));
        QVERIFY(list.dialogs.shown.isEmpty());
    } else {
        QVERIFY(!forSummary && !toCheck);
        QCOMPARE(list.dialogs.messages(), (QStringList{summaryMessage, checkMessage}));
    }
}

void TestPayeeListActions::empdupeFileOnlyBox_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("after");
    QTest::addColumn<QString>("checked");
    QTest::newRow("tick, Yes") << false << Answer::Yes << true << "Yes";
    QTest::newRow("tick, No") << false << Answer::No << false << "Yes";
    QTest::newRow("tick, Cancel") << false << Answer::Cancel << false << "Yes";
    QTest::newRow("untick, Yes") << true << Answer::Yes << false << "No";
    QTest::newRow("untick, No") << true << Answer::No << true << "Yes";
    QTest::newRow("untick, Cancel") << true << Answer::Cancel << true << "Yes";
}

void TestPayeeListActions::empdupeFileOnlyBox()
{
    QFETCH(bool, ticked);
    QFETCH(Answer, answer);
    QFETCH(bool, after);
    QFETCH(QString, checked);
    ListFixture list{payee(1, "INB", "A", "Yes"), payee(2, "INB", "B", "Yes")};
    list.report.EmpdupeFileOnly() = ticked ? 1 : 0;
    list.dialogs.answer(answer);
    QCOMPARE(list.actions.toggleEmpdupeFileOnly(), after);
    QCOMPARE(list.report.EmpdupeFileOnly(), after ? 1 : 0);
    QCOMPARE(
        list.dialogs.questions(),
        QStringList{QStringLiteral(
            "Use this box when loading data from an existing EMPDUPE file.\n\nTicking this box will skip "
            "Allowance, Union/Prof Fees and Lump Sum E edit checks.\n\nUnticking this box will reset the "
            "Checked indicator to No. You will need to click Check All. \n\nAre you sure you want to "
            "proceed?")});
    QCOMPARE(list.column(6), (QStringList{checked, checked}));
    QCOMPARE(list.report.CheckedCount(), checked == u"Yes" ? 2 : 0);
}

void TestPayeeListActions::copyOfTwoPayees()
{
    ListFixture empty{};
    QVERIFY(!empty.actions.copyText());
    QCOMPARE(empty.dialogs.messages(), QStringList{QStringLiteral("There are no Payees to Copy.")});

    Payee second = payee(2, QStringLiteral("BUS"), QStringLiteral("Lee"), QStringLiteral("Error"));
    second.PayrollNo = QStringLiteral("E2");
    second.BusPaymentType = QStringLiteral("Voluntary Agreement");
    second.ABN = QStringLiteral("51824753556");
    ListFixture list{payee(1, "INB", "Ng", "Yes"), second};
    list.model.clickHeading(0, &list.dialogs);
    QCOMPARE(list.actions.copyText().value(),
             QStringLiteral("Payee_ID\tEmp_No\tSurname\tGiven_Name\tTFN\tDate_Signed\tChecked\r\n\r\n"
                            "2\tE2\tBUS\tLee\tJo\t51 824 753 556\tError\r\n"
                            "1\t\tINB\tNg\tJo\t123 456 782\tYes\r\n"));
}

TALLYFEN_TEST_MAIN(TestPayeeListActions)

// The payees in error are listed in the order shown; listing all again gives back that order,
// or the remembered sort when a heading was clicked meanwhile. The next-error search goes round.
void TestPayeeListActions::errorsOnlyKeepsTheOrder()
{
    ListFixture list{payee(1, "INB", "Cole", "Error"), payee(2, "INB", "Adams", "Yes"),
                     payee(3, "INB", "Bell", "Error"), payee(4, "INB", "Dunn", "No")};
    list.model.clickHeading(0, &list.dialogs);
    QCOMPARE(list.shownIDs(), (QList<qint32>{4, 3, 2, 1}));
    QCOMPARE(list.model.errorRowFrom(-1, true), 1);
    QCOMPARE(list.model.errorRowFrom(1, true), 3);
    QCOMPARE(list.model.errorRowFrom(3, true), 1);
    QCOMPARE(list.model.errorRowFrom(1, false), 3);
    QCOMPARE(list.model.errorRowFrom(-1, false), 3);

    list.tick(3);
    list.model.setErrorsOnly(true, &list.dialogs);
    QCOMPARE(list.shownIDs(), (QList<qint32>{3, 1}));
    QCOMPARE(list.model.tickedCount(), 0);
    QCOMPARE(list.report.PayeeCount(), 4);
    list.model.setErrorsOnly(false, &list.dialogs);
    QCOMPARE(list.shownIDs(), (QList<qint32>{4, 3, 2, 1}));

    list.model.setErrorsOnly(true, &list.dialogs);
    list.model.clickHeading(3, &list.dialogs);
    QCOMPARE(list.shownIDs(), (QList<qint32>{3, 1}));
    list.model.setErrorsOnly(false, &list.dialogs);
    QCOMPARE(list.shownIDs(), (QList<qint32>{2, 3, 1, 4}));

    ListFixture clean{payee(5, "INB", "Ng", "Yes")};
    QCOMPARE(clean.model.errorRowFrom(-1, true), -1);
}

// The Problem column after Check All, after Un-Check All (which changes nothing the rules
// read) and after a payee was mended and the list refilled.
void TestPayeeListActions::problemColumnFollowsThePayees()
{
    ListFixture list{goodInb(1, QStringLiteral("Smith")), goodInb(2, QStringLiteral("S"))};
    QCOMPARE(list.actions.checkAll(), Outcome::Done);
    const int problem = PayeeListModel::ProblemColumn;
    const QString oneLetter =
        QStringLiteral("Surname: holds \"S\", a single letter; a surname is rarely that short");
    QCOMPARE(list.column(problem), (QStringList{oneLetter, QString()}));
    QCOMPARE(list.model.index(0, problem).data(PayeeListModel::SeverityRole).toString(),
             QStringLiteral("warning"));
    list.actions.unCheckAll();
    QCOMPARE(list.column(problem), (QStringList{QString(), oneLetter}));

    Payee renamed = *list.report.Payees.find(2);
    renamed.Surname = QStringLiteral("Stone");
    list.report.storePayee(renamed);
    list.model.refill(&list.dialogs);
    QCOMPARE(list.column(problem), (QStringList{QString(), QString()}));
}
