#include "DialogSteps.h"
#include "PayeeScreenDriver.h"
#include "app/PayeeListModel.h"
#include "app/Preferences.h"
#include "app/ReportDocument.h"
#include "checks/PayeeListSort.h"
#include "model/Report.h"
#include "screens/BusPayeeScreen.h"
#include "screens/DataReviewDialog.h"
#include "screens/MainView.h"
#include "screens/MainWindow.h"
#include "screens/PayeeListDialog.h"
#include "screens/PayeeListPanel.h"
#include "screens/PayeeScreen.h"
#include "screens/TotalsDialog.h"
#include "support/ListPayees.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include "support/TestMain.h"
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace tallyfen;
using namespace tallyfen::listpayees;
using Answer = UserDialogs::Answer;

namespace {

void click(QWidget *dialog, const char *name)
{
    auto *button = dialog->findChild<QAbstractButton *>(QLatin1String(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The Report and what the list screens are given, as the main view holds them.
struct Lists
{
    explicit Lists(std::initializer_list<Payee> payees)
    {
        report.ReportYear = QStringLiteral("2022");
        report.ReportYearNumber = 2022;
        for (const Payee &record : payees)
            report.Payees.store(record);
    }

    QSettings settings;
    Preferences preferences{settings};
    Report report;
    ReportDocument document{report, nullptr, &preferences};
    PayeeListSort sort;
    ScriptedDialogs dialogs;
};

QStringList column(PayeeListPanel *panel, int column)
{
    QStringList texts;
    const QAbstractItemModel *model = panel->table()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->index(row, column).data().toString());
    return texts;
}

QString box(QWidget *dialog, const char *name)
{
    auto *line = dialog->findChild<QLineEdit *>(QLatin1String(name));
    return line ? line->text() : QStringLiteral("no box");
}

// Ticks rows with the keyboard: the row made current, then Space.
void tickRows(PayeeListPanel *panel, std::initializer_list<int> rows)
{
    QTableView *table = panel->table();
    table->setFocus();
    for (int row : rows) {
        table->setCurrentIndex(table->model()->index(row, 3));
        QTest::keyClick(table, Qt::Key_Space);
    }
}

void clickHeading(PayeeListPanel *panel, int column)
{
    QHeaderView *header = panel->table()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
}

} // namespace

class TestPayeeListScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { environment = std::make_unique<TestEnvironment>(); }

    void stepsThreeAndSixOpenTheLists()
    {
        QSettings settings;
        Preferences preferences{settings};
        Report report;
        ReportDocument document{report, nullptr, &preferences};
        ScriptedDialogs dialogs;
        MainWindow frame{document, preferences, dialogs, nullptr};
        MainView &view = *frame.view();
        frame.show();
        QTest::mouseClick(view.payeesButton, Qt::LeftButton);
        QCOMPARE(dialogs.messages(), QStringList{"You must set a Year for this file before proceeding."});

        report.ReportYear = QStringLiteral("2022");
        report.ReportYearNumber = 2022;
        report.Payees.store(payee(4, QStringLiteral("INB"), QStringLiteral("Ng"), QStringLiteral("Yes")));
        report.Payees.store(payee(5, QStringLiteral("INB"), QStringLiteral("Li")));
        view.RefreshReportStatus();
        whenDialogShows([](QDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Tallyfen - Payees Included in this Report"));
            QCOMPARE(box(dialog, "count"), QStringLiteral("2"));
            QCOMPARE(box(dialog, "checked"), QStringLiteral("1"));
            click(dialog, "close");
        });
        QTest::mouseClick(view.payeesButton, Qt::LeftButton);
        // The view shows the counts of the fill.
        QCOMPARE(view.payeesBox->text(), QStringLiteral("2"));
        QCOMPARE(view.toBeCheckedBox->text(), QStringLiteral("1"));

        whenDialogShows([](QDialog *dialog) {
            QCOMPARE(dialog->windowTitle(),
                     QStringLiteral("Payee Data Review - All Payees must show Checked = Yes"));
            QVERIFY(!dialog->findChild<QCheckBox *>("empdupeOnly")->isEnabled());
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QTest::mouseClick(view.reviewButton, Qt::LeftButton);
        QCOMPARE(dialogs.messages().size(), 1);
    }

    void headingsAndAccessibleNames()
    {
        Lists lists{};
        PayeeListDialog list(lists.document, lists.preferences, lists.sort, lists.dialogs);
        const QAbstractItemModel *model = list.panel()->table()->model();
        QStringList headings;
        for (int column = 0; column < model->columnCount(); ++column)
            headings.append(model->headerData(column, Qt::Horizontal).toString());
        QCOMPARE(headings, (QStringList{"Payee ID", "Emp No", "Type", "Surname", "Given Name", "TFN/ABN",
                                        "Checked", "Problem"}));
        QCOMPARE(list.panel()->table()->accessibleName(), QStringLiteral("Payees"));
        QCOMPARE(list.findChild<QLineEdit *>("count")->accessibleName(), QStringLiteral("Count"));
        QCOMPARE(list.findChild<QLineEdit *>("count")->toolTip(),
                 QStringLiteral("Displays total number of Payees"));
        QCOMPARE(list.findChild<QLineEdit *>("checked")->toolTip(),
                 QStringLiteral("Displays number of Payees where Checked = Yes"));
        QCOMPARE(list.addButton->toolTip(),
                 QStringLiteral("Click here to Add one or more Payees to the Payee List"));
        QCOMPARE(list.editButton->toolTip(), QStringLiteral("Click here to Edit the selected Payee"));
        QCOMPARE(list.deleteButton->toolTip(), QStringLiteral("Click here to Delete the selected Payee"));
        QCOMPARE(list.copyButton->toolTip(),
                 QStringLiteral("Click here to Copy the entire Payee List to the Clipboard"));
        QCOMPARE(list.helpButton->toolTip(), QStringLiteral("Click to open online help in browser window"));
        QCOMPARE(list.closeButton->toolTip(), QStringLiteral("Click to close this dialog"));
    }

    void checkAllListsTheErrorFirst()
    {
        Lists lists{goodInb(1, QStringLiteral("Smith")), goodInb(2, QStringLiteral("S")),
                    goodInb(3, QStringLiteral("Jones"))};
        PayeeListDialog list(lists.document, lists.preferences, lists.sort, lists.dialogs);
        list.show();
        QTest::mouseClick(list.checkAllButton, Qt::LeftButton);
        QCOMPARE(lists.dialogs.messages(),
                 QStringList{
                     "Completed - Errors were detected.\n\nPayee List has been sorted by the Checked column "
                     "to move all Payees that need to be Updated to the top of the List for easy "
                     "identification.\n\nPayees in error: 1. Payees with warnings only: 1."});
        QCOMPARE(column(list.panel(), 6), (QStringList{"Error", "Yes", "Yes"}));
        QCOMPARE(column(list.panel(), 3).first(), QStringLiteral("S"));
        // The payee in error is the one selected, and the list says why it failed.
        QCOMPARE(list.panel()->highlightedRow(), 0);
        QCOMPARE(
            column(list.panel(), PayeeListModel::ProblemColumn),
            (QStringList{"Surname: holds \"S\", a single letter; a surname is rarely that short", "", ""}));
        QCOMPARE(box(&list, "checked"), QStringLiteral("2"));
        QCOMPARE(list.panel()->table()->horizontalHeader()->sortIndicatorSection(), 6);
    }

    // Without opening a payee the user reads why it fails: the first error, the count of the
    // others, and all of them in the tooltip. The column sorts like the others.
    void problemColumnExplainsEachPayee()
    {
        Payee noSuburb = goodInb(2, QStringLiteral("Brown"));
        noSuburb.Suburb.clear();
        noSuburb.Postcode = 0;
        noSuburb.Checked = QStringLiteral("Error");
        Payee oneLetter = goodInb(3, QStringLiteral("Z"));
        oneLetter.IgnoreWarnings = QStringLiteral("Yes");
        oneLetter.Checked = QStringLiteral("Yes");
        Lists lists{goodInb(1, QStringLiteral("Smith")), noSuburb, oneLetter};
        DataReviewDialog review(lists.document, lists.preferences, lists.sort, lists.dialogs);
        review.show();
        const QAbstractItemModel *model = review.panel()->table()->model();
        QCOMPARE(model->headerData(PayeeListModel::ProblemColumn, Qt::Horizontal).toString(),
                 QStringLiteral("Problem"));
        QCOMPARE(column(review.panel(), PayeeListModel::ProblemColumn),
                 (QStringList{"", "Suburb: is empty; it is required (+1 more)",
                              "Surname: holds \"Z\", a single letter; a surname is rarely that short"}));
        const QString tip = model->index(1, PayeeListModel::ProblemColumn).data(Qt::ToolTipRole).toString();
        QVERIFY2(tip.contains(QStringLiteral("Error - Suburb: is empty; it is required")), qPrintable(tip));
        QVERIFY2(tip.contains(QStringLiteral("Error - Postcode: is empty or 0")), qPrintable(tip));
        // "Error" is told by an icon as well as its colourless text; so is a problem.
        QVERIFY(
            !model->index(1, PayeeListSort::CheckedColumn).data(Qt::DecorationRole).value<QIcon>().isNull());
        QVERIFY(model->index(0, PayeeListSort::CheckedColumn).data(Qt::DecorationRole).isNull());
        QVERIFY(
            !model->index(2, PayeeListModel::ProblemColumn).data(Qt::DecorationRole).value<QIcon>().isNull());

        clickHeading(review.panel(), PayeeListModel::ProblemColumn);
        QCOMPARE(column(review.panel(), 0), (QStringList{"1", "2", "3"}));
        clickHeading(review.panel(), PayeeListModel::ProblemColumn);
        QCOMPARE(column(review.panel(), 0), (QStringList{"3", "2", "1"}));
    }

    // F8 and Shift+F8 go round the payees in error; the box lists only them, the counts stay.
    void errorsOnlyAndTheNextErrorKeys()
    {
        Lists lists{payee(1, "INB", "A", "Yes"), payee(2, "INB", "B", "Error"), payee(3, "ETP", "C", "No"),
                    payee(4, "BUS", "D", "Error"), payee(5, "INB", "E", "Yes")};
        PayeeListDialog list(lists.document, lists.preferences, lists.sort, lists.dialogs);
        list.show();
        QVERIFY(QTest::qWaitForWindowActive(&list));
        QTableView *table = list.panel()->table();
        table->setFocus();
        QList<int> visited;
        for (int press = 0; press < 3; ++press) {
            QTest::keyClick(table, Qt::Key_F8);
            visited.append(list.panel()->highlightedRow());
        }
        QTest::keyClick(table, Qt::Key_F8, Qt::ShiftModifier);
        visited.append(list.panel()->highlightedRow());
        QCOMPARE(visited, (QList<int>{1, 3, 1, 3}));
        QVERIFY(list.panel()->errorsOnlyBox()->toolTip().contains(QStringLiteral("Shift+F8")));

        QCheckBox *errorsOnly = list.panel()->errorsOnlyBox();
        QCOMPARE(errorsOnly->text(), QStringLiteral("Show only payees with errors"));
        QTest::keyClick(table, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), errorsOnly);
        QTest::keyClick(errorsOnly, Qt::Key_Space);
        QVERIFY(errorsOnly->isChecked());
        QCOMPARE(column(list.panel(), 0), (QStringList{"2", "4"}));
        QCOMPARE(list.panel()->highlightedRow(), 0);
        QCOMPARE(box(&list, "count"), QStringLiteral("5"));
        QTest::keyClick(errorsOnly, Qt::Key_Space);
        QCOMPARE(column(list.panel(), 0), (QStringList{"1", "2", "3", "4", "5"}));
        QVERIFY(lists.dialogs.shown.isEmpty());
    }

    void unCheckAllThenDataReview()
    {
        Lists lists{payee(1, "INB", "A", "Yes"), payee(2, "ETP", "B", "Yes")};
        {
            PayeeListDialog list(lists.document, lists.preferences, lists.sort, lists.dialogs);
            list.show();
            QTest::mouseClick(list.unCheckAllButton, Qt::LeftButton);
        }
        DataReviewDialog review(lists.document, lists.preferences, lists.sort, lists.dialogs);
        review.show();
        QCOMPARE(box(&review, "checked"), QStringLiteral("0"));
        QCOMPARE(box(&review, "count"), QStringLiteral("2"));
        QCOMPARE(column(review.panel(), 6), (QStringList{"No", "No"}));
        QCOMPARE(review.panel()->table()->model()->headerData(4, Qt::Horizontal).toString(),
                 QStringLiteral("Given"));
        QVERIFY(lists.dialogs.shown.isEmpty());
    }

    void copyOfTwoPayees()
    {
        Payee second = payee(2, QStringLiteral("BUS"), QStringLiteral("Lee"), QStringLiteral("Error"));
        second.PayrollNo = QStringLiteral("E2");
        Lists lists{payee(1, "INB", "Ng", "Yes"), second};
        PayeeListDialog list(lists.document, lists.preferences, lists.sort, lists.dialogs);
        list.show();
        QTest::mouseClick(list.copyButton, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Payee_ID\tEmp_No\tSurname\tGiven_Name\tTFN\tDate_Signed\tChecked\r\n\r\n"
                                "1\t\tINB\tNg\tJo\t123 456 782\tYes\r\n"
                                "2\tE2\tBUS\tLee\tJo\t123 456 782\tError\r\n"));
    }

    void sortingByClickingHeadings()
    {
        Lists lists{payee(100, "INB", "adams"), payee(9, "INB", "Cole"), payee(10, "INB", "Brown")};
        PayeeListDialog list(lists.document, lists.preferences, lists.sort, lists.dialogs);
        list.show();
        QCOMPARE(column(list.panel(), 0), (QStringList{"9", "10", "100"}));
        clickHeading(list.panel(), 0);
        QCOMPARE(column(list.panel(), 0), (QStringList{"100", "10", "9"}));
        QCOMPARE(list.panel()->table()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

        clickHeading(list.panel(), 3);
        const QStringList ascending = column(list.panel(), 3);
        QCOMPARE(list.panel()->table()->horizontalHeader()->sortIndicatorSection(), 3);
        QCOMPARE(list.panel()->table()->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
        clickHeading(list.panel(), 3);
        QStringList descending = column(list.panel(), 3);
        std::reverse(descending.begin(), descending.end());
        QCOMPARE(descending, ascending);
        QCOMPARE(list.panel()->table()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

        // Both lists share the order for the program's run.
        DataReviewDialog review(lists.document, lists.preferences, lists.sort, lists.dialogs);
        QCOMPARE(column(review.panel(), 3), column(list.panel(), 3));
    }

    void deleteAnswers_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("Yes") << Answer::Yes << QStringList{"2"};
        QTest::newRow("No") << Answer::No << QStringList{"1", "2", "3"};
        QTest::newRow("Cancel") << Answer::Cancel << QStringList{"1", "2", "3"};
    }
    void deleteAnswers()
    {
        QFETCH(Answer, answer);
        QFETCH(QStringList, left);
        Lists lists{payee(1, "INB", "A"), payee(2, "INB", "B"), payee(3, "INB", "C")};
        PayeeListDialog list(lists.document, lists.preferences, lists.sort, lists.dialogs);
        list.show();
        QTest::mouseClick(list.deleteButton, Qt::LeftButton);
        QCOMPARE(lists.dialogs.messages(),
                 QStringList{"Please place a tick next to the\nPayee you want to Delete."});
        tickRows(list.panel(), {0, 2});
        lists.dialogs.answer(answer);
        QTest::mouseClick(list.deleteButton, Qt::LeftButton);
        QCOMPARE(lists.dialogs.questions().size(), 1);
        QCOMPARE(column(list.panel(), 0), left);
        QCOMPARE(box(&list, "count"), QString::number(left.size()));
        QCOMPARE(lists.document.isModified(), answer == Answer::Yes);
    }

    void editWithNothingTickedOrHighlighted()
    {
        Lists empty{};
        PayeeListDialog none(empty.document, empty.preferences, empty.sort, empty.dialogs);
        none.show();
        QTest::mouseClick(none.editButton, Qt::LeftButton);
        QCOMPARE(empty.dialogs.messages(), QStringList{"There are no Payees to Edit."});

        Lists lists{payee(1, "INB", "A")};
        PayeeListDialog list(lists.document, lists.preferences, lists.sort, lists.dialogs);
        list.show();
        QTest::mouseClick(list.editButton, Qt::LeftButton);
        QCOMPARE(lists.dialogs.messages(),
                 QStringList{"Please select or highlight Payee(s) you want to edit. "});
    }

    void allBoxTicksEveryRow()
    {
        Lists lists{payee(1, "INB", "A"), payee(2, "INB", "B")};
        PayeeListDialog list(lists.document, lists.preferences, lists.sort, lists.dialogs);
        list.show();
        QTest::mouseClick(list.allBox, Qt::LeftButton);
        QCOMPARE(list.panel()->model().tickedCount(), 2);
        QTest::mouseClick(list.allBox, Qt::LeftButton);
        QCOMPARE(list.panel()->model().tickedCount(), 0);
        // Space ticks and unticks the current row.
        tickRows(list.panel(), {1, 1, 0});
        QCOMPARE(list.panel()->model().tickedPayeeIDs(), QList<qint32>{1});
    }

    // Edit opens the highlighted payee on its own screen; Manually Add One opens an empty one of
    // the chosen type. What is saved there shows in the list at once.
    void editAndManualAddOpenThePayeeScreens()
    {
        Lists lists{goodInb(1, QStringLiteral("S"))};
        PayeeListDialog list(lists.document, lists.preferences, lists.sort, lists.dialogs);
        list.show();
        list.panel()->table()->selectRow(0);
        whenDialogShows([](QDialog *screen) {
            auto *payeeScreen = qobject_cast<PayeeScreen *>(screen);
            QVERIFY(payeeScreen);
            PayeeScreenDriver driver(*payeeScreen);
            driver.type(QStringLiteral("Surname"), QStringLiteral("Smith"));
            driver.click(QStringLiteral("Save"));
        });
        QTest::mouseClick(list.editButton, Qt::LeftButton);
        QCOMPARE(lists.report.Payees.find(1)->Surname, QStringLiteral("Smith"));
        QCOMPARE(column(list.panel(), 3), QStringList{"Smith"});
        QVERIFY(lists.document.isModified());

        whenDialogShows([](QDialog *chooser) {
            QTest::mouseClick(chooser->findChild<QRadioButton *>("BUS"), Qt::LeftButton);
            whenDialogShows([](QDialog *screen) {
                QVERIFY(qobject_cast<BusPayeeScreen *>(screen));
                screen->reject();
            });
            click(chooser, "manual");
        });
        QTest::mouseClick(list.addButton, Qt::LeftButton);
        QCOMPARE(lists.report.Payees.count(), 1);
    }

    void chooserWithoutAType()
    {
        Lists lists{};
        PayeeListDialog list(lists.document, lists.preferences, lists.sort, lists.dialogs);
        list.show();
        whenDialogShows([&lists](QDialog *chooser) {
            QCOMPARE(chooser->windowTitle(), QStringLiteral("Tallyfen - Add Payee"));
            click(chooser, "import");
            click(chooser, "manual");
            QCOMPARE(
                lists.dialogs.messages(),
                QStringList(2, QStringLiteral("Please selection a Payment Summary Type before continuing.")));
            QVERIFY(chooser->isVisible());
            click(chooser, "cancel");
        });
        QTest::mouseClick(list.addButton, Qt::LeftButton);
        QVERIFY(lists.report.Payees.isEmpty());
    }

    void importFromTheChooser()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("etp.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int line = 1; line < 20; ++line)
            file.write("\r\n");
        for (int id : {7, 8})
            file.write(QByteArray::number(id) + "\t\tETP\tR\t123456782\tLee" + QByteArray(18, '\t') + "\r\n");
        file.close();
        Lists lists{};
        PayeeListDialog list(lists.document, lists.preferences, lists.sort, lists.dialogs);
        list.show();
        lists.dialogs.chooseFile(file.fileName());
        whenDialogShows([](QDialog *chooser) {
            QTest::mouseClick(chooser->findChild<QRadioButton *>("ETP"), Qt::LeftButton);
            click(chooser, "import");
        });
        QTest::mouseClick(list.addButton, Qt::LeftButton);
        QCOMPARE(lists.report.Payees.count(), 2);
        QCOMPARE(column(list.panel(), 0), (QStringList{"7", "8"}));
        QCOMPARE(box(&list, "count"), QStringLiteral("2"));
        QCOMPARE(lists.report.AddOrigin(), QStringLiteral("Tab Delimited Import"));
        QVERIFY(lists.document.isModified());
    }

    void loadingNoticeOncePerReport()
    {
        QTemporaryDir dir;
        Lists lists{payee(1, "INB", "A")};
        lists.report.LoadedFromEmpdupe() = QStringLiteral("Yes");
        {
            DataReviewDialog review(lists.document, lists.preferences, lists.sort, lists.dialogs);
            review.show();
            QCOMPARE(lists.dialogs.messages().size(), 1);
            QVERIFY(lists.dialogs.messages().first().startsWith(
                "Take Care. The Payee data has been loaded from an existing EMPDUPE file."));
        }
        {
            PayeeListDialog list(lists.document, lists.preferences, lists.sort, lists.dialogs);
            list.show();
            QCOMPARE(lists.dialogs.messages().size(), 1);
        }
        const QString path = dir.filePath(QStringLiteral("loaded.tlyf"));
        lists.dialogs.chooseFile(path);
        QCOMPARE(lists.document.saveAs(lists.dialogs), Outcome::Done);
        QCOMPARE(lists.document.openPath(path, lists.dialogs), Outcome::Done);
        QCOMPARE(lists.report.LoadedFromEmpdupe(), QStringLiteral("Yes"));
        PayeeListDialog reopened(lists.document, lists.preferences, lists.sort, lists.dialogs);
        reopened.show();
        QCOMPARE(lists.dialogs.messages().size(), 1);
    }

    void empdupeOnlyBox_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("checked");
        QTest::newRow("Yes") << Answer::Yes << false << "No";
        QTest::newRow("No") << Answer::No << true << "Yes";
        QTest::newRow("Cancel") << Answer::Cancel << true << "Yes";
    }
    void empdupeOnlyBox()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, ticked);
        QFETCH(QString, checked);
        Lists lists{payee(1, "INB", "A", "Yes")};
        lists.report.EmpdupeFileOnly() = 1;
        PayeeListDialog list(lists.document, lists.preferences, lists.sort, lists.dialogs);
        list.show();
        QVERIFY(list.empdupeOnlyBox->isChecked());
        lists.dialogs.answer(answer);
        QTest::mouseClick(list.empdupeOnlyBox, Qt::LeftButton);
        QCOMPARE(list.empdupeOnlyBox->isChecked(), ticked);
        QCOMPARE(lists.report.EmpdupeFileOnly(), ticked ? 1 : 0);
        QCOMPARE(column(list.panel(), 6), QStringList{checked});
        QCOMPARE(box(&list, "checked"), checked == u"Yes" ? QStringLiteral("1") : QStringLiteral("0"));
    }

