#include "app/Preferences.h"
#include "model/PayerList.h"
#include "screens/NameListDialog.h"
#include "screens/PreferencesDialog.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"
#include "support/Unprivileged.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tallyfen;

namespace {

QAbstractButton *button(QWidget &screen, const QString &text)
{
    for (QAbstractButton *candidate : screen.findChildren<QAbstractButton *>())
        if (candidate->text() == text)
            return candidate;
    qFatal("no button %s", qPrintable(text));
}

QList<QLineEdit *> lineEdits(QWidget &screen)
{
    return screen.findChildren<QLineEdit *>();
}

// Runs the given steps on the modal screen that the next action opens.
void onNextModal(const std::function<void(QWidget &)> &steps)
{
    QTimer::singleShot(0, [steps] {
        QWidget *modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        steps(*modal);
    });
}

const QString sorryOk =
    QStringLiteral("%1 - you do not seem to have write access to %2 to select a different "
                   "location.");

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void showsFoldersTipsAndCaption();
    void browseShowsChosenFolder();
    void browseToExistingPayerList();
    void okRefusesMissingFolderAndStaysOpen();
    void readOnlyFolderRefused();
    void tickBoxes_data();
    void tickBoxes();
    void nameLists_data();
    void nameLists();
    void nameListsFromPreferences();
    void nameListWriteFailure();
    void firstRunPrompt_data();
    void firstRunPrompt();
    void helpButton();
    void longFoldersShownWhole();

private:
    std::unique_ptr<TestEnvironment> environment;
};

void TestSettings::init()
{
    environment = std::make_unique<TestEnvironment>();
    QSettings().clear();
}

void TestSettings::showsFoldersTipsAndCaption()
{
    QSettings settings;
    settings.setValue("User Preferences/Path Payee PDF Files", "/srv/payment summaries");
    Preferences preferences(settings);
    ScriptedDialogs dialogs;
    PreferencesDialog screen(preferences, dialogs, nullptr, {});
    QCOMPARE(screen.windowTitle(), QStringLiteral("Tallyfen - Preferences"));
    const QList<QLineEdit *> boxes = lineEdits(screen);
    QCOMPARE(boxes.size(), 4);
    for (QLineEdit *box : boxes)
        QVERIFY(box->isReadOnly());
    QCOMPARE(boxes.at(0)->text(), QDir::toNativeSeparators(preferences.defaultDataFolder()));
    QCOMPARE(boxes.at(3)->text(), QStringLiteral("/srv/payment summaries"));
    for (int i = 1; i <= 4; ++i)
        QVERIFY(button(screen, QStringLiteral("Browse %1").arg(i)));
    for (QAbstractButton *each : screen.findChildren<QAbstractButton *>())
        QVERIFY2(!each->toolTip().isEmpty(), qPrintable(each->text()));
    QCOMPARE(button(screen, "Help")->toolTip(),
             QStringLiteral("Click to open online help in browser window"));
    QVERIFY(dialogs.shown.isEmpty());
}

void TestSettings::browseShowsChosenFolder()
{
    QTemporaryDir chosen;
    QSettings settings;
    Preferences preferences(settings);
    ScriptedDialogs dialogs;
    PreferencesDialog screen(preferences, dialogs, nullptr, {});
    screen.show();
    dialogs.chooseFolder(chosen.path());
    QTest::mouseClick(button(screen, "Browse 2"), Qt::LeftButton);
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown.first().text,
             QStringLiteral("Please select a folder for saving EMPDUPE.A01 files:"));
    QCOMPARE(lineEdits(screen).at(1)->text(), QDir::toNativeSeparators(chosen.path()));
    QCOMPARE(preferences.folder(Preferences::EmpdupeFolder), chosen.path());

    // A cancelled folder box changes nothing.
    dialogs.chooseFolder(QString());
    QTest::mouseClick(button(screen, "Browse 1"), Qt::LeftButton);
    QCOMPARE(dialogs.shown.last().text, QStringLiteral("Please select a folder for storing Report files:"));
    QCOMPARE(lineEdits(screen).at(0)->text(), QDir::toNativeSeparators(preferences.defaultDataFolder()));

    // OK writes the chosen folder; the browsed folder is not probed again.
    QTest::mouseClick(button(screen, "OK"), Qt::LeftButton);
    QCOMPARE(screen.result(), int(QDialog::Accepted));
    QVERIFY(!screen.isVisible());
    QCOMPARE(settings.value("User Preferences/Path Saved D01 Files").toString(), chosen.path());
    QCOMPARE(settings.value("User Preferences/Set").toString(), QStringLiteral("1"));
    QVERIFY(dialogs.scriptUsed());
}

