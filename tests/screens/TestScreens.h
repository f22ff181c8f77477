#pragma once

#include "support/TestEnvironment.h"

#include <QObject>

#include <memory>

class QAction;
namespace tallyfen {
class MainWindow;
}

class TestScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { environment = std::make_unique<tallyfen::TestEnvironment>(); }
    void fileMenuCommands();
    void saveAsRetitlesAndListsRecentFile();
    void newAsksBeforeDroppingChanges();
    void closeCancelledKeepsWindow();
    void nameFilters_data();
    void nameFilters();
    void messageBoxesShowPlainText_data();
    void messageBoxesShowPlainText();
    void captionsNameTheProgramOnce();
    void toolsCommandStartsInTheEmpdupeFolder();
    void toolbarAndFit();
    void startUpShowsOneBoxAtATime();
    void toolbarPicturesAreCleanAroundTheDrawing_data();
    void toolbarPicturesAreCleanAroundTheDrawing();

private:
    static QAction *command(tallyfen::MainWindow &frame, const QString &text);
    std::unique_ptr<tallyfen::TestEnvironment> environment;
};