    // Enter adds on an empty list and edits once there are payees; the list, not the read-only
    // count, is the first stop.
    void mainButtonFollowsTheList()
    {
        Lists lists{};
        PayeeListDialog list(lists.document, lists.preferences, lists.sort, lists.dialogs);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(list.focusWidget(), list.panel()->table());
        QVERIFY(list.addButton->isDefault());
        QVERIFY(!list.editButton->isDefault());

        lists.report.Payees.store(payee(1, QStringLiteral("INB"), QStringLiteral("A")));
        list.panel()->refill();
        QVERIFY(list.editButton->isDefault());
        QVERIFY(!list.addButton->isDefault());
    }

    void totalsOfAMixedReport()
    {
        Payee inb = payee(1, QStringLiteral("INB"), QStringLiteral("A"));
        inb.Gross = 1000;
        inb.TotalAllowances = 50;
        inb.TaxWithheld = 200;
        inb.RFBT = 7;
        inb.RESC = 9;
        Payee etp = payee(2, QStringLiteral("ETP"), QStringLiteral("B"));
        etp.EtpTaxableComponent = 3000;
        etp.EtpTaxFreeComponent = 400;
        etp.TaxWithheld = 600;
        Payee bus = payee(3, QStringLiteral("BUS"), QStringLiteral("C"));
        bus.Gross = 800;
        bus.TaxWithheld = 160;
        bus.RESC = 11;
        Lists lists{inb, etp, bus, payee(4, QStringLiteral("INB"), QStringLiteral("D"))};
        PayeeListDialog list(lists.document, lists.preferences, lists.sort, lists.dialogs);
        list.show();
        whenDialogShows([](QDialog *totals) {
            QCOMPARE(totals->windowTitle(), QStringLiteral("Tallyfen - Totals"));
            const std::pair<const char *, const char *> expected[] = {
                {"INB.Count", "2"}, {"INB.Gross", "1000"},   {"INB.Allowances", "50"},
                {"INB.Tax", "200"}, {"INB.RFBT", "7"},       {"INB.RESC", "9"},
                {"ETP.Count", "1"}, {"ETP.Taxable", "3000"}, {"ETP.Tax Free", "400"},
                {"ETP.Tax", "600"}, {"BUS.Count", "1"},      {"BUS.Gross or Attrib", "800"},
                {"BUS.Tax", "160"}, {"BUS.RESC", "11"},      {"Total.Tax", "960"}};
            for (const auto &[name, value] : expected) {
                QCOMPARE(box(totals, name), QString::fromLatin1(value));
                const auto *shown = totals->findChild<QLineEdit *>(QLatin1String(name));
                QVERIFY(shown->isReadOnly());
                QVERIFY(shown->alignment() & Qt::AlignRight);
            }
            QCOMPARE(totals->focusWidget()->objectName(), QStringLiteral("close"));
            totals->reject();
        });
        QTest::mouseClick(list.totalsButton, Qt::LeftButton);
    }

