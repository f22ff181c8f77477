#include "TestMainView.h"
#include "TestScreens.h"
#include "support/TestMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return runTests<TestScreens, TestMainView>(argc, argv);
}
