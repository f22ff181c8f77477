#include "TestMainView.h"
#include "DialogSteps.h"

#include "app/Preferences.h"
#include "app/ReportDocument.h"
#include "checks/PayeeListText.h"
#include "model/Report.h"
#include "screens/FileReferenceDialog.h"
#include "screens/HowToUseDialog.h"
#include "screens/MainView.h"
#include "screens/MainWindow.h"
#include "screens/WorkflowPicture.h"
#include "screens/YearDialog.h"
#include "support/ScriptedDialogs.h"

#include "support/TestMain.h"
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace tallyfen;

namespace {

void pressOk(QDialog *dialog)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        if (button->text() == QLatin1String("OK")) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    QFAIL("no OK button");
}

struct Window
{
    QSettings settings;
    Preferences preferences{settings};
    Report report;
    ReportDocument document{report, nullptr, &preferences};
    ScriptedDialogs dialogs;
    MainWindow frame{document, preferences, dialogs, nullptr};
    MainView &view = *frame.view();

    Window() { frame.show(); }
};

} // namespace

void TestMainView::initTestCase()
{
    environment = std::make_unique<TestEnvironment>();
}

void TestMainView::yearNeedsAPayer()
{
    Window w;
    QVERIFY(w.view.yearButton->isEnabled());
    QTest::mouseClick(w.view.yearButton, Qt::LeftButton);
    QCOMPARE(w.dialogs.messages(), QStringList{QStringLiteral("Please select a Payer first.")});
    QTest::mouseClick(w.view.changeYearButton, Qt::LeftButton);
    QCOMPARE(w.dialogs.messages().size(), 2);
    QVERIFY(!w.document.isModified());
}

void TestMainView::chooseYear()
{
    Window w;
    w.report.Payer[PayerName] = QStringLiteral("A");
    w.frame.refresh();
    // Nothing chosen: the box says so and stays open; then 2012 with its note.
    whenDialogShows([](QDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Tallyfen - Choose Year"));
        auto *years = dialog->findChild<QComboBox *>();
        QCOMPARE(years->count(), 16);
        QVERIFY(years->currentText().isEmpty());
        pressOk(dialog);
        QVERIFY(dialog->isVisible());
        years->setCurrentText(QStringLiteral("2012"));
        pressOk(dialog);
    });
    QTest::mouseClick(w.view.yearButton, Qt::LeftButton);
    QCOMPARE(w.dialogs.messages(),
             (QStringList{
                 QStringLiteral("You must select a year from the drop down list."),
                 QStringLiteral("Note: This Version supports the 2012 year for INB type payment summaries "
                                "only.")}));
    QCOMPARE(w.report.ReportYear, QStringLiteral("2012"));
    QCOMPARE(w.report.Inb2012Only(), 1);
    QCOMPARE(w.view.yearBox->text(), QStringLiteral("2012"));
    QVERIFY(!w.view.yearButton->isEnabled());
    QVERIFY(w.document.isModified());
    QCOMPARE(w.frame.windowTitle(), QStringLiteral("Untitled[*] - Tallyfen"));
    QVERIFY(w.frame.isWindowModified());
}

