#include "TestScreens.h"

#include "app/ApplicationIdentity.h"
#include "app/Preferences.h"
#include "app/RecentFiles.h"
#include "app/ReportDocument.h"
#include "model/Report.h"
#include "screens/AboutDialog.h"
#include "screens/HowToUseDialog.h"
#include "screens/MainView.h"
#include "screens/MainWindow.h"
#include "screens/NameListDialog.h"
#include "screens/PreferencesDialog.h"
#include "screens/QtDialogs.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include "support/TestMain.h"
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using namespace tallyfen;

QAction *TestScreens::command(MainWindow &frame, const QString &text)
{
    for (QAction *menu : frame.menuBar()->actions())
        for (QAction *action : menu->menu()->actions())
            if (action->text() == text)
                return action;
    return nullptr;
}

void TestScreens::fileMenuCommands()
{
    QSettings settings;
    Preferences preferences(settings);
    Report report;
    ReportDocument document(report);
    ScriptedDialogs dialogs;
    MainWindow frame(document, preferences, dialogs, nullptr);
    frame.show();
    QCOMPARE(frame.windowTitle(), QStringLiteral("Untitled - Tallyfen"));
    QStringList texts;
    for (QAction *action : frame.menuBar()->actions().first()->menu()->actions())
        if (!action->isSeparator() && action->isVisible())
            texts.append(action->text());
    QCOMPARE(texts, (QStringList{"&New", "&Open...", "&Save", "Save &As...", "&Preferences", "E&xit"}));
    QCOMPARE(command(frame, "&New")->shortcut(), QKeySequence(QKeySequence::New));
    QCOMPARE(command(frame, "&Open...")->statusTip(), QStringLiteral("Open an existing Report"));
    QCOMPARE(command(frame, "Save &As...")->statusTip(),
             QStringLiteral("Save the active Report with a new name"));
}

void TestScreens::saveAsRetitlesAndListsRecentFile()
{
    QTemporaryDir dir;
    QSettings settings;
    RecentFiles recent(settings);
    Preferences preferences(settings);
    Report report;
    ReportDocument document(report, &recent);
    ScriptedDialogs dialogs;
    MainWindow frame(document, preferences, dialogs, &recent);
    frame.show();
    QApplication::setActiveWindow(&frame);
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    const QString path = dir.filePath(QStringLiteral("acme.tlyf"));
    dialogs.chooseFile(path);
    QTest::keySequence(&frame, QKeySequence::Save);
    QVERIFY(dialogs.scriptUsed());
    QCOMPARE(frame.windowTitle(), QStringLiteral("acme.tlyf - Tallyfen"));
    QAction *first = command(frame, QStringLiteral("&1 %1").arg(path));
    QVERIFY(first);
    QVERIFY(first->isVisible());

    // The recent entry opens the Report again.
    document.newReport(dialogs);
    frame.refresh();
    first->trigger();
    QCOMPARE(frame.windowTitle(), QStringLiteral("acme.tlyf - Tallyfen"));
}

void TestScreens::newAsksBeforeDroppingChanges()
{
    QSettings settings;
    Preferences preferences(settings);
    Report report;
    ReportDocument document(report);
    ScriptedDialogs dialogs;
    MainWindow frame(document, preferences, dialogs, nullptr);
    frame.show();
    QApplication::setActiveWindow(&frame);
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    report.Payer[PayerName] = QStringLiteral("Acme");
    document.setModified();
    dialogs.answer(UserDialogs::Answer::Cancel);
    QTest::keySequence(&frame, QKeySequence::New);
    QCOMPARE(dialogs.questions(),
             QStringList{QStringLiteral(
                 "Changes have not been saved. Do you want save this Report before opening a new Report?")});
    QCOMPARE(report.Payer[PayerName], QStringLiteral("Acme"));

    dialogs.answer(UserDialogs::Answer::No);
    command(frame, "&New")->trigger();
    QVERIFY(report.Payer[PayerName].isEmpty());
    QCOMPARE(frame.windowTitle(), QStringLiteral("Untitled - Tallyfen"));
}

void TestScreens::closeCancelledKeepsWindow()
{
    QSettings settings;
    Preferences preferences(settings);
    Report report;
    ReportDocument document(report);
    ScriptedDialogs dialogs;
    MainWindow frame(document, preferences, dialogs, nullptr);
    frame.show();
    document.setModified();
    dialogs.answer(UserDialogs::Answer::Cancel);
    QVERIFY(!frame.close());
    QVERIFY(frame.isVisible());
    dialogs.answer(UserDialogs::Answer::No);
    QVERIFY(frame.close());
}

void TestScreens::nameFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("filters");
    QTest::newRow("name shows its pattern")
        << "Tallyfen Files: (*.tlyf)|*.tlyf||" << QStringList{"Tallyfen Files: (*.tlyf)"};
    QTest::newRow("several") << "EMPDUPE Files (*.A01)|*.A01|All Files (*.*)|*.*||"
                             << QStringList{"EMPDUPE Files (*.A01)", "All Files (*.*)"};
    QTest::newRow("pattern added") << "Text|*.txt;*.tab|" << QStringList{"Text (*.txt *.tab)"};
}

