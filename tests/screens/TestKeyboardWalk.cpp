#include "DialogSteps.h"
#include "app/Preferences.h"
#include "app/ReportDocument.h"
#include "model/PayerList.h"
#include "model/Report.h"
#include "screens/MainView.h"
#include "screens/MainWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

using namespace tallyfen;

namespace {

QWidget *focused()
{
    return QApplication::focusWidget();
}

// Focus moves to a window shown or back to one uncovered once the window system says so.
bool hasFocus(QWidget *window)
{
    return focused() && focused()->window() == window;
}

// The offscreen platform has no window manager to hand the focus back to the window under a
// dialog that closed; a desktop does.
void backTo(QWidget *window)
{
    if (!QApplication::activeWindow())
        window->activateWindow();
    QTRY_VERIFY(hasFocus(window));
}

// A key goes where the user's keys go: to the focused widget, or to the active window while
// nothing has the focus yet.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(focused() ? focused() : QApplication::activeWindow(), key, modifiers);
}

// Types into the focused input, then moves on with Tab.
void typeAndTab(const QString &text)
{
    QTest::keyClicks(focused(), text);
    press(Qt::Key_Tab);
}

// Tabs forward until the focus reaches the widget the test wants; false when it never does.
bool tabTo(const std::function<bool(QWidget *)> &wanted)
{
    for (int step = 0; step < 80 && !(focused() && wanted(focused())); ++step)
        press(Qt::Key_Tab);
    return focused() && wanted(focused());
}

bool tabToButton(const QString &text)
{
    return tabTo([&](QWidget *widget) {
        auto *button = qobject_cast<QAbstractButton *>(widget);
        return button && button->text() == text;
    });
}

// The input of a field, or the editable list whose text box has the focus.
bool isInput(QWidget *widget, const char *name)
{
    return widget->objectName() == QLatin1String(name) ||
           (widget->parentWidget() && widget->parentWidget()->objectName() == QLatin1String(name));
}

// Runs the steps on the modal dialog the next key opens, once it has the focus.
void whenFocusedDialogShows(const std::function<void(QDialog *)> &steps)
{
    whenDialogShows([steps](QDialog *dialog) {
        QTRY_VERIFY(hasFocus(dialog));
        steps(dialog);
    });
}

} // namespace

class TestKeyboardWalk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newUserWithKeysOnly();
};