void TestSettings::browseToExistingPayerList()
{
    QTemporaryDir shared;
    PayerList elsewhere;
    PayerListEntry payer;
    payer.LegalName = QStringLiteral("SHARED PAYER PTY LTD");
    elsewhere.store(QStringLiteral("51824753556001"), payer);
    QVERIFY(elsewhere.write(shared.filePath(PayerList::fileName)));

    QSettings settings;
    settings.setValue("User Preferences/Set1", "1");
    Preferences preferences(settings);
    PayerList payerList;
    ScriptedDialogs dialogs;
    PreferencesDialog screen(preferences, dialogs, &payerList, {});
    screen.show();

    // Declining the warning leaves the folder alone.
    dialogs.answer(UserDialogs::Answer::No);
    QTest::mouseClick(button(screen, "Browse 3"), Qt::LeftButton);
    QCOMPARE(dialogs.shown.size(), 1);
    QVERIFY(dialogs.questions().first().startsWith(
        QStringLiteral("This will not move your existing Payer List.")));

    dialogs.answer(UserDialogs::Answer::Yes).chooseFolder(shared.path());
    QTest::mouseClick(button(screen, "Browse 3"), Qt::LeftButton);
    QCOMPARE(dialogs.messages(),
             QStringList{
                 QStringLiteral("Tallyfen will use the existing Payer List file located in this folder.")});
    QCOMPARE(lineEdits(screen).at(2)->text(), QDir::toNativeSeparators(shared.path()));
    QCOMPARE(payerList.count(), 1);
    QCOMPARE(payerList.find(QStringLiteral("51824753556001"))->LegalName,
             QStringLiteral("SHARED PAYER PTY LTD"));
    QVERIFY(preferences.preferencesConfirmed());
}

void TestSettings::okRefusesMissingFolderAndStaysOpen()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("gone"));
    QSettings settings;
    settings.setValue("User Preferences/Path Saved D01 Files", missing);
    Preferences preferences(settings);
    preferences.makeDefaultDataFolder();
    ScriptedDialogs dialogs;
    PreferencesDialog screen(preferences, dialogs, nullptr, {});
    screen.show();
    QTest::mouseClick(button(screen, "OK"), Qt::LeftButton);
    QCOMPARE(dialogs.messages(),
             QStringList{sorryOk.arg("Sorry3", "the EMPDUPE.A01 folder, Click Browse 2")});
    QVERIFY(screen.isVisible());
    QVERIFY(!settings.contains("User Preferences/Set"));

    dialogs.chooseFolder(dir.path());
    QTest::mouseClick(button(screen, "Browse 2"), Qt::LeftButton);
    QTest::mouseClick(button(screen, "OK"), Qt::LeftButton);
    QVERIFY(!screen.isVisible());
    QCOMPARE(screen.result(), int(QDialog::Accepted));
    QCOMPARE(settings.value("User Preferences/Path Saved D01 Files").toString(), dir.path());
}

void TestSettings::readOnlyFolderRefused()
{
    if (const int rerun = rerunUnprivileged(this, "readOnlyFolderRefused"); rerun >= 0) {
        QCOMPARE(rerun, 0);
        return;
    }
    QSettings settings;
    settings.setValue("User Preferences/Path PayerList File", readOnlyFolder());
    Preferences preferences(settings);
    ScriptedDialogs dialogs;
    PreferencesDialog screen(preferences, dialogs, nullptr, {});
    screen.show();

    dialogs.chooseFolder(readOnlyFolder());
    QTest::mouseClick(button(screen, "Browse 1"), Qt::LeftButton);
    QCOMPARE(dialogs.messages(),
             QStringList{QStringLiteral("Sorry1 - you do not seem to have write access to this "
                                        "\nfolder, please try a different location.")});
    QCOMPARE(lineEdits(screen).at(0)->text(), QDir::toNativeSeparators(preferences.defaultDataFolder()));

    QTest::mouseClick(button(screen, "OK"), Qt::LeftButton);
    QCOMPARE(dialogs.messages().last(), sorryOk.arg("Sorry1", "the PayerList folder, Click Browse 3"));
    QVERIFY(screen.isVisible());
    QVERIFY(!settings.contains("User Preferences/Set"));
    QVERIFY(dialogs.scriptUsed());
}

