#include "TestMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return tallyfen::runRegisteredTests(argc, argv);
}
