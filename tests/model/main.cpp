#include "TestPayerList.h"
#include "TestPayees.h"
#include "TestReportFile.h"
#include "support/TestMain.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return runTests<TestPayees, TestReportFile, TestPayerList>(argc, argv);
}
