#pragma once

#include <QCoreApplication>
#include <QTest>

template <class Test> int runTest(int argc, char *argv[])
{
    Test test;
    return QTest::qExec(&test, argc, argv);
}

// Runs several test classes in one executable; the exit code counts the failures of all.
template <class... Tests> int runTests(int argc, char *argv[])
{
    return (runTest<Tests>(argc, argv) + ...);
}