void TestSettings::tickBoxes_data()
{
    QTest::addColumn<QString>("checkUpdates");
    QTest::addColumn<QString>("printZero");
    QTest::addColumn<bool>("updatesTicked");
    QTest::addColumn<bool>("zeroTicked");

    QTest::newRow("defaults") << QString() << QString() << true << true;
    QTest::newRow("empty values") << ""
                                  << "" << true << true;
    QTest::newRow("switched off") << "1"
                                  << "No" << false << false;
    QTest::newRow("unknown values") << "7"
                                    << "maybe" << false << false;
}

void TestSettings::tickBoxes()
{
    QFETCH(QString, checkUpdates);
    QFETCH(QString, printZero);
    QFETCH(bool, updatesTicked);
    QFETCH(bool, zeroTicked);
    QSettings settings;
    if (!checkUpdates.isNull()) {
        settings.setValue("User Preferences/Check Updates", checkUpdates);
        settings.setValue("User Preferences/Print Zero", printZero);
    }
    Preferences preferences(settings);
    ScriptedDialogs dialogs;
    PreferencesDialog screen(preferences, dialogs, nullptr, {});
    screen.show();
    const QList<QCheckBox *> boxes = screen.findChildren<QCheckBox *>();
    QCOMPARE(boxes.size(), 2);
    QCheckBox *updates = boxes.at(0);
    QCheckBox *zero = boxes.at(1);
    QCOMPARE(updates->isChecked(), updatesTicked);
    QCOMPARE(zero->isChecked(), zeroTicked);
    QCOMPARE(preferences.CheckUpdates(), updatesTicked ? QStringLiteral("2") : QStringLiteral("1"));
    QCOMPARE(preferences.PrintZero(), zeroTicked ? QStringLiteral("Yes") : QStringLiteral("No"));

    QTest::mouseClick(updates, Qt::LeftButton);
    QTest::mouseClick(zero, Qt::LeftButton);
    QCOMPARE(updates->isChecked(), !updatesTicked);
    QCOMPARE(zero->isChecked(), !zeroTicked);
    QCOMPARE(preferences.CheckUpdates(), updatesTicked ? QStringLiteral("1") : QStringLiteral("2"));
    QCOMPARE(preferences.PrintZero(), zeroTicked ? QStringLiteral("No") : QStringLiteral("Yes"));

    // Cancel keeps the new values for this run and writes nothing.
    QTest::mouseClick(button(screen, "Cancel"), Qt::LeftButton);
    QCOMPARE(screen.result(), int(QDialog::Rejected));
    QCOMPARE(preferences.checkForUpdates(), !updatesTicked);
    QCOMPARE(settings.value("User Preferences/Check Updates").toString(), checkUpdates);
    QCOMPARE(settings.value("User Preferences/Print Zero").toString(), printZero);
}

void TestSettings::nameLists_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("field"); // what a screen reader calls each box, before its number
    QTest::newRow("Allowances") << int(NameListDialog::Kind::Allowances) << "Tallyfen - Allowances"
                                << "Allow"
                                << "Fares Allowance"
                                << "Allowance";
    QTest::newRow("Organisations") << int(NameListDialog::Kind::Organisations) << "Tallyfen - Organisations"
                                   << "Organ"
                                   << ""
                                   << "Organisation";
}

