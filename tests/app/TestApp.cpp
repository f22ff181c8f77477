#include "TestApp.h"

#include "app/Preferences.h"
#include "app/RecentFiles.h"
#include "app/ReportDocument.h"
#include "app/YearChoice.h"
#include "common/FileLock.h"
#include "model/Report.h"
#include "model/ReportFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include "support/TestMain.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyfen;
using Answer = UserDialogs::Answer;

static const QString unsavedQuestion =
    QStringLiteral("Changes have not been saved. Do you want save this Report before opening a new Report?");

void TestApp::initTestCase()
{
    environment = std::make_unique<TestEnvironment>();
}

void TestApp::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QSettings().clear();
}

QString TestApp::writeReport(const QString &name, const QString &payerName)
{
    Report report;
    report.Payer[PayerName] = payerName;
    const QString path = dir->filePath(name);
    QString error;
    if (!ReportFile::write(path, report, &error))
        qFatal("cannot write fixture");
    return path;
}

void TestApp::newAsksAboutUnsavedChanges_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("resetDone");
    QTest::addColumn<bool>("savedFirst");
    QTest::newRow("yes saves then starts anew") << Answer::Yes << true << true;
    QTest::newRow("no discards") << Answer::No << true << false;
    QTest::newRow("cancel keeps the Report") << Answer::Cancel << false << false;
}

void TestApp::newAsksAboutUnsavedChanges()
{
    QFETCH(Answer, answer);
    QFETCH(bool, resetDone);
    QFETCH(bool, savedFirst);
    Report report;
    ReportDocument document(report);
    report.Payer[PayerName] = QStringLiteral("Acme");
    document.setModified();

    ScriptedDialogs dialogs;
    dialogs.answer(answer);
    const QString savePath = dir->filePath(QStringLiteral("saved.tlyf"));
    if (savedFirst)
        dialogs.chooseFile(savePath);
    const Outcome outcome = document.newReport(dialogs);
    QCOMPARE(dialogs.questions(), QStringList{unsavedQuestion});
    QVERIFY(dialogs.scriptUsed());
    QCOMPARE(outcome, resetDone ? Outcome::Done : Outcome::Cancelled);
    QCOMPARE(report.Payer[PayerName].isEmpty(), resetDone);
    QCOMPARE(document.isModified(), !resetDone);
    QCOMPARE(QFile::exists(savePath), savedFirst);
    if (resetDone)
        QCOMPARE(document.title(), QStringLiteral("Untitled"));
}

void TestApp::saveAsksForANameOnce()
{
    QSettings settings;
    settings.setValue(QStringLiteral("User Preferences/Path Saved Reports"), dir->path());
    Preferences preferences(settings);
    Report report;
    ReportDocument document(report, nullptr, &preferences);
    document.setModified();
    ScriptedDialogs dialogs;
    const QString path = dir->filePath(QStringLiteral("first.tlyf"));
    dialogs.chooseFile(path);
    QCOMPARE(document.save(dialogs), Outcome::Done);
    QCOMPARE(dialogs.shown.size(), 1);
    const FileBox box = dialogs.shown.first().box;
    QCOMPARE(dialogs.shown.first().kind, ScriptedDialogs::Shown::SaveFile);
    QCOMPARE(box.filter, QStringLiteral("Tallyfen Files (*.tlyf)|*.tlyf|"));
    QCOMPARE(box.defaultExtension, QStringLiteral("tlyf"));
    QCOMPARE(box.startFolder, dir->path());
    QVERIFY(box.proposedName.isEmpty());
    QVERIFY(box.overwritePrompt);
    QCOMPARE(document.title(), QStringLiteral("first.tlyf"));
    QVERIFY(!document.isModified());

    // With a path, Save writes straight there.
    report.Payer[PayerName] = QStringLiteral("Second");
    ScriptedDialogs quiet;
    QCOMPARE(document.save(quiet), Outcome::Done);
    QVERIFY(quiet.shown.isEmpty());
    Report back;
    QCOMPARE(ReportFile::read(path, back, quiet), ReportFile::ReadResult::Loaded);
    QCOMPARE(back.Payer[PayerName], QStringLiteral("Second"));
}

void TestApp::saveAsProposesTheFileName()
{
    Report report;
    ReportDocument document(report);
    ScriptedDialogs dialogs;
    QCOMPARE(document.openPath(writeReport(QStringLiteral("acme.tlyf"), QStringLiteral("Acme")), dialogs),
             Outcome::Done);
    const QString newPath = dir->filePath(QStringLiteral("acme 2025.tlyf"));
    dialogs.chooseFile(newPath);
    QCOMPARE(document.saveAs(dialogs), Outcome::Done);
    QCOMPARE(dialogs.shown.last().box.proposedName, QStringLiteral("acme.tlyf"));
    QCOMPARE(document.path(), newPath);

    // A failed save says so and leaves the document as it was.
    ScriptedDialogs failing;
    failing.chooseFile(dir->path());
    document.setModified();
    QCOMPARE(document.saveAs(failing), Outcome::Failed);
    QCOMPARE(failing.messages().size(), 1);
    QVERIFY(document.isModified());
    QCOMPARE(document.path(), newPath);
}