void TestScreens::nameFilters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, filters);
    QCOMPARE(QtDialogs::nameFilters(filter), filters);
}

void TestScreens::messageBoxesShowPlainText_data()
{
    QTest::addColumn<bool>("question");
    QTest::newRow("message") << false;
    QTest::newRow("question") << true;
}

// A payee named "<b>x</b>" or a line holding an <img> tag is shown as it was typed.
void TestScreens::messageBoxesShowPlainText()
{
    QFETCH(bool, question);
    const QString text = QStringLiteral("Payee <b>x</b> <img src=\"a.png\"> & co");
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        format = box->textFormat();
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            shown = label->text();
        box->done(QMessageBox::No);
    });
    QtDialogs dialogs;
    if (question)
        dialogs.askQuestion(text, UserDialogs::Buttons::YesNo, UserDialogs::Icon::Information);
    else
        dialogs.showMessage(text, UserDialogs::Icon::Exclamation);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(shown, text);
}

// Qt's desktop platforms add the display name, when one is set, to every caption that does not
// already end with it: "Tallyfen - Preferences — Tallyfen".
void TestScreens::captionsNameTheProgramOnce()
{
    const QString organisation = QApplication::organizationName();
    const QString application = QApplication::applicationName();
    setApplicationIdentity();
    const QString displayName = QApplication::applicationDisplayName();
    const bool displayNameSet = displayName != QApplication::applicationName();
    auto shown = [&](const QString &caption) {
        return displayNameSet && !caption.endsWith(displayName)
                   ? caption + QStringLiteral(" — ") + displayName
                   : caption;
    };

    QSettings settings;
    Preferences preferences(settings);
    Report report;
    ReportDocument document(report);
    ScriptedDialogs dialogs;
    MainWindow frame(document, preferences, dialogs, nullptr);
    PreferencesDialog preferencesScreen(preferences, dialogs, nullptr, {});
    NameListDialog allowances(NameListDialog::Kind::Allowances, preferences, dialogs);
    AboutDialog about;
    HowToUseDialog outline(dialogs, preferences.helpPage());
    QApplication::setOrganizationName(organisation);
    QApplication::setApplicationName(application);
    for (const QWidget *window :
         std::initializer_list<const QWidget *>{&frame, &preferencesScreen, &allowances, &about, &outline})
        QCOMPARE(shown(window->windowTitle()).count(QStringLiteral("Tallyfen")), 1);
    QCOMPARE(shown(programName()), QStringLiteral("Tallyfen"));
}

void TestScreens::toolsCommandStartsInTheEmpdupeFolder()
{
    QTemporaryDir empdupeFolder;
    QSettings settings;
    settings.setValue("User Preferences/Path Saved D01 Files", empdupeFolder.path());
    Preferences preferences(settings);
    settings.remove("User Preferences/Path Saved D01 Files");
    Report report;
    ReportDocument document(report);
    ScriptedDialogs dialogs;
    MainWindow frame(document, preferences, dialogs, nullptr);
    dialogs.chooseFile(QString());
    command(frame, QStringLiteral("Remove CR's and LF's from an EMPDUPE file"))->trigger();
    QVERIFY(dialogs.scriptUsed());
    QCOMPARE(dialogs.shown.first().box.startFolder, empdupeFolder.path());
}

// Every toolbar button shows a picture of its own, and the window ends just under the view's last
// row of buttons.
void TestScreens::toolbarAndFit()
{
    QSettings settings;
    Preferences preferences(settings);
    Report report;
    ReportDocument document(report);
    ScriptedDialogs dialogs;
    MainWindow frame(document, preferences, dialogs, nullptr);
    auto *toolbar = frame.findChild<QToolBar *>();
    QVERIFY(toolbar);
    QStringList names;
    QSet<QByteArray> pictures;
    for (QAction *action : toolbar->actions()) {
        if (action->isSeparator())
            continue;
        names.append(QString(action->text()).remove(u'&'));
        const QImage picture = action->icon().pixmap(16, 16).toImage();
        QVERIFY2(!picture.isNull(), qPrintable(action->text()));
        pictures.insert(
            QByteArray(reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes()));
    }
    QCOMPARE(names, (QStringList{"New", "Open", "Save", "Cut", "Copy", "Paste", "Print", "About"}));
    QCOMPARE(pictures.size(), names.size());

    frame.fitToContent();
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    const QWidget *lastRow = frame.view()->outlineButton;
    const int buttonsEnd = lastRow->mapTo(&frame, QPoint(0, lastRow->height())).y();
    const int statusTop = frame.statusBar()->geometry().top();
    QVERIFY2(statusTop - buttonsEnd < 3 * lastRow->height() / 2,
             qPrintable(QStringLiteral("%1 pixels of empty space").arg(statusTop - buttonsEnd)));
}

TALLYFEN_TEST_MAIN(TestScreens)
