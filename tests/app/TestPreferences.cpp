#include "TestPreferences.h"

#include "app/Preferences.h"
#include "model/PayerList.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"
#include "support/Unprivileged.h"

#include "support/TestMain.h"
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

using namespace tallyfen;

TestPreferences::TestPreferences() = default;
TestPreferences::~TestPreferences() = default;

void TestPreferences::init()
{
    environment = std::make_unique<TestEnvironment>();
    QSettings().clear();
}

void TestPreferences::firstStartDefaults()
{
    QSettings settings;
    Preferences preferences(settings);
    const QString dataFolder = environment->home() + QStringLiteral("/Documents/Tallyfen");
    // Reading the preferences leaves the disk alone; the desktop's start-up makes the folder.
    QVERIFY(!QFileInfo::exists(dataFolder));
    preferences.makeDefaultDataFolder();
    QVERIFY(QFileInfo(dataFolder).isDir());
    for (int i = 0; i < Preferences::FolderCount; ++i)
        QCOMPARE(preferences.folder(Preferences::Folder(i)), dataFolder);
    QCOMPARE(preferences.PrintZero(), QStringLiteral("Yes"));
    QCOMPARE(preferences.CheckUpdates(), QStringLiteral("2"));
    QVERIFY(!preferences.preferencesConfirmed());
    QVERIFY(!preferences.payerListSaved());
    QCOMPARE(preferences.allowances()[0], QStringLiteral("Fares Allowance"));
    QCOMPARE(preferences.allowances()[3], QStringLiteral("Travel Allowance"));
    QVERIFY(preferences.allowances()[4].isEmpty());
    QVERIFY(preferences.organisations()[0].isEmpty());

    ScriptedDialogs dialogs;
    dialogs.answer(UserDialogs::Answer::Yes);
    QVERIFY(preferences.askFirstRun(dialogs));
    QVERIFY(dialogs.questions().first().startsWith(
        QStringLiteral("To save you having to repeat entering Payer Details, Tallyfen saves this data")));
}

void TestPreferences::okProbesEachFolderOnce()
{
    QSettings settings;
    Preferences preferences(settings);
    preferences.makeDefaultDataFolder();
    ScriptedDialogs dialogs;
    QVERIFY(preferences.accept(dialogs));
    QVERIFY(dialogs.shown.isEmpty());
    for (int i = 0; i < Preferences::FolderCount; ++i)
        QVERIFY(preferences.folderVerified(Preferences::Folder(i)));
    QCOMPARE(settings.value("User Preferences/Set").toString(), QStringLiteral("1"));
    QCOMPARE(settings.value("User Preferences/Path Saved D01 Files").toString(),
             preferences.defaultDataFolder());
    QCOMPARE(settings.value("User Preferences/Print Zero").toString(), QStringLiteral("Yes"));

    // Proved once, a folder is not probed again in this run even if it is gone now.
    QVERIFY(QDir(preferences.defaultDataFolder()).removeRecursively());
    QVERIFY(preferences.accept(dialogs));
    QVERIFY(dialogs.shown.isEmpty());

    QSettings again;
    QVERIFY(Preferences(again).preferencesConfirmed());
}

