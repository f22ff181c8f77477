#include <QCoreApplication>

int runTestFieldRules(int argc, char **argv);
int runTestPayeeRules(int argc, char **argv);
int runTestCheckAll(int argc, char **argv);
int runTestPayeeList(int argc, char **argv);
int runTestEntityRules(int argc, char **argv);
int runTestCheckAllRandom(int argc, char **argv);

// One test program for the folder, running each test class in turn.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int failures = 0;
    for (auto run : {runTestFieldRules, runTestPayeeRules, runTestCheckAll, runTestPayeeList,
                     runTestEntityRules, runTestCheckAllRandom})
        failures += run(argc, argv);
    return failures == 0 ? 0 : 1;
}