    // An amount that could not be read on import is not added silently: the dialog names how
    // many payees hold one and the first of them. An unread amount the totals do not add is left
    // out of the count.
    void totalsTellOfUnreadAmounts()
    {
        Report report;
        for (qint32 id = 1; id <= 7; ++id) {
            Payee record = payee(id * 10, id % 2 ? QStringLiteral("INB") : QStringLiteral("BUS"), "A");
            record.Gross = id == 7 ? 100 : 999999;
            record.CDEP = id == 7 ? 999999 : 0;
            report.Payees.store(record);
        }
        Payee etp = payee(5, QStringLiteral("ETP"), "B");
        etp.EtpTaxFreeComponent = 999999;
        report.Payees.store(etp);
        TotalsDialog totals(report);
        auto *notice = totals.findChild<QLabel *>(QStringLiteral("placeholderNotice"));
        QVERIFY(notice);
        QCOMPARE(
            notice->text(),
            QStringLiteral("These totals include the amount 999999, the mark of an amount that could not "
                           "be read on import, for 7 Payee(s) (Payee ID 5, 10, 20, 30, 40 and 2 more). "
                           "Correct those amounts before you rely on the totals."));

        Report clean;
        clean.Payees.store(payee(1, QStringLiteral("INB"), "A"));
        TotalsDialog plain(clean);
        QVERIFY(!plain.findChild<QLabel *>(QStringLiteral("placeholderNotice")));
    }

