#include "TestScreens.h"

#include "app/ApplicationIdentity.h"
#include "app/Preferences.h"
#include "app/RecentFiles.h"
#include "app/ReportDocument.h"
#include "app/UpdateCheck.h"
#include "model/Report.h"
#include "screens/AboutDialog.h"
#include "screens/HowToUseDialog.h"
#include "screens/MainView.h"
#include "screens/MainWindow.h"
#include "screens/NameListDialog.h"
#include "screens/PreferencesDialog.h"
#include "screens/QtDialogs.h"
#include "screens/ToolbarIcon.h"
#include "support/LocalHttpServer.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include "support/TestMain.h"
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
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
    QCOMPARE(frame.windowTitle(), QStringLiteral("Untitled[*] - Tallyfen"));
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
    QCOMPARE(frame.windowTitle(), QStringLiteral("acme.tlyf[*] - Tallyfen"));
    QAction *first = command(frame, QStringLiteral("&1 %1").arg(path));
    QVERIFY(first);
    QVERIFY(first->isVisible());

    // The recent entry opens the Report again.
    document.newReport(dialogs);
    frame.refresh();
    first->trigger();
    QCOMPARE(frame.windowTitle(), QStringLiteral("acme.tlyf[*] - Tallyfen"));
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
    frame.refresh();
    QVERIFY(frame.isWindowModified());
    dialogs.answer(UserDialogs::Answer::Cancel);
    QTest::keySequence(&frame, QKeySequence::New);
    QCOMPARE(dialogs.questions(),
             QStringList{QStringLiteral(
                 "Changes have not been saved. Do you want save this Report before opening a new Report?")});
    QCOMPARE(report.Payer[PayerName], QStringLiteral("Acme"));

    dialogs.answer(UserDialogs::Answer::No);
    command(frame, "&New")->trigger();
    QVERIFY(report.Payer[PayerName].isEmpty());
    QCOMPARE(frame.windowTitle(), QStringLiteral("Untitled[*] - Tallyfen"));
    QVERIFY(!frame.isWindowModified());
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
    frame.refresh();
    QVERIFY(frame.isWindowModified());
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
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("answer");
    using Buttons = UserDialogs::Buttons;
    using Answer = UserDialogs::Answer;
    QTest::newRow("message") << false << 0 << int(QMessageBox::Ok) << 0;
    QTest::newRow("Yes/No") << true << int(Buttons::YesNo) << int(QMessageBox::No) << int(Answer::No);
    QTest::newRow("Save") << true << int(Buttons::SaveDiscardCancel) << int(QMessageBox::Save)
                          << int(Answer::Yes);
    QTest::newRow("Discard") << true << int(Buttons::SaveDiscardCancel) << int(QMessageBox::Discard)
                             << int(Answer::No);
    QTest::newRow("Cancel") << true << int(Buttons::SaveDiscardCancel) << int(QMessageBox::Cancel)
                            << int(Answer::Cancel);
}

// A payee named "<b>x</b>" or a line holding an <img> tag is shown as it was typed, and the
// Windows line ends of the messages as plain line ends.
void TestScreens::messageBoxesShowPlainText()
{
    QFETCH(bool, question);
    QFETCH(int, buttons);
    QFETCH(int, pressed);
    QFETCH(int, answer);
    const QString text = QStringLiteral("Payee <b>x</b> <img src=\"a.png\"> & co\r\n\r\nDo you?");
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        format = box->textFormat();
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            shown = label->text();
        QVERIFY(box->button(QMessageBox::StandardButton(pressed)));
        box->button(QMessageBox::StandardButton(pressed))->click();
    });
    QtDialogs dialogs;
    if (question)
        QCOMPARE(
            int(dialogs.askQuestion(text, UserDialogs::Buttons(buttons), UserDialogs::Icon::Information)),
            answer);
    else
        dialogs.showMessage(text, UserDialogs::Icon::Exclamation);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(shown, QStringLiteral("Payee <b>x</b> <img src=\"a.png\"> & co\n\nDo you?"));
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

// A first start without a network: the update check's failure first, then, once it is
// answered, the offer of the Preferences screen, never one box over the other.
void TestScreens::startUpShowsOneBoxAtATime()
{
    QSettings settings;
    settings.setValue(QStringLiteral("User Preferences/Set"), QStringLiteral("0"));
    settings.setValue(QStringLiteral("User Preferences/Check Updates"), QStringLiteral("2"));
    settings.setValue(QStringLiteral("User Preferences/Update Server"), LocalHttpServer::closedAddress());
    Preferences preferences(settings);
    Report report;
    ReportDocument document(report);
    ScriptedDialogs dialogs;
    dialogs.answer(UserDialogs::Answer::No);
    MainWindow frame(document, preferences, dialogs, nullptr);
    frame.show();
    frame.startUpChecks();
    QTRY_COMPARE(dialogs.shown.size(), 2);
    QCOMPARE(dialogs.shown.at(0).kind, ScriptedDialogs::Shown::Message);
    QVERIFY(dialogs.shown.at(0).text.startsWith(QStringLiteral("Unable to check for updates")));
    QCOMPARE(dialogs.shown.at(1).kind, ScriptedDialogs::Shown::Question);
    QVERIFY(
        dialogs.shown.at(1).text.endsWith(QStringLiteral("Do you want to open the Preferences screen now?")));
    QCOMPARE(frame.updateCheck().running(), 0);
    settings.remove(QStringLiteral("Update Server"));
}

void TestScreens::toolbarPicturesAreCleanAroundTheDrawing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("size");
    const char *names[] = {"New", "Open", "Save", "Cut", "Copy", "Paste", "Print", "About"};
    for (int kind = 0; kind < 8; ++kind)
        for (int size : {16, 24, 32})
            QTest::addRow("%s %d", names[kind], size) << kind << size;
}

// The picture of each size is the drawing on a clear ground, whatever memory it was made in: the
// memory is first filled with another colour and handed back.
void TestScreens::toolbarPicturesAreCleanAroundTheDrawing()
{
    QFETCH(int, kind);
    QFETCH(int, size);
    for (int i = 0; i < 8; ++i) {
        QImage litter(size, size, QImage::Format_ARGB32_Premultiplied);
        litter.fill(QColor(10, 200, 30));
        QPixmap used(size, size);
        used.fill(Qt::magenta);
    }
    const QIcon icon(new ToolbarIcon(ToolbarIcon::Kind(kind)));
    const QImage picture =
        icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(picture.size(), QSize(size, size));

    QImage expected(size, size, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        QPainter painter(&expected);
        ToolbarIcon(ToolbarIcon::Kind(kind)).paint(&painter, expected.rect(), QIcon::Normal, QIcon::Off);
    }
    QCOMPARE(picture, expected);
    // Every drawing leaves its corners empty.
    for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1)})
        QCOMPARE(qAlpha(picture.pixel(corner)), 0);
}

TALLYFEN_TEST_MAIN(TestScreens)
