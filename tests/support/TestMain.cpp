#include "TestMain.h"

#include <QList>

#include <utility>

namespace tallyfen {

static QList<std::pair<const char *, TestRunner>> &registeredClasses()
{
    static QList<std::pair<const char *, TestRunner>> classes;
    return classes;
}

bool registerTestClass(const char *name, TestRunner run)
{
    registeredClasses().append({name, run});
    return true;
}

int runRegisteredTests(int argc, char *argv[])
{
    const QByteArray only = qgetenv("TALLYFEN_TEST_CLASS");
    int failures = 0;
    for (const auto &[name, run] : registeredClasses())
        if (only.isEmpty() || only == name)
            failures += run(argc, argv) == 0 ? 0 : 1;
    return failures;
}

} // namespace tallyfen
