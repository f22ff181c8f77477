#pragma once

#include <QObject>
#include <QTemporaryDir>

#include <memory>

namespace tallyfen {
class TestEnvironment;
}

class TestPreferences : public QObject
{
    Q_OBJECT

public:
    TestPreferences();
    ~TestPreferences() override;

private Q_SLOTS:
    void init();
    void firstStartDefaults();
    void okProbesEachFolderOnce();
    void dataFolderThatCannotBeMade();
    void browseMakesTheDefaultFolderToStartIn();
    void okRefusesAMissingFolder();
    void browse_data();
    void browse();
    void browseRefusesReadOnlyFolder();
    void tickBoxes();
    void nameLists();

private:
    std::unique_ptr<tallyfen::TestEnvironment> environment;
};
