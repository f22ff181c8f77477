#include "TestApp.h"
#include "TestPayerMaintenance.h"
#include "TestPreferences.h"
#include "TestReportStatus.h"
#include "TestUpdateCheck.h"
#include "support/TestMain.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return runTests<TestApp, TestPreferences, TestPayerMaintenance, TestReportStatus, TestUpdateCheck>(argc, argv);
}
