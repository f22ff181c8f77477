#include "TestTabFieldSplitter.h"

#include "transfer/TabFieldSplitter.h"

#include "support/TestMain.h"
#include <QTest>

using namespace tallyfen;

void TestTabFieldSplitter::split_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("open");

    QTest::newRow("empty line") << "" << QStringList{} << false;
    QTest::newRow("one field") << "a" << QStringList{"a"} << false;
    QTest::newRow("empty middle field") << "a\t\tb" << QStringList{"a", "", "b"} << false;
    QTest::newRow("trailing TAB adds nothing") << "a\t" << QStringList{"a"} << false;
    QTest::newRow("TAB then CR ends an empty field") << "a\t\r" << QStringList{"a", ""} << false;
    QTest::newRow("closing CR") << "a\tb\r" << QStringList{"a", "b"} << false;
    QTest::newRow("CR inside separates") << "a\rb\tc" << QStringList{"a", "b", "c"} << false;
    QTest::newRow("lone TAB") << "\t" << QStringList{""} << false;
    QTest::newRow("51 TABs and CR") << QString(51, u'\t') + u'\r' << QStringList(52, QString()) << false;
    QTest::newRow("51 TABs alone") << QString(51, u'\t') << QStringList(51, QString()) << false;
    QTest::newRow("quoted with comma and doubled quote")
        << "1\t\"Smith, \"\"Jo\"\"\"\tx" << QStringList{"1", "Smith, \"Jo\"", "x"} << false;
    QTest::newRow("quoted TAB and CR") << "\"a\tb\rc\"\td" << QStringList{"a\tb\rc", "d"} << false;
    QTest::newRow("empty quoted") << "\"\"\tb" << QStringList{"", "b"} << false;
    QTest::newRow("quoted last field") << "a\t\"b\"" << QStringList{"a", "b"} << false;
    QTest::newRow("quoted last field and CR") << "a\t\"b\"\r" << QStringList{"a", "b"} << false;
    QTest::newRow("quoted then TAB at end") << "a\t\"b\"\t" << QStringList{"a", "b"} << false;
    QTest::newRow("character after closing quote skipped")
        << "\"ab\"cd\te" << QStringList{"ab", "d", "e"} << false;
    QTest::newRow("only a doubled quote") << "\"\"\"\"" << QStringList{"\""} << false;
    QTest::newRow("quote inside unquoted field") << "a\"b\tc" << QStringList{"a\"b", "c"} << false;
    QTest::newRow("unclosed quote runs to the end") << "a\t\"b\tc" << QStringList{"a", "b\tc"} << true;
    QTest::newRow("unclosed after doubled quote") << "\"ab\"\"" << QStringList{"ab\""} << true;
}

void TestTabFieldSplitter::split()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    QFETCH(bool, open);
    TabFieldSplitter splitter;
    QStringList got;
    for (QStringView field : splitter.split(line, 1000))
        got.append(field.toString());
    QCOMPARE(got, fields);
    QCOMPARE(splitter.endsInsideQuotes(), open);
}

void TestTabFieldSplitter::fieldsOutliveTheirLineWhileUnquoted()
{
    // Texts made for fields with doubled quotes must stay put while later fields are added.
    QString line;
    for (int i = 0; i < 40; ++i)
        line += QStringLiteral("\"v%1\"\"x\"\t").arg(i);
    TabFieldSplitter splitter;
    const auto &fields = splitter.split(line, 1000);
    QCOMPARE(fields.size(), 40);
    for (int i = 0; i < 40; ++i)
        QCOMPARE(fields[i].toString(), QStringLiteral("v%1\"x").arg(i));
}

void TestTabFieldSplitter::stopsPastTheLargestCount_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("within") << "a\tb" << QStringList{"a", "b"};
    QTest::newRow("trailing TAB is not one more") << "a\tb\t" << QStringList{"a", "b"};
    QTest::newRow("TAB and CR is one more") << "a\tb\t\r" << QStringList{"a", "b", ""};
    QTest::newRow("the rest is never split") << "a\tb\tc\td\te" << QStringList{"a", "b", "c"};
    QTest::newRow("quoted past the count") << "a\tb\t\"c\"\"\"\td" << QStringList{"a", "b", "c\""};
}

void TestTabFieldSplitter::stopsPastTheLargestCount()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    TabFieldSplitter splitter;
    QStringList got;
    for (QStringView field : splitter.split(line, 2))
        got.append(field.toString());
    QCOMPARE(got, fields);
}

TALLYFEN_TEST_MAIN(TestTabFieldSplitter)
