#include "checks/CheckAll.h"
#include "checks/PayeeBreaker.h"
#include "checks/PayeeListSort.h"
#include "empdupe/EmpdupeSummary.h"
#include "empdupe/GenerateEmpdupe.h"
#include "empdupe/ValidateEmpdupe.h"
#include "model/Report.h"
#include "support/SamplePayees.h"
#include "support/ScriptedDialogs.h"

#include "support/TestMain.h"
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyfen;

namespace {

constexpr qsizetype Length = 628;

Report reportFor(int year)
{
    Report report;
    report.Payer[PayerName] = QStringLiteral("Acme Widgets Pty Ltd");
    report.Payer[PayerABN] = QStringLiteral("53004085616");
    report.Payer[PayerBranch] = QStringLiteral("001");
    report.Payer[PayerPostcode] = QStringLiteral("2000");
    report.Supplier[SupplierName] = QStringLiteral("Acme Payroll Services");
    report.Supplier[SupplierABN] = QStringLiteral("11223491505");
    report.ReportYear = QString::number(year);
    report.PriorYear = QString::number(year - 1);
    report.ReportYearNumber = year;
    report.Inb2012Only() = year == 2012 ? 1 : 0;
    return report;
}

QByteArray generated(const Report &report)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EMPDUPE.A01"));
    ScriptedDialogs dialogs;
    dialogs.chooseFile(path);
    EmpdupeSummary summary;
    if (GenerateEmpdupe(report, dir.path(), summary, dialogs, QDateTime()) != Outcome::Done)
        return QByteArray();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Five header records, one INB, one ETP and one BUS payee, FILE-TOTAL: nine records.
QByteArray goodFile()
{
    Report report = reportFor(2023);
    Payee inb = sampleInb(2023);
    Payee etp = sampleEtp(2023);
    etp.PayeeID = 2;
    Payee bus = sampleBus(2023);
    bus.PayeeID = 3;
    for (Payee p : {inb, etp, bus})
        report.Payees.store(p);
    return generated(report);
}

struct Plant
{
    int record;
    int position;
    QByteArray text;
};

QByteArray planted(std::initializer_list<Plant> plants)
{
    QByteArray file = goodFile();
    for (const Plant &plant : plants)
        file.replace((plant.record - 1) * Length + plant.position - 1, plant.text.size(), plant.text);
    return file;
}

QByteArray planted(int record, int position, const QByteArray &text)
{
    return planted({{record, position, text}});
}

// A record of an older layout, built by hand.
struct Rec
{
    explicit Rec(const char *identifier) : text(Length, ' ')
    {
        put(1, "628");
        put(4, identifier);
    }
    Rec &put(int position, const QByteArray &value)
    {
        text.replace(position - 1, value.size(), value);
        return *this;
    }
    QByteArray text;
};

QByteArray olderFile(const QByteArray &version, const QByteArray &year, const QList<Rec> &payees)
{
    QByteArray file =
        Rec("IDENTREGISTER1").put(18, "53004085616").put(29, "P3006" + year + "EAP" + version).text;
    file += Rec("IDENTREGISTER2").put(18, "Supplier Name").text;
    file += Rec("IDENTREGISTER3").put(18, "1 Supply St").text;
    file += Rec("IDENTITY").put(12, "53004085616001" + year).put(30, "Payer Name").text;
    file += Rec("SOFTWARE").put(12, "Some Payroll").put(92, "Y").text;
    for (const Rec &payee : payees)
        file += payee.text;
    file += Rec("FILE-TOTAL").put(14, QByteArray::number(payees.size() + 6).rightJustified(8, '0')).text;
    return file;
}

// The name and address block of the older payee records, from the surname on.
Rec &person(Rec &record, int surname)
{
    return record.put(surname, "Smith")
        .put(surname + 30, "Jane")
        .put(surname + 60, "1 Main St")
        .put(surname + 136, "Sydney")
        .put(surname + 163, "NSW")
        .put(surname + 166, "2000");
}

} // namespace

class TestValidateEmpdupe : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void generatedFilesAreClean_data();
    void generatedFilesAreClean();
    void plantedFaults_data();
    void plantedFaults();
    void olderLayoutsAreOlderVersions();
    void unreadableShapes();
    void findingsTextLists();
};

void TestValidateEmpdupe::generatedFilesAreClean_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("types");
    for (int year = 2012; year <= 2027; ++year) {
        const QStringList typeSets = year == 2012
                                         ? QStringList{QStringLiteral("INB")}
                                         : QStringList{QStringLiteral("INB"), QStringLiteral("ETP"),
                                                       QStringLiteral("BUS"), QStringLiteral("INB ETP BUS")};
        for (const QString &types : typeSets)
            QTest::addRow("%d %s", year, qPrintable(types)) << year << types;
    }
}