void TestMainView::changeYear()
{
    Window w;
    w.report.Payer[PayerName] = QStringLiteral("Acme");
    w.report.ReportYear = QStringLiteral("2022");
    w.report.PriorYear = QStringLiteral("2021");
    w.report.ReportYearNumber = 2022;
    Payee payee;
    payee.PayeeID = 1;
    payee.PayeeType = QStringLiteral("INB");
    payee.Checked = QStringLiteral("Yes");
    w.report.storePayee(payee);
    w.frame.refresh();

    whenDialogShows([](QDialog *confirm) {
        QCOMPARE(confirm->windowTitle(), QStringLiteral("Tallyfen - Choose a new Year"));
        for (const QLabel *text : confirm->findChildren<QLabel *>())
            QVERIFY2(!text->text().contains(u'\r'), qPrintable(text->text()));
        whenDialogShows([](QDialog *choose) {
            auto *years = choose->findChild<QComboBox *>();
            QVERIFY(years->isEnabled());
            QCOMPARE(years->currentText(), QStringLiteral("2022")); // starts on the old year
            years->setCurrentText(QStringLiteral("2023"));
            pressOk(choose);
        });
        confirm->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    QTest::mouseClick(w.view.changeYearButton, Qt::LeftButton);
    QCOMPARE(w.report.ReportYear, QStringLiteral("2023"));
    const Payee *changed = w.report.Payees.find(1);
    QCOMPARE(changed->Checked, QStringLiteral("No"));
    QCOMPARE(changed->StartYear, QStringLiteral("2022"));
    QCOMPARE(changed->EndYear, QStringLiteral("2023"));
    QVERIFY(w.document.isModified());

    // Cancelled in the year choice: the Report is left without a year, so step 2 opens again,
    // and no payee counts as checked for whatever year is chosen next.
    w.report.CheckedCount() = 1;
    whenDialogShows([](QDialog *confirm) {
        whenDialogShows([](QDialog *choose) { choose->reject(); });
        confirm->accept();
    });
    QTest::mouseClick(w.view.changeYearButton, Qt::LeftButton);
    QVERIFY(w.report.ReportYear.isEmpty());
    QCOMPARE(w.report.CheckedCount(), 0);
    QVERIFY(w.view.yearButton->isEnabled());
}

// OK changes every payee: a hasty Enter must not.
void TestMainView::changeYearEnterCancels()
{
    Window w;
    w.report.Payer[PayerName] = QStringLiteral("Acme");
    w.report.ReportYear = QStringLiteral("2022");
    w.report.ReportYearNumber = 2022;
    w.frame.refresh();
    whenDialogShows([](QDialog *confirm) {
        auto *cancel = confirm->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel);
        QVERIFY(cancel->isDefault());
        QCOMPARE(confirm->focusWidget(), cancel);
        QTest::keyClick(confirm->focusWidget(), Qt::Key_Return);
        QCOMPARE(confirm->result(), int(QDialog::Rejected));
    });
    QTest::mouseClick(w.view.changeYearButton, Qt::LeftButton);
    QCOMPARE(w.report.ReportYear, QStringLiteral("2022"));
    QVERIFY(!w.document.isModified());
}

void TestMainView::fileReference()
{
    Window w;
    whenDialogShows([](QDialog *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>();
        QCOMPARE(edit->toolTip(), QStringLiteral("Enter an optional File Reference for this Report"));
        QTest::keyClicks(edit, QStringLiteral("  REF   2024 "));
        pressOk(dialog);
    });
    QTest::mouseClick(w.view.refButton, Qt::LeftButton);
    QCOMPARE(w.report.FileReference(), QStringLiteral("REF 2024"));
    QCOMPARE(w.view.refBox->text(), QStringLiteral("REF 2024"));
    QVERIFY(w.document.isModified());
}

void TestMainView::loadEmpdupeFromTheMainView()
{
    // A one-payee EMPDUPE file: the five header records, a DINB record and FILE-TOTAL.
    auto record = [](const char *start) { return QByteArray(start).leftJustified(628, ' '); };
    QByteArray inb = record("628DINBS123456782");
    inb.replace(25, 5, "Smith");
    inb.replace(191, 4, "2000");
    for (int position : {232, 240, 248, 256, 264, 272, 280, 288, 296, 304, 313, 322, 330, 338, 346})
        inb.replace(position - 1, 8, "00000000");
    const QByteArray bytes = record("628IDENTREGISTER153004085616P30062018EAPFEMPA013.0") +
                             record("628IDENTREGISTER2") + record("628IDENTREGISTER3") +
                             record("628IDENTITY") + record("628SOFTWARE") + inb +
                             record("628FILE-TOTAL00000007");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EMPDUPE.A01"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    Window w;
    w.dialogs.chooseFile(path);
    QTest::mouseClick(w.view.loadEmpdupeButton, Qt::LeftButton);
    QCOMPARE(w.dialogs.messages().size(), 1);
    QVERIFY(w.dialogs.messages().first().startsWith(
        QStringLiteral("All available data has been extracted from this EMPDUPE file.")));
    QCOMPARE(w.report.Payees.find(1)->Surname, QStringLiteral("Smith"));
    QCOMPARE(w.report.ReportYear, QStringLiteral("2018"));
    QVERIFY(w.document.isModified());
    QVERIFY(!w.view.loadEmpdupeButton->isVisible());
    QVERIFY(w.view.originalEmpdupeButton->isVisible());
}

// A file of two payers: the main view asks which payer's payees the new Report takes, and
// never merges them.
void TestMainView::loadEmpdupeAsksWhichPayer()
{
    auto record = [](const char *start) { return QByteArray(start).leftJustified(628, ' '); };
    auto inb = [&record](const QByteArray &surname) {
        QByteArray payee = record("628DINBS123456782");
        payee.replace(25, surname.size(), surname);
        payee.replace(191, 4, "2000");
        for (int position : {232, 240, 248, 256, 264, 272, 280, 288, 296, 304, 313, 322, 330, 338, 346})
            payee.replace(position - 1, 8, "00000000");
        return payee;
    };
    const QByteArray bytes = record("628IDENTREGISTER153004085616P30062018EAPFEMPA013.0") +
                             record("628IDENTREGISTER2") + record("628IDENTREGISTER3") +
                             record("628IDENTITY53004085616001") + record("628SOFTWARE") + inb("Smith") +
                             record("628IDENTITY51824753556002") + record("628SOFTWARE") + inb("Jones") +
                             record("628FILE-TOTAL00000010");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EMPDUPE.A01"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    Window w;
    w.dialogs.chooseFile(path).answer(UserDialogs::Answer::No).answer(UserDialogs::Answer::Yes);
    QTest::mouseClick(w.view.loadEmpdupeButton, Qt::LeftButton);
    QCOMPARE(w.dialogs.questions().size(), 2);
    QVERIFY(w.dialogs.questions().last().contains(QStringLiteral("ABN 51824753556 branch 002")));
    QCOMPARE(w.report.Payees.count(), 1);
    QCOMPARE(w.report.Payees.find(1)->Surname, QStringLiteral("Jones"));
    QVERIFY(w.view.originalEmpdupeButton->isVisible());
}

void TestMainView::stepsFollowTheReport()
{
    Window w;
    QVERIFY(w.view.loadEmpdupeButton->isEnabled());
    QVERIFY(!w.view.generateButton->isEnabled());
    QVERIFY(w.view.generateNote->isVisible());
    w.report.Payer[PayerName] = QStringLiteral("Smith & Co");
    w.report.Supplier[SupplierName] = QStringLiteral("Bureau");
    w.report.ReportYear = QStringLiteral("2024");
    for (qint32 id : {1, 2, 3}) {
        Payee payee;
        payee.PayeeID = id;
        payee.Checked = id < 3 ? QStringLiteral("Yes") : QStringLiteral("Error");
        w.report.storePayee(payee);
    }
    recountPayees(w.report);
    w.frame.refresh();
    QCOMPARE(w.view.payerLabel->text(), QStringLiteral("Smith & Co"));
    QCOMPARE(w.view.toBeCheckedBox->text(), QStringLiteral("1"));
    QVERIFY(!w.view.generateButton->isEnabled());
    QVERIFY(!w.view.loadEmpdupeButton->isEnabled());
    Payee third = *w.report.Payees.find(3);
    third.Checked = QStringLiteral("Yes");
    w.report.Payees.store(third);
    recountPayees(w.report);
    w.frame.refresh();
    QVERIFY(w.view.generateButton->isEnabled());
    QVERIFY(!w.view.generateNote->isVisible());
    QCOMPARE(w.view.yearBox->palette().color(QPalette::Text), QColor(0, 0, 255));
}

// What a screen reader says for each box and step of the view, and for the outline picture.
void TestMainView::screenReaderNames()
{
    Window w;
    auto said = [](QWidget *widget, QAccessible::Text kind = QAccessible::Name) {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(widget);
        return node ? node->text(kind) : QString();
    };
    QCOMPARE(said(w.view.yearBox), QStringLiteral("Year ended 30 June"));
    QCOMPARE(said(w.view.payeesBox), QStringLiteral("Payees included"));
    QCOMPARE(said(w.view.toBeCheckedBox), QStringLiteral("Payees to be Checked"));
    QCOMPARE(said(w.view.refBox), QStringLiteral("Ref No."));
    const QList<std::pair<QPushButton *, QString>> steps = {{w.view.payerButton, "1. Payer"},
                                                            {w.view.yearButton, "2. Year"},
                                                            {w.view.payeesButton, "3. Payees"},
                                                            {w.view.supplierButton, "4. Supplier"},
                                                            {w.view.refButton, "5. Ref No."},
                                                            {w.view.reviewButton, "6. Data Review"},
                                                            {w.view.generateButton, "7. Generate Files"}};
    for (const auto &[step, name] : steps)
        QCOMPARE(said(step), name);

    HowToUseDialog outline(w.dialogs, w.preferences.helpPage());
    auto *picture = outline.findChild<WorkflowPicture *>();
    QVERIFY(picture);
    QCOMPARE(said(picture), QStringLiteral("Outline of the Tallyfen process"));
    const QString description = said(picture, QAccessible::Description);
    QVERIFY2(description.startsWith(QLatin1String("1. Payer: ")), qPrintable(description));
    QVERIFY(description.contains(QLatin1String("7. Generate Files: ")));
}

void TestMainView::tabReadsTheViewInOrder()
{
    Window w;
    w.report.Payer[PayerName] = QStringLiteral("Acme");
    w.report.ReportYear = QStringLiteral("2022");
    w.frame.refresh();
    QApplication::setActiveWindow(&w.frame);
    QVERIFY(QTest::qWaitForWindowActive(&w.frame));
    // Every stop lies below or to the right of the one before, until the walk is back at the top.
    w.view.payerButton->setFocus();
    QWidget *previous = w.view.payerButton;
    QList<QWidget *> seen{previous};
    for (int step = 0; step < 20; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        if (now == w.view.payerButton || !w.view.isAncestorOf(now))
            break;
        const QPoint before = previous->mapTo(&w.view, QPoint(0, previous->height() / 2));
        const QPoint after = now->mapTo(&w.view, QPoint(0, now->height() / 2));
        QVERIFY2(after.y() > before.y() ||
                     (qAbs(after.y() - before.y()) < now->height() && after.x() > before.x()),
                 qPrintable(now->accessibleName()));
        seen.append(now);
        previous = now;
    }
    QStringList names;
    for (QWidget *widget : seen)
        names.append(widget->accessibleName());
    QVERIFY2(seen.contains(w.view.outlineButton), qPrintable(names.join(u',')));
    QVERIFY2(seen.contains(w.view.toBeCheckedBox), qPrintable(names.join(u',')));
}

TALLYFEN_TEST_MAIN(TestMainView)
