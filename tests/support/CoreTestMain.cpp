#include "TestMain.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    return tallyfen::runTestExecutable(
        argc, argv, [](int &argc, char *argv[]) { return new QCoreApplication(argc, argv); });
}