// Random payees that pass Check All without warnings, as the generator requires, make files
// without a fault.
void TestValidateEmpdupe::generatedFilesAreClean()
{
    QFETCH(int, year);
    QFETCH(QString, types);
    const QStringList typeList = types.split(u' ');
    QRandomGenerator random(quint32(year * 7 + types.size()));
    PayeeBreaker breaker(random, year);
    Report report = reportFor(year);
    for (int i = 0; i < 120; ++i) {
        const QString &type = typeList.at(i % typeList.size());
        Payee p = type == u"INB" ? sampleInb(year) : type == u"ETP" ? sampleEtp(year) : sampleBus(year);
        p.PayeeID = i + 1;
        if (random.bounded(3) != 0)
            breaker.apply(p);
        p.PayeeID = i + 1;
        report.Payees.store(p);
    }
    ScriptedDialogs dialogs;
    PayeeListSort sort;
    CheckAll(report, dialogs, sort);
    QList<qint32> failed;
    for (const auto &[id, payee] : report.Payees) {
        if (payee.Checked != u"Yes")
            failed.append(id);
    }
    for (qint32 id : failed)
        report.Payees.remove(id);
    QVERIFY2(report.Payees.count() > 30, qPrintable(QString::number(report.Payees.count())));

    const QByteArray file = generated(report);
    QVERIFY(!file.isEmpty());
    const EmpdupeValidation validation = validateEmpdupe(file);
    QCOMPARE(validation.records, report.Payees.count() + 6);
    QVERIFY2(validation.clean(), qPrintable(findingsText(validation.findings)));
}

void TestValidateEmpdupe::plantedFaults_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qint64>("record");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("positions");
    QTest::addColumn<bool>("error");

    QByteArray broken = goodFile();
    broken.insert(Length, "\r\n");
    QTest::newRow("line break") << broken << qint64(2) << ""
                                << "" << true;
    QTest::newRow("short record") << goodFile().chopped(10) << qint64(9) << ""
                                  << "1-618" << true;
    QTest::newRow("record length") << planted(6, 1, "627") << qint64(6) << "RecordLength"
                                   << "1-3" << true;
    QByteArray swapped = goodFile();
    swapped.replace(Length, Length, goodFile().mid(2 * Length, Length));
    QTest::newRow("header order") << swapped << qint64(2) << "RecordIdentifier"
                                  << "4-17" << true;
    QTest::newRow("unknown identifier") << planted(6, 4, "DXYZ") << qint64(6) << "RecordIdentifier"
                                        << "4-7" << true;
    QTest::newRow("FILE-TOTAL not last")
        << goodFile() + goodFile().mid(5 * Length, Length) << qint64(9) << "RecordIdentifier"
        << "4-13" << true;
    QTest::newRow("version of another year")
        << planted(1, 41, "FEMPA012.0") << qint64(1) << "SpecificationVersion"
        << "41-50" << true;
    QTest::newRow("version form") << planted(1, 41, "FEMPB013.0") << qint64(1) << "SpecificationVersion"
                                  << "41-50" << true;
    QTest::newRow("report end date") << planted(1, 30, "3112") << qint64(1) << "ReportEndDate"
                                     << "30-37" << true;
    QTest::newRow("constant") << planted(1, 29, "T") << qint64(1) << "RunType"
                              << "29" << true;
    QTest::newRow("supplier ABN") << planted(1, 18, "53004085617") << qint64(1) << "SupplierABN"
                                  << "18-28" << true;
    QTest::newRow("payer year") << planted(4, 26, "2022") << qint64(4) << "FinancialYear"
                                << "26-29" << true;
    QTest::newRow("software flag") << planted(5, 92, "Y") << qint64(5) << "SoftwareFlag"
                                   << "92" << true;
    QTest::newRow("minus sign") << planted(6, 240, "000000-5") << qint64(6) << "Gross"
                                << "240-247" << true;
    QTest::newRow("amount not digits") << planted(6, 232, "0000A000") << qint64(6) << "TaxWithheld"
                                       << "232-239" << true;
    QTest::newRow("no such date") << planted(6, 18, "31021980") << qint64(6) << "DateOfBirth"
                                  << "18-25" << true;
    QTest::newRow("period outside the year") << planted(6, 216, "01012020") << qint64(6) << "PeriodStart"
                                             << "216-223" << true;
    QTest::newRow("payment date outside the year")
        << planted(7, 215, "01072023") << qint64(7) << "PaymentDate"
        << "215-222" << true;
    QTest::newRow("income type") << planted(6, 8, "X") << qint64(6) << "IncomeType"
                                 << "8" << true;
    QTest::newRow("amendment indicator") << planted(6, 312, "X") << qint64(6) << "OriginalAmended"
                                         << "312" << true;
    QTest::newRow("lump sum A type") << planted(6, 321, "Z") << qint64(6) << "LumpSumAType"
                                     << "321" << true;
    QTest::newRow("FBT exemption") << planted(6, 354, "Q") << qint64(6) << "FbtExempt"
                                   << "354" << true;
    QTest::newRow("ETP payment type") << planted(7, 247, "Z") << qint64(7) << "EtpPaymentType"
                                      << "247" << true;
    QTest::newRow("BUS payment type") << planted(8, 8, "009") << qint64(8) << "BusPaymentType"
                                      << "8-10" << true;
    QTest::newRow("payee ABN check digits")
        << planted({{8, 8, "003"}, {8, 11, "000000000"}, {8, 20, "51824753557"}}) << qint64(8) << "ABN"
        << "20-30" << true;
    QTest::newRow("ABN without a voluntary agreement") << planted(8, 20, "51824753556") << qint64(8) << "ABN"
                                                       << "20-30" << false;
    QTest::newRow("TFN of a voluntary agreement")
        << planted({{8, 8, "003"}, {8, 20, "51824753556"}}) << qint64(8) << "TFN"
        << "11-19" << false;
    QTest::newRow("TFN check digits") << planted(6, 9, "123456783") << qint64(6) << "TFN"
                                      << "9-17" << false;
    QTest::newRow("record count") << planted(9, 14, "00000099") << qint64(9) << "RecordCount"
                                  << "14-21" << true;
    QTest::newRow("outside printable ASCII") << planted(6, 30, "\x01") << qint64(6) << "Surname"
                                             << "30" << true;
    QTest::newRow("filler") << planted(6, 400, "X") << qint64(6) << "Filler"
                            << "355-628" << false;
}