// A file in the way of the Tallyfen folder: the documents folder serves wherever the default
// stood, and a folder the user chose stays as it is.
void TestPreferences::dataFolderThatCannotBeMade()
{
    const QString documents = environment->home() + QStringLiteral("/Documents");
    QVERIFY(QDir().mkpath(documents));
    QFile blocker(documents + QStringLiteral("/Tallyfen"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSettings settings;
    settings.setValue("User Preferences/Path Payee PDF Files", environment->home());
    Preferences preferences(settings);
    preferences.makeDefaultDataFolder();
    QCOMPARE(preferences.defaultDataFolder(), documents);
    QCOMPARE(preferences.folder(Preferences::ReportsFolder), documents);
    QCOMPARE(preferences.folder(Preferences::PayerListFolder), documents);
    QCOMPARE(preferences.folder(Preferences::PdfFolder), environment->home());
    QVERIFY(QFileInfo(blocker.fileName()).isFile());
}

void TestPreferences::browseMakesTheDefaultFolderToStartIn()
{
    QSettings settings;
    Preferences preferences(settings);
    ScriptedDialogs dialogs;
    dialogs.chooseFolder(QString());
    preferences.browse(Preferences::EmpdupeFolder, dialogs);
    QCOMPARE(dialogs.shown.first().box.startFolder, preferences.defaultDataFolder());
    QVERIFY(QFileInfo(preferences.defaultDataFolder()).isDir());
}

void TestPreferences::okRefusesAMissingFolder()
{
    QSettings settings;
    settings.setValue("User Preferences/Path Saved D01 Files", environment->home() + QStringLiteral("/gone"));
    Preferences preferences(settings);
    preferences.makeDefaultDataFolder();
    ScriptedDialogs dialogs;
    QVERIFY(!preferences.accept(dialogs));
    QCOMPARE(
        dialogs.messages(),
        QStringList{QStringLiteral("Sorry3 - you do not seem to have write access to the EMPDUPE.A01 folder, "
                                   "Click Browse 2 to select a different location.")});
    QVERIFY(!settings.contains("User Preferences/Set"));
}

void TestPreferences::browse_data()
{
    QTest::addColumn<int>("folder");
    QTest::addColumn<bool>("set1");
    QTest::addColumn<bool>("existingList");
    QTest::addColumn<int>("answer"); // to the Payer List warning, -1 when none is asked
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("reports folder") << int(Preferences::ReportsFolder) << true << true << -1 << true
                                    << QStringList();
    QTest::newRow("payer list folder, first time")
        << int(Preferences::PayerListFolder) << false << false << -1 << true << QStringList();
    QTest::newRow("payer list folder holding a list")
        << int(Preferences::PayerListFolder) << false << true << -1 << true
        << QStringList{"Tallyfen will use the existing Payer List file located in this folder."};
    QTest::newRow("moving a list, declined") << int(Preferences::PayerListFolder) << true << false
                                             << int(UserDialogs::Answer::No) << false << QStringList();
    QTest::newRow("moving a list, accepted") << int(Preferences::PayerListFolder) << true << false
                                             << int(UserDialogs::Answer::Yes) << true << QStringList();
}

void TestPreferences::browse()
{
    QFETCH(int, folder);
    QFETCH(bool, set1);
    QFETCH(bool, existingList);
    QFETCH(int, answer);
    QFETCH(bool, changed);
    QFETCH(QStringList, messages);
    QSettings settings;
    if (set1)
        settings.setValue("User Preferences/Set1", "1");
    Preferences preferences(settings);
    const QString chosen = environment->home() + QStringLiteral("/chosen");
    QVERIFY(QDir().mkpath(chosen));
    if (existingList)
        QFile(chosen + u'/' + PayerList::fileName).open(QIODevice::WriteOnly);

    ScriptedDialogs dialogs;
    if (answer >= 0)
        dialogs.answer(UserDialogs::Answer(answer));
    if (answer != int(UserDialogs::Answer::No))
        dialogs.chooseFolder(chosen);
    const auto which = Preferences::Folder(folder);
    preferences.browse(which, dialogs);
    QVERIFY(dialogs.scriptUsed());
    QCOMPARE(dialogs.messages(), messages);
    QCOMPARE(preferences.folder(which) == chosen, changed);
    QCOMPARE(preferences.folderVerified(which), changed);
    QCOMPARE(preferences.preferencesConfirmed(), !messages.isEmpty());
    QVERIFY(QDir(chosen).entryList({QStringLiteral("mytemp*")}, QDir::Files | QDir::Hidden).isEmpty());
    if (changed && which == Preferences::PayerListFolder) {
        const auto box = std::find_if(dialogs.shown.begin(), dialogs.shown.end(), [](const auto &shown) {
            return shown.kind == ScriptedDialogs::Shown::Folder;
        });
        QCOMPARE(box->text, QStringLiteral("Please select a folder for the PayerList file:"));
    }
}

void TestPreferences::browseRefusesReadOnlyFolder()
{
    if (const int rerun = rerunUnprivileged(this, "browseRefusesReadOnlyFolder"); rerun >= 0) {
        QCOMPARE(rerun, 0);
        return;
    }
    QSettings settings;
    Preferences preferences(settings);
    ScriptedDialogs dialogs;
    dialogs.chooseFolder(readOnlyFolder());
    preferences.browse(Preferences::PdfFolder, dialogs);
    QCOMPARE(dialogs.messages(),
             QStringList{QStringLiteral("Sorry1 - you do not seem to have write access to this "
                                        "\nfolder, please try a different location.")});
    QCOMPARE(preferences.folder(Preferences::PdfFolder), preferences.defaultDataFolder());

    // OK names the folder and its Browse button.
    settings.setValue("User Preferences/Path Saved Reports", readOnlyFolder());
    Preferences withReadOnly(settings);
    ScriptedDialogs okDialogs;
    QVERIFY(!withReadOnly.accept(okDialogs));
    QCOMPARE(okDialogs.messages(),
             QStringList{
                 QStringLiteral("Sorry1 - you do not seem to have write access to the Report folder, Click "
                                "Browse 1 to select a different location.")});
}

void TestPreferences::tickBoxes()
{
    QSettings settings;
    settings.setValue("User Preferences/Check Updates", "");
    settings.setValue("User Preferences/Print Zero", "No");
    Preferences preferences(settings);
    QVERIFY(preferences.checkForUpdates());
    preferences.settleTickBoxes();
    QCOMPARE(preferences.CheckUpdates(), QStringLiteral("2"));
    QCOMPARE(preferences.PrintZero(), QStringLiteral("No"));
    preferences.toggleCheckUpdates();
    preferences.togglePrintZero();
    QCOMPARE(preferences.CheckUpdates(), QStringLiteral("1"));
    QCOMPARE(preferences.PrintZero(), QStringLiteral("Yes"));
    // Nothing is written until OK.
    QCOMPARE(settings.value("User Preferences/Print Zero").toString(), QStringLiteral("No"));
}

void TestPreferences::nameLists()
{
    QSettings settings;
    Preferences preferences(settings);
    std::array<QString, Preferences::ListSize> names;
    names[0] = QStringLiteral("Uniform Allowance");
    names[11] = QStringLiteral("Meal Allowance");
    ScriptedDialogs dialogs;
    QVERIFY(preferences.setAllowances(names, dialogs));
    names[0] = QStringLiteral("AWU");
    QVERIFY(preferences.setOrganisations(names, dialogs));
    QSettings again;
    Preferences reread(again);
    QCOMPARE(reread.allowances()[0], QStringLiteral("Uniform Allowance"));
    QVERIFY(reread.allowances()[1].isEmpty());
    QCOMPARE(reread.allowances()[11], QStringLiteral("Meal Allowance"));
    QCOMPARE(reread.organisations()[0], QStringLiteral("AWU"));
    QCOMPARE(again.value("User Preferences/Organ12").toString(), QStringLiteral("Meal Allowance"));
}

TALLYFEN_TEST_MAIN(TestPreferences)