void TestApp::saveAsksBeforeReplacingAReportChangedOnDisk_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::newRow("yes replaces the other change") << Answer::Yes;
    QTest::newRow("no keeps the other change") << Answer::No;
}

void TestApp::saveAsksBeforeReplacingAReportChangedOnDisk()
{
    QFETCH(Answer, answer);
    const QString path = writeReport(QStringLiteral("shared.tlyf"), QStringLiteral("Opened"));
    Report report;
    ReportDocument document(report);
    ScriptedDialogs dialogs;
    QCOMPARE(document.openPath(path, dialogs), Outcome::Done);
    report.Payer[PayerName] = QStringLiteral("Mine");
    document.setModified();

    // Another program saves the same file meanwhile, even to the same size.
    writeReport(QStringLiteral("shared.tlyf"), QStringLiteral("Other"));
    ScriptedDialogs asked;
    asked.answer(answer);
    QCOMPARE(document.save(asked), answer == Answer::Yes ? Outcome::Done : Outcome::Cancelled);
    QCOMPARE(asked.questions().size(), 1);
    QVERIFY(asked.questions().first().startsWith(path + QStringLiteral(" was changed by another program")));
    QCOMPARE(document.isModified(), answer != Answer::Yes);
    Report back;
    QCOMPARE(ReportFile::read(path, back, dialogs), ReportFile::ReadResult::Loaded);
    QCOMPARE(back.Payer[PayerName], answer == Answer::Yes ? QStringLiteral("Mine") : QStringLiteral("Other"));

    // Once saved, the file is this program's own again: the next save asks nothing.
    if (answer == Answer::Yes) {
        ScriptedDialogs quiet;
        QCOMPARE(document.save(quiet), Outcome::Done);
        QVERIFY(quiet.shown.isEmpty());
    }
}

void TestApp::saveWaitsForAndThenRefusesAHeldLock()
{
    const QString path = writeReport(QStringLiteral("held.tlyf"), QStringLiteral("Before"));
    Report report;
    ReportDocument document(report);
    ScriptedDialogs dialogs;
    QCOMPARE(document.openPath(path, dialogs), Outcome::Done);
    report.Payer[PayerName] = QStringLiteral("Mine");
    FileLock other(path);
    QVERIFY(other.acquire(dialogs));

    ScriptedDialogs refused;
    QCOMPARE(document.save(refused), Outcome::Failed);
    QCOMPARE(refused.messages().size(), 1);
    QVERIFY2(refused.messages().first().startsWith(path + QStringLiteral(" is in use by ")),
             qPrintable(refused.messages().first()));
    Report back;
    QCOMPARE(ReportFile::read(path, back, dialogs), ReportFile::ReadResult::Loaded);
    QCOMPARE(back.Payer[PayerName], QStringLiteral("Before"));
}

void TestApp::damagedReportIsKeptWhenSavedOver()
{
    const QString path = writeReport(QStringLiteral("joined.tlyf"), QStringLiteral("First"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray one = file.readAll();
    file.close();
    QVERIFY(file.open(QIODevice::Append));
    file.write(one);
    file.close();

    Report report;
    ReportDocument document(report);
    ScriptedDialogs dialogs;
    QCOMPARE(document.openPath(path, dialogs), Outcome::Done);
    QVERIFY(document.openedInPart());
    QCOMPARE(dialogs.messages().size(), 1);
    QVERIFY(dialogs.messages().first().startsWith(QStringLiteral("This file is damaged")));

    ScriptedDialogs declined;
    declined.answer(Answer::No);
    QCOMPARE(document.save(declined), Outcome::Refused);
    QCOMPARE(QFileInfo(path).size(), 2 * one.size());

    ScriptedDialogs accepted;
    accepted.answer(Answer::Yes);
    QCOMPARE(document.save(accepted), Outcome::Done);
    QCOMPARE(QFileInfo(path).size(), one.size());
    const QStringList kept = QDir(dir->path()).entryList({QStringLiteral("joined.tlyf.damaged-*")});
    QCOMPARE(kept.size(), 1);
    QCOMPARE(QFileInfo(dir->filePath(kept.first())).size(), 2 * one.size());
}

void TestApp::openSetsTitleAndRecentFiles()
{
    QSettings settings;
    settings.setValue(QStringLiteral("User Preferences/Path Saved Reports"), dir->path());
    Preferences preferences(settings);
    RecentFiles recent(settings);
    Report report;
    ReportDocument document(report, &recent, &preferences);
    const QString path = writeReport(QStringLiteral("payer one.tlyf"), QStringLiteral("Payer One"));
    ScriptedDialogs dialogs;
    dialogs.chooseFile(path);
    QCOMPARE(document.open(dialogs), Outcome::Done);
    const FileBox box = dialogs.shown.first().box;
    QCOMPARE(box.filter, QStringLiteral("Tallyfen Files: (*.tlyf)|*.tlyf||"));
    QVERIFY(box.mustExist);
    QCOMPARE(box.startFolder, dir->path());
    QCOMPARE(document.title(), QStringLiteral("payer one.tlyf"));
    QCOMPARE(report.Payer[PayerName], QStringLiteral("Payer One"));
    QCOMPARE(recent.entries(), QStringList{path});
    // The list survives into the next run.
    QSettings again;
    QCOMPARE(RecentFiles(again).entries(), QStringList{path});
}

void TestApp::openWrongFormatLeavesUntitled()
{
    const QString path = dir->filePath(QStringLiteral("not a report.tlyf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\x07"
               "EMPDUPE and more");
    file.close();
    Report report;
    report.Payer[PayerName] = QStringLiteral("Before");
    ReportDocument document(report);
    ScriptedDialogs dialogs;
    QCOMPARE(document.openPath(path, dialogs), Outcome::Refused);
    QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("Wrong Format, cannot open this file.")});
    QCOMPARE(document.title(), QStringLiteral("untitled"));
    QVERIFY(document.path().isEmpty());
    QVERIFY(report.Payer[PayerName].isEmpty());
}

void TestApp::openMissingFile()
{
    QSettings settings;
    RecentFiles recent(settings);
    const QString gone = dir->filePath(QStringLiteral("gone.tlyf"));
    recent.add(gone);
    Report report;
    ReportDocument document(report, &recent);
    ScriptedDialogs dialogs;
    QCOMPARE(document.openRecent(gone, dialogs), Outcome::Failed);
    QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("error on file open")});
    QCOMPARE(document.title(), QStringLiteral("Untitled"));
    QVERIFY(recent.entries().isEmpty());
}