void TestValidateEmpdupe::plantedFaults()
{
    QFETCH(QByteArray, file);
    QFETCH(qint64, record);
    QFETCH(QString, field);
    QFETCH(QString, positions);
    QFETCH(bool, error);
    const EmpdupeValidation validation = validateEmpdupe(file);
    const auto found =
        std::find_if(validation.findings.begin(), validation.findings.end(), [&](const EmpdupeFinding &f) {
            return f.record == record && f.field == field && f.positions() == positions;
        });
    QVERIFY2(found != validation.findings.end(), qPrintable(findingsText(validation.findings)));
    QCOMPARE(found->severity == EmpdupeFinding::Severity::Error, error);
    QVERIFY(!found->text.isEmpty());
}

// The older records that the loader reads are named as older, not reported as damage.
void TestValidateEmpdupe::olderLayoutsAreOlderVersions()
{
    Rec detp("DETP");
    person(detp.put(8, "123456782"), 17).put(207, "0102196015012009").put(251, "O").put(313, "00001000");
    Rec dbus("DBUS");
    person(dbus.put(8, "51824753556").put(19, "01021960"), 27)
        .put(217, "0107200830062009")
        .put(233, "00000500")
        .put(246, "00020000")
        .put(254, "O");
    Rec dlho("DLHO");
    person(dlho.put(11, "123456782").put(31, "01021960"), 39)
        .put(229, "0107200830062009")
        .put(245, "0000050000020000")
        .put(261, "A");
    Rec daip("DAIP");
    person(daip.put(8, "123456782").put(17, "01021960"), 25).put(215, "0000050000020000").put(231, "O");
    const QByteArray file = olderFile("FEMPA007.0", "2009", {detp, dbus, dlho, daip});

    const EmpdupeValidation validation = validateEmpdupe(file);
    QVERIFY2(!validation.hasErrors(), qPrintable(findingsText(validation.findings)));
    QCOMPARE(validation.version, 70);
    QVERIFY(validation.findings.first().text.contains(QLatin1String("older version")));
    QCOMPARE(validation.findings.first().field, QStringLiteral("SpecificationVersion"));
    for (const char *identifier : {"DETP", "DBUS", "DLHO", "DAIP"}) {
        QVERIFY2(std::any_of(validation.findings.begin(), validation.findings.end(),
                             [identifier](const EmpdupeFinding &f) {
                                 return f.identifier == QLatin1String(identifier) &&
                                        f.text.contains(QLatin1String("older version"));
                             }),
                 identifier);
    }
}

void TestValidateEmpdupe::unreadableShapes()
{
    const EmpdupeValidation empty = validateEmpdupe(QByteArray());
    QCOMPARE(empty.findings.size(), 1);
    QCOMPARE(empty.findings.first().record, 0);

    // Far too few records: said once for the file, not mistaken for a longer file.
    const EmpdupeValidation headerOnly = validateEmpdupe(goodFile().left(2 * Length));
    QVERIFY(std::any_of(headerOnly.findings.begin(), headerOnly.findings.end(), [](const EmpdupeFinding &f) {
        return f.record == 0 && f.text.contains(u"2 records");
    }));

    // A file that is nothing but noise lists a bounded number of findings.
    const QByteArray noise(Length * 20000, '\x7f');
    const EmpdupeValidation noisy = validateEmpdupe(noise);
    QVERIFY(noisy.findings.size() <= 10001);
    QVERIFY(noisy.findings.last().text.contains(u"Only the first"));
}

void TestValidateEmpdupe::findingsTextLists()
{
    const EmpdupeValidation validation = validateEmpdupe(planted(6, 232, "0000A000"));
    const QStringList lines = findingsText(validation.findings).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.first(), QStringLiteral("Record\tIdentifier\tField\tPositions\tSeverity\tWhat is wrong"));
    QCOMPARE(lines.size(), validation.findings.size() + 1);
    QVERIFY(lines.at(1).startsWith(QStringLiteral("6\tDINB\tTaxWithheld\t232-239\tError\t")));
}

TALLYFEN_TEST_MAIN(TestValidateEmpdupe)
#include "TestValidateEmpdupe.moc"
