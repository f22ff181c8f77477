#pragma once

#include <QTest>

class QCoreApplication;

namespace tallyfen {

using TestRunner = int (*)(int argc, char *argv[]);
using ApplicationMaker = QCoreApplication *(*)(int &argc, char *argv[]);

// Each folder's tests build into one executable: every test class registers itself, and CTest
// gets one entry per class, found by asking the executable (listTestClassesOption) after it is
// built.
bool registerTestClass(const char *name, TestRunner run);

// The option that makes a test executable print its classes, one a line, and run nothing.
inline constexpr const char *listTestClassesOption = "--list-test-classes";

// Prepares the process for testing (home and settings in a temporary folder, the offscreen
// platform, a fixed locale), makes the application and runs the registered classes. The exit
// code counts the failed classes. TALLYFEN_TEST_CLASS, when set, picks the one class to run; a
// name that matches no class fails.
int runTestExecutable(int argc, char *argv[], ApplicationMaker makeApplication);

} // namespace tallyfen

#define TALLYFEN_TEST_CONCAT2(a, b) a##b
#define TALLYFEN_TEST_CONCAT(a, b) TALLYFEN_TEST_CONCAT2(a, b)
#define TALLYFEN_TEST_MAIN(Class)                                                                            \
    static const bool TALLYFEN_TEST_CONCAT(tallyfenTestRegistered, __LINE__) =                               \
        ::tallyfen::registerTestClass(Class::staticMetaObject.className(), [](int argc, char *argv[]) {      \
            Class test;                                                                                      \
            return QTest::qExec(&test, argc, argv);                                                          \
        });
