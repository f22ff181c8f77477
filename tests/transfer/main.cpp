#include "support/TestMain.h"

#include "TestExportPayees.h"
#include "TestImportPayees.h"
#include "TestImportReference.h"
#include "TestTabFieldSplitter.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return runTests<TestTabFieldSplitter, TestImportPayees, TestImportReference, TestExportPayees>(argc,
                                                                                                   argv);
}
