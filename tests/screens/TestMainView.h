#pragma once

#include "support/TestEnvironment.h"

#include <QObject>

#include <memory>

class TestMainView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void yearNeedsAPayer();
    void chooseYear();
    void changeYear();
    void changeYearEnterCancels();
    void fileReference();
    void loadEmpdupeFromTheMainView();
    void loadEmpdupeAsksWhichPayer();
    void stepsFollowTheReport();
    void screenReaderNames();
    void tabReadsTheViewInOrder();

private:
    std::unique_ptr<tallyfen::TestEnvironment> environment;
};
