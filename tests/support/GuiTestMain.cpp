#include "TestMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    return tallyfen::runTestExecutable(argc, argv, [](int &argc, char *argv[]) -> QCoreApplication * {
        return new QApplication(argc, argv);
    });
}