// A new user with an empty Payer List adds a Payer, selects it for the Report, chooses the year
// and enters the Supplier without touching the mouse.
void TestKeyboardWalk::newUserWithKeysOnly()
{
    QTemporaryDir folder;
    QSettings settings;
    settings.setValue(QStringLiteral("User Preferences/Path PayerList File"), folder.path());
    Preferences preferences(settings);
    PayerList payerList;
    Report report;
    ReportDocument document(report, nullptr, &preferences, &payerList);
    ScriptedDialogs dialogs;
    MainWindow frame(document, preferences, dialogs, nullptr, &payerList);
    MainView &view = *frame.view();
    frame.show();
    QVERIFY(QTest::qWaitForWindowActive(&frame));

    QVERIFY(tabTo([&](QWidget *widget) { return widget == view.payerButton; }));
    whenFocusedDialogShows([](QDialog *payer) {
        QCOMPARE(payer->windowTitle(), QStringLiteral("Payer Details for this Report"));
        QCOMPARE(qobject_cast<QPushButton *>(focused())->text(), QStringLiteral("Select from Payer List"));
        whenFocusedDialogShows([](QDialog *list) {
            QCOMPARE(list->findChild<QTreeWidget *>()->topLevelItemCount(), 0);
            QVERIFY(tabToButton(QStringLiteral("Add")));
            whenFocusedDialogShows([](QDialog *add) {
                QVERIFY(isInput(focused(), "PayerRef"));
                typeAndTab(QString());
                typeAndTab(QStringLiteral("ACME PTY LTD"));
                typeAndTab(QString());
                typeAndTab(QStringLiteral("51 824 753 556"));
                QVERIFY(isInput(focused(), "PayerBranch"));
                typeAndTab(QStringLiteral("001"));
                typeAndTab(QStringLiteral("1 MAIN ST"));
                typeAndTab(QString());
                typeAndTab(QStringLiteral("SYDNEY"));
                typeAndTab(QStringLiteral("2000"));
                QVERIFY(isInput(focused(), "PayerState"));
                typeAndTab(QStringLiteral("NSW"));
                typeAndTab(QString());
                typeAndTab(QStringLiteral("JO BLOGGS"));
                QVERIFY(isInput(focused(), "PayerPhone"));
                QTest::keyClicks(focused(), QStringLiteral("02 9999 9999"));
                press(Qt::Key_Return);
                QVERIFY(!add->isVisible());
            });
            press(Qt::Key_Space);
            backTo(list);
            // Back on the list, which ticks the Payer just added: Enter selects it. Help stands
            // between the list and Add.
            press(Qt::Key_Tab, Qt::ShiftModifier);
            press(Qt::Key_Tab, Qt::ShiftModifier);
            QCOMPARE(focused(), list->findChild<QTreeWidget *>());
            press(Qt::Key_Return);
            QVERIFY(!list->isVisible());
        });
        press(Qt::Key_Space);
        backTo(payer);
        QCOMPARE(payer->findChild<QLineEdit *>(QStringLiteral("PayerName"))->text(),
                 QStringLiteral("ACME PTY LTD"));
        press(Qt::Key_Return);
        QVERIFY(!payer->isVisible());
    });
    press(Qt::Key_Space);
    backTo(&frame);
    QCOMPARE(report.Payer[PayerName], QStringLiteral("ACME PTY LTD"));

    QVERIFY(tabTo([&](QWidget *widget) { return widget == view.yearButton; }));
    whenFocusedDialogShows([](QDialog *year) {
        QTest::keyClicks(focused(), QStringLiteral("2024"));
        press(Qt::Key_Return);
        QVERIFY(!year->isVisible());
    });
    press(Qt::Key_Space);
    backTo(&frame);
    QCOMPARE(report.ReportYear, QStringLiteral("2024"));

    QVERIFY(tabTo([&](QWidget *widget) { return widget == view.supplierButton; }));
    whenFocusedDialogShows([](QDialog *supplier) {
        QVERIFY(tabToButton(QStringLiteral("Same as Payer")));
        press(Qt::Key_Space);
        QVERIFY(tabTo([](QWidget *widget) { return isInput(widget, "SupplierStreetLine1"); }));
        typeAndTab(QStringLiteral("2 HIGH ST"));
        typeAndTab(QString());
        typeAndTab(QStringLiteral("SYDNEY"));
        QVERIFY(isInput(focused(), "SupplierStreetState"));
        typeAndTab(QStringLiteral("NSW"));
        QVERIFY(isInput(focused(), "SupplierStreetPostcode"));
        QTest::keyClicks(focused(), QStringLiteral("2000"));
        press(Qt::Key_Return);
        QVERIFY(!supplier->isVisible());
    });
    press(Qt::Key_Space);

    QCOMPARE(dialogs.messages(),
             QStringList{
                 QStringLiteral("You will need to update Street Address and Email, as these are not stored "
                                "for the Payer.")});
    QCOMPARE(report.Supplier[SupplierName], QStringLiteral("ACME PTY LTD"));
    QCOMPARE(report.Supplier[SupplierStreetState], QStringLiteral("NSW"));
    QCOMPARE(view.status().completedSteps, 3);
    QVERIFY(view.payerLabel->text().startsWith(QStringLiteral("ACME PTY LTD")));
    QVERIFY(view.supplierLabel->text().startsWith(QStringLiteral("ACME PTY LTD")));
    QCOMPARE(view.yearBox->text(), QStringLiteral("2024"));
    QVERIFY(document.isModified());
    // The Payer List was written as the Payer was added.
    PayerList reread;
    QCOMPARE(reread.load(folder.filePath(PayerList::fileName)), PayerList::ReadResult::Read);
    QCOMPARE(reread.count(), 1);
}

TALLYFEN_TEST_MAIN(TestKeyboardWalk)

#include "TestKeyboardWalk.moc"
