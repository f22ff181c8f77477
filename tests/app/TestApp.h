#pragma once

#include "support/TestEnvironment.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

class TestApp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void newAsksAboutUnsavedChanges_data();
    void newAsksAboutUnsavedChanges();
    void saveAsksForANameOnce();
    void saveAsProposesTheFileName();
    void saveAsksBeforeReplacingAReportChangedOnDisk_data();
    void saveAsksBeforeReplacingAReportChangedOnDisk();
    void saveWaitsForAndThenRefusesAHeldLock();
    void damagedReportIsKeptWhenSavedOver();
    void openSetsTitleAndRecentFiles();
    void openWrongFormatLeavesUntitled();
    void openMissingFile();
    void openCancelled();
    void closeAsksToSave();
    void recentFilesKeepFourNewestFirst();
    void yearChoice_data();
    void yearChoice();

private:
    QString writeReport(const QString &name, const QString &payerName);

    std::unique_ptr<tallyfen::TestEnvironment> environment;
    std::unique_ptr<QTemporaryDir> dir;
};
