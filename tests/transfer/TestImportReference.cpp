#include "TestImportReference.h"

#include "ReferenceImport.h"
#include "support/ScriptedDialogs.h"
#include "transfer/ImportPayees.h"

#include "support/TestMain.h"
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

using namespace tallyfen;

namespace {

// Field texts full of the cases the import rules single out.
const char *const idPool[] = {"1", "2",  "7",   "7",          "abc",         "",  " 3",        "999999",
                              "0", "-4", "12x", "2147483647", "99999999999", "8", "999999998", "\"9\""};
const char *const fieldPool[] = {"",
                                 "0",
                                 "12",
                                 "  15",
                                 "1,000",
                                 "10.50",
                                 "5 ",
                                 "$5",
                                 "-3",
                                 "+8",
                                 "999999",
                                 "abc",
                                 "  two  spaces  here ",
                                 "s",
                                 "p",
                                 "H",
                                 "x",
                                 "y",
                                 "\"quoted, \"\"x\"\"\"",
                                 "\"tab\tinside\"",
                                 "\"\"",
                                 "\"cr\rinside\"",
                                 "\"two\nlines\"",
                                 "\"stray",
                                 "mid\"quote",
                                 "Voluntary Agreement",
                                 "VOLUNTARY AGREEMENT",
                                 "voluntary agreement",
                                 "123 456 782",
                                 "Caf\xe9 \x80"};

template <size_t N> QByteArray pick(QRandomGenerator &random, const char *const (&pool)[N])
{
    return QByteArray(pool[random.bounded(int(N))]);
}

QByteArray randomFile(QRandomGenerator &random, int columns)
{
    QByteArray bytes;
    if (random.bounded(8) == 0)
        bytes += "\xEF\xBB\xBF";
    for (int i = 1; i <= 19; ++i)
        bytes +=
            (random.bounded(4) == 0 ? QByteArray("header \"open\ttab") : "header " + QByteArray::number(i)) +
            "\r\n";
    const int lines = random.bounded(1, 30);
    for (int line = 0; line < lines; ++line) {
        QList<QByteArray> fields;
        const int kind = random.bounded(20);
        if (kind == 0) {
            // an empty line
        } else if (kind == 1) {
            fields = QList<QByteArray>(columns);
        } else {
            const int count = kind == 2 ? columns - 1 : kind == 3 ? columns + 1 : columns;
            fields.append(pick(random, idPool));
            for (int i = 1; i < count; ++i)
                fields.append(random.bounded(3) == 0 ? QByteArray() : pick(random, fieldPool));
        }
        bytes += fields.join('\t');
        if (line + 1 < lines || random.bounded(3) != 0)
            bytes += random.bounded(2) == 0 ? "\r\n" : "\n";
    }
    return bytes;
}

} // namespace

void TestImportReference::agreesOnEdgeCaseFiles_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<quint32>("seed");
    for (int columns : {52, 24, 27})
        for (quint32 seed = 1; seed <= 40; ++seed)
            QTest::addRow("%d columns, seed %u", columns, seed) << columns << seed;
}

void TestImportReference::agreesOnEdgeCaseFiles()
{
    QFETCH(int, columns);
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    const QByteArray bytes = randomFile(random, columns);
    const QString path = dir.filePath(QStringLiteral("file%1-%2.txt").arg(columns).arg(seed));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    // A Report with payees already, its HighestPayeeID sometimes behind them, sometimes holding
    // the last nine-digit IDs.
    Report start;
    const int year = random.bounded(2) == 0 ? 2016 : 2018;
    start.ReportYear = QString::number(year);
    start.ReportYearNumber = year;
    for (qint32 id : {2, 7})
        start.storePayee([id] {
            Payee p;
            p.PayeeID = id;
            p.Surname = QStringLiteral("Before");
            return p;
        }());
    if (random.bounded(3) == 0) {
        Payee last;
        last.PayeeID = 999999998;
        start.Payees.store(last);
    }
    start.HighestPayeeID() = random.bounded(2) == 0 ? 5 : 7;

    Report mine = start;
    ScriptedDialogs dialogs;
    dialogs.chooseFile(path);
    const PayeeFileType type = columns == 52   ? PayeeFileType::INB
                               : columns == 24 ? PayeeFileType::ETP
                                               : PayeeFileType::BUS;
    ImportPayees(mine, type, dialogs);

    Report reference = start;
    const QStringList expected = ReferenceImport::run(reference, columns, bytes, path);
    QCOMPARE(dialogs.messages(), expected);
    QCOMPARE(mine.HighestPayeeID(), reference.HighestPayeeID());
    QCOMPARE(mine.Payees.count(), reference.Payees.count());
    for (const auto &[id, payee] : reference.Payees) {
        const Payee *got = mine.Payees.find(id);
        QVERIFY2(got, qPrintable(QStringLiteral("Payee ID %1 missing").arg(id)));
        QCOMPARE(*got, payee);
    }
    QVERIFY(mine == reference);
}

TALLYFEN_TEST_MAIN(TestImportReference)