void TestSettings::nameLists()
{
    QFETCH(int, kind);
    QFETCH(QString, caption);
    QFETCH(QString, prefix);
    QFETCH(QString, first);
    QFETCH(QString, field);
    QSettings settings;
    settings.setValue("User Preferences/" + prefix + "12", "Last Name");
    Preferences preferences(settings);
    ScriptedDialogs dialogs;
    NameListDialog screen(NameListDialog::Kind(kind), preferences, dialogs);
    screen.show();
    QCOMPARE(screen.windowTitle(), caption);
    const QList<QLineEdit *> boxes = lineEdits(screen);
    QCOMPARE(boxes.size(), 12);
    QCOMPARE(boxes.at(0)->text(), first);
    QCOMPARE(boxes.at(11)->text(), QStringLiteral("Last Name"));
    for (int i = 0; i < boxes.size(); ++i) {
        QVERIFY(!boxes.at(i)->toolTip().isEmpty());
        QCOMPARE(boxes.at(i)->accessibleName(), QStringLiteral("%1 %2").arg(field).arg(i + 1));
    }

    boxes.at(4)->clear();
    QTest::keyClicks(boxes.at(4), QStringLiteral("Meal Allowance"));
    boxes.at(6)->setText(QStringLiteral("Café Workers Union"));
    boxes.at(11)->clear();
    QTest::mouseClick(button(screen, "OK"), Qt::LeftButton);
    QCOMPARE(screen.result(), int(QDialog::Accepted));
    QVERIFY(dialogs.shown.isEmpty());
    const auto &names = kind == int(NameListDialog::Kind::Allowances) ? preferences.allowances()
                                                                      : preferences.organisations();
    QCOMPARE(names[4], QStringLiteral("Meal Allowance"));
    QCOMPARE(names[6], QStringLiteral("Café Workers Union"));
    QVERIFY(names[11].isEmpty());
    QSettings reread;
    QCOMPARE(reread.value("User Preferences/" + prefix + "05").toString(), QStringLiteral("Meal Allowance"));
    QCOMPARE(reread.value("User Preferences/" + prefix + "07").toString(),
             QStringLiteral("Café Workers Union"));
    QCOMPARE(reread.value("User Preferences/" + prefix + "12").toString(), QString());
    QCOMPARE(reread.value("User Preferences/" + prefix + "01").toString(), first);
}

void TestSettings::nameListsFromPreferences()
{
    QSettings settings;
    Preferences preferences(settings);
    ScriptedDialogs dialogs;
    PreferencesDialog screen(preferences, dialogs, nullptr, {});
    screen.show();
    QString caption;
    onNextModal([&caption](QWidget &list) {
        caption = list.windowTitle();
        QLineEdit *box = lineEdits(list).at(0);
        box->setText(QStringLiteral("Tradespeople Union"));
        QTest::mouseClick(button(list, "OK"), Qt::LeftButton);
    });
    QTest::mouseClick(button(screen, "Organisations"), Qt::LeftButton);
    QCOMPARE(caption, QStringLiteral("Tallyfen - Organisations"));
    QCOMPARE(preferences.organisations()[0], QStringLiteral("Tradespeople Union"));

    // Cancel on the Allowances list keeps the list as it was.
    onNextModal([](QWidget &list) {
        lineEdits(list).at(0)->setText(QStringLiteral("Changed"));
        QTest::mouseClick(button(list, "Cancel"), Qt::LeftButton);
    });
    QTest::mouseClick(button(screen, "Allowances"), Qt::LeftButton);
    QCOMPARE(preferences.allowances()[0], QStringLiteral("Fares Allowance"));
    QVERIFY(screen.isVisible());
}

void TestSettings::nameListWriteFailure()
{
    if (const int rerun = rerunUnprivileged(this, "nameListWriteFailure"); rerun >= 0) {
        QCOMPARE(rerun, 0);
        return;
    }
    QSettings settings(readOnlyFolder() + QStringLiteral("/settings.ini"), QSettings::IniFormat);
    Preferences preferences(settings);
    ScriptedDialogs dialogs;
    NameListDialog screen(NameListDialog::Kind::Allowances, preferences, dialogs);
    screen.show();
    lineEdits(screen).at(5)->setText(QStringLiteral("Meal Allowance"));
    QTest::mouseClick(button(screen, "OK"), Qt::LeftButton);
    QCOMPARE(dialogs.messages(),
             QStringList{QStringLiteral("An error occurred while trying to save Allowances to Registry.")});
    QVERIFY(screen.isVisible());
    QCOMPARE(preferences.allowances()[5], QStringLiteral("Meal Allowance"));
}

