#include "TestMain.h"

#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QList>

#include <cstdio>
#include <cstring>
#include <memory>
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

static int runRegisteredTests(int argc, char *argv[])
{
    const QByteArray only = qgetenv("TALLYFEN_TEST_CLASS");
    int failures = 0;
    bool matched = false;
    for (const auto &[name, run] : registeredClasses()) {
        if (!only.isEmpty() && only != name)
            continue;
        matched = true;
        failures += run(argc, argv) == 0 ? 0 : 1;
    }
    if (!matched) {
        // A filter that runs nothing must not pass: a renamed class would silently lose its tests.
        std::fprintf(stderr, "FAIL: no test class named \"%s\" in %s; it has:\n", only.constData(), argv[0]);
        for (const auto &entry : registeredClasses())
            std::fprintf(stderr, "  %s\n", entry.first);
        return 1;
    }
    return failures;
}

int runTestExecutable(int argc, char *argv[], ApplicationMaker makeApplication)
{
    if (argc == 2 && std::strcmp(argv[1], listTestClassesOption) == 0) {
        for (const auto &entry : registeredClasses())
            std::printf("%s\n", entry.first);
        return 0;
    }
    // Before the application exists: the platform plugin and the locale are chosen when it starts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    const TestEnvironment environment;
    if (!environment.isValid()) {
        std::fprintf(stderr, "FAIL: cannot make a temporary home folder for the tests\n");
        return 1;
    }
    const std::unique_ptr<QCoreApplication> application(makeApplication(argc, argv));
    return runRegisteredTests(argc, argv);
}

} // namespace tallyfen
