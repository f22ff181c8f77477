#pragma once

#include <QTest>

namespace tallyfen {

using TestRunner = int (*)(int argc, char *argv[]);

// Each folder's tests build into one executable: every test class registers itself, and the
// executable's main runs them all in turn.
bool registerTestClass(const char *name, TestRunner run);
// The exit code counts the failed classes. TALLYFEN_TEST_CLASS, when set, picks the one class
// to run (a test run again as an unprivileged user).
int runRegisteredTests(int argc, char *argv[]);

} // namespace tallyfen

#define TALLYFEN_TEST_CONCAT2(a, b) a##b
#define TALLYFEN_TEST_CONCAT(a, b) TALLYFEN_TEST_CONCAT2(a, b)
#define TALLYFEN_TEST_MAIN(Class)                                                                            \
    static const bool TALLYFEN_TEST_CONCAT(tallyfenTestRegistered, __LINE__) =                               \
        ::tallyfen::registerTestClass(Class::staticMetaObject.className(), [](int argc, char *argv[]) {      \
            Class test;                                                                                      \
            return QTest::qExec(&test, argc, argv);                                                          \
        });