    void exportWithoutAType()
    {
        Lists lists{payee(1, "INB", "A")};
        PayeeListDialog list(lists.document, lists.preferences, lists.sort, lists.dialogs);
        list.show();
        whenDialogShows([&lists](QDialog *exporter) {
            QCOMPARE(exporter->windowTitle(), QStringLiteral("Tallyfen - Export Payees"));
            click(exporter, "export");
            QCOMPARE(lists.dialogs.messages(),
                     QStringList{"Please selection a Payee Type before continuing."});
            QVERIFY(exporter->isVisible());
            click(exporter, "cancel");
        });
        QTest::mouseClick(list.exportButton, Qt::LeftButton);
    }

    void singlePaymentSummary_data()
    {
        QTest::addColumn<int>("payees");
        QTest::addColumn<QList<int>>("ticks");
        QTest::addColumn<QString>("message");
        QTest::newRow("no payees") << 0 << QList<int>{} << "There are no Payees in the List.";
        QTest::newRow("no tick") << 2 << QList<int>{}
                                 << "Please place a tick next to the Payee for\nwhom you want to generate a "
                                    "Payment Summary.";
        QTest::newRow("one tick") << 2 << QList<int>{1} << "Payment Summary Saved.";
        QTest::newRow("two ticks")
            << 2 << QList<int>{0, 1}
            << "From this screen, you can generate a Payment Summary\nfor one Payee at a "
               "time only. Please remove multiple ticks.";
    }
    void singlePaymentSummary()
    {
        QFETCH(int, payees);
        QFETCH(QList<int>, ticks);
        QFETCH(QString, message);
        QTemporaryDir dir;
        Lists lists{};
        for (int id = 1; id <= payees; ++id)
            lists.report.Payees.store(payee(id, QStringLiteral("BUS"), QStringLiteral("Citizen")));
        PayeeListDialog list(lists.document, lists.preferences, lists.sort, lists.dialogs);
        list.show();
        for (int row : ticks)
            list.panel()->model().setTicked(row, true);
        const QString path = dir.filePath(QStringLiteral("single.pdf"));
        if (ticks.size() == 1) {
            lists.dialogs.chooseFile(path);
            whenDialogShows([](QDialog *date) { click(date, "ok"); });
        }
        QTest::mouseClick(list.singleButton, Qt::LeftButton);
        QCOMPARE(lists.dialogs.messages(), QStringList{message});
        QCOMPARE(QFile::exists(path), ticks.size() == 1);
    }

private:
    std::unique_ptr<TestEnvironment> environment;
};

TALLYFEN_TEST_MAIN(TestPayeeListScreens)
#include "TestPayeeListScreens.moc"