void TestSettings::firstRunPrompt_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<int>("answer"); // -1: no question expected
    QTest::addColumn<bool>("opened");
    QTest::newRow("never saved, Yes") << "0" << int(UserDialogs::Answer::Yes) << true;
    QTest::newRow("never saved, No") << "0" << int(UserDialogs::Answer::No) << false;
    QTest::newRow("never saved, Cancel") << "0" << int(UserDialogs::Answer::Cancel) << false;
    QTest::newRow("saved before") << "1" << -1 << false;
}

void TestSettings::firstRunPrompt()
{
    QFETCH(QString, set);
    QFETCH(int, answer);
    QFETCH(bool, opened);
    QSettings settings;
    settings.setValue("User Preferences/Set", set);
    Preferences preferences(settings);
    preferences.makeDefaultDataFolder(); // as the desktop's start-up does before the prompt
    ScriptedDialogs dialogs;
    if (answer >= 0)
        dialogs.answer(UserDialogs::Answer(answer));
    QString caption;
    if (opened)
        onNextModal([&caption](QWidget &screen) {
            caption = screen.windowTitle();
            QTest::mouseClick(button(screen, "OK"), Qt::LeftButton);
        });
    QCOMPARE(PreferencesDialog::offerOnFirstRun(preferences, dialogs, nullptr, {}), opened);
    QCOMPARE(dialogs.questions().size(), answer >= 0 ? 1 : 0);
    if (answer >= 0)
        QVERIFY(dialogs.questions().first().endsWith(
            QStringLiteral("Do you want to open the Preferences screen now?")));
    if (opened) {
        QCOMPARE(caption, QStringLiteral("Tallyfen - Preferences"));
        QCOMPARE(settings.value("User Preferences/Set").toString(), QStringLiteral("1"));
    }
}

void TestSettings::helpButton()
{
    QSettings settings;
    Preferences preferences(settings);
    ScriptedDialogs dialogs;
    int helpOpened = 0;
    PreferencesDialog screen(preferences, dialogs, nullptr, [&helpOpened] { ++helpOpened; });
    screen.show();
    QTest::mouseClick(button(screen, "Help"), Qt::LeftButton);
    QCOMPARE(helpOpened, 1);
    QVERIFY(screen.isVisible());
}

// A bureau's folders run long: the box widens to show such a path whole, and a path too long for
// any screen keeps its start and its end.
void TestSettings::longFoldersShownWhole()
{
    const QString longPath =
        QStringLiteral("/srv/bureau/clients/lodgement files/EMPDUPE files for the year ended 30 June");
    const QString tooLong = QStringLiteral("/srv/") + QString(300, u'x') + QStringLiteral("/end of the path");
    QSettings settings;
    settings.setValue("User Preferences/Path Saved D01 Files", longPath);
    settings.setValue("User Preferences/Path Payee PDF Files", tooLong);
    Preferences preferences(settings);
    ScriptedDialogs dialogs;
    PreferencesDialog screen(preferences, dialogs, nullptr, {});
    // The offscreen display is 800 pixels wide and Qt opens a window at no more than two thirds
    // of that; a real display gives the screen the width it asks for.
    QVERIFY(screen.sizeHint().width() <= 1366);
    screen.resize(screen.sizeHint());
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    const QList<QLineEdit *> boxes = lineEdits(screen);
    QCOMPARE(boxes.at(1)->text(), longPath);
    QCOMPARE(boxes.at(1)->accessibleName(), QStringLiteral("EMPDUPE.A01 files"));
    const QString shown = boxes.at(3)->text();
    QVERIFY2(shown.startsWith(QLatin1String("/srv/x")) && shown.endsWith(QLatin1String("/end of the path")) &&
                 shown.contains(QChar(0x2026)),
             qPrintable(shown));
    QCOMPARE(boxes.at(3)->toolTip(), tooLong);
    QCOMPARE(boxes.at(3)->accessibleDescription(), tooLong);
}

TALLYFEN_TEST_MAIN(TestSettings)

#include "TestSettings.moc"
