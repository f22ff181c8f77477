#pragma once

#include <QObject>

#include <memory>

namespace tallyfen {
class TestEnvironment;
}

class TestUpdateCheck : public QObject
{
    Q_OBJECT

public:
    TestUpdateCheck();
    ~TestUpdateCheck() override;

private Q_SLOTS:
    void init();
    void digitRule_data();
    void digitRule();
    void pageBodies_data();
    void pageBodies();
    void redirectFollowed();
    void serverDown();
    void unverifiedCertificateRefused();
    void startupCheckSwitchedOff();
    void latestVersionKeptForTheRun();
    void ownVersionThatDoesNotConvert_data();
    void ownVersionThatDoesNotConvert();
    void addressesAreSettings();
    void backgroundCheckKeepsTheEventLoopRunning_data();
    void backgroundCheckKeepsTheEventLoopRunning();
    void backgroundCheckWithoutServer();
    void backgroundCheckDroppedWithItsWindow();

private:
    std::unique_ptr<tallyfen::TestEnvironment> environment;
};