void TestApp::openCancelled()
{
    Report report;
    report.Payer[PayerName] = QStringLiteral("Kept");
    ReportDocument document(report);
    ScriptedDialogs dialogs;
    dialogs.chooseFile(QString());
    QCOMPARE(document.open(dialogs), Outcome::Cancelled);
    QCOMPARE(report.Payer[PayerName], QStringLiteral("Kept"));
}

void TestApp::closeAsksToSave()
{
    Report report;
    ReportDocument document(report);
    ScriptedDialogs untouched;
    QVERIFY(document.saveModifiedBeforeClose(untouched));
    QVERIFY(untouched.shown.isEmpty());

    document.setModified();
    ScriptedDialogs cancel;
    cancel.answer(Answer::Cancel);
    QVERIFY(!document.saveModifiedBeforeClose(cancel));
    QCOMPARE(cancel.questions(), QStringList{QStringLiteral("Save changes to Untitled?")});

    ScriptedDialogs yesThenCancelBox;
    yesThenCancelBox.answer(Answer::Yes).chooseFile(QString());
    QVERIFY(!document.saveModifiedBeforeClose(yesThenCancelBox));

    ScriptedDialogs no;
    no.answer(Answer::No);
    QVERIFY(document.saveModifiedBeforeClose(no));
}

void TestApp::recentFilesKeepFourNewestFirst()
{
    QSettings settings;
    RecentFiles recent(settings);
    QStringList paths;
    for (int i = 1; i <= 5; ++i) {
        paths.prepend(dir->filePath(QStringLiteral("r%1.tlyf").arg(i)));
        recent.add(paths.first());
    }
    QCOMPARE(recent.entries(), paths.mid(0, 4));
    recent.add(paths.at(2));
    QCOMPARE(recent.entries().first(), paths.at(2));
    QCOMPARE(recent.entries().size(), 4);
}

void TestApp::yearChoice_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("prior");
    QTest::addColumn<int>("inb2012Only");
    QTest::addColumn<int>("notes");
    QTest::newRow("2012 is INB only") << "2012" << true << "2011" << 1 << 1;
    QTest::newRow("2022") << "2022" << true << "2021" << 0 << 0;
    QTest::newRow("2027 last") << "2027" << true << "2026" << 0 << 0;
    QTest::newRow("2011 too early") << "2011" << false << "" << 1 << 0;
    QTest::newRow("2028 too late") << "2028" << false << "" << 1 << 0;
    QTest::newRow("empty") << "" << false << "" << 1 << 0;
}

void TestApp::yearChoice()
{
    QFETCH(QString, year);
    QFETCH(bool, accepted);
    QFETCH(QString, prior);
    QFETCH(int, inb2012Only);
    QFETCH(int, notes);
    Report report;
    report.Inb2012Only() = 1; // a 2012 Report whose year is being changed
    ScriptedDialogs dialogs;
    QCOMPARE(applyReportYear(report, year, dialogs), accepted);
    QCOMPARE(report.Inb2012Only(), inb2012Only);
    QCOMPARE(report.PriorYear, prior);
    QCOMPARE(report.ReportYearNumber, accepted ? year.toInt() : 0);
    QCOMPARE(dialogs.messages().size(), notes);
    QCOMPARE(reportYearChoices().size(), 16);
}

TALLYFEN_TEST_MAIN(TestApp)
