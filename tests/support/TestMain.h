#pragma once

#include <QCoreApplication>
#include <QTest>

// TALLYFEN_TEST_CLASS, when set, picks the one class to run (a test run again unprivileged).
template <class Test> int runTest(int argc, char *argv[])
{
    const QByteArray only = qgetenv("TALLYFEN_TEST_CLASS");
    if (!only.isEmpty() && only != Test::staticMetaObject.className())
        return 0;
    Test test;
    return QTest::qExec(&test, argc, argv);
}

// Runs several test classes in one executable; the exit code counts the failures of all.
template <class... Tests> int runTests(int argc, char *argv[])
{
    return (runTest<Tests>(argc, argv) + ...);
}
