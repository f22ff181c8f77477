#include "app/SupplierDetails.h"
#include "app/YearChoice.h"
#include "checks/FieldRules.h"
#include "cli/Cli.h"
#include "model/PayerList.h"
#include "model/Report.h"
#include "model/ReportFile.h"
#include "support/CliRun.h"
#include "support/LocalHttpServer.h"
#include "support/ReportBytes.h"
#include "support/SamplePayees.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include "support/TestMain.h"
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <sys/stat.h>

using namespace tallyfen;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture");
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { environment = std::make_unique<TestEnvironment>(); }
    void init() { dir = std::make_unique<QTemporaryDir>(); }
    void usage_data();
    void usage();
    void newWritesAnEmptyReport();
    void newRefusesToReplaceWithoutYes();
    void showJsonHasEveryItemAndPayee();
    void saveAsBringsOldReportsUpToDate();
    void saveAsOfDamagedReports_data();
    void saveAsOfDamagedReports();
    void saveIntoReadOnlyFolderKeepsOldFile();
    void saveOnAFullDiskKeepsOldFile();
    void payersListExportImport();
    void setPayerAndSupplier();
    void bureauFromNothingToLodgementFile();
    void partlyReadReportIsSavedOnlyWithYes_data();
    void partlyReadReportIsSavedOnlyWithYes();
    void importRecountsThePayees();
    void payersAddEditRemove();
    void setSupplierFromAFileOrThePayer();
    void supplierSetDefault();
    void setRef();
    void changeYear();
    void version();
    void checkUpdate_data();
    void checkUpdate();
    void checkUpdateUsesTheSetting();
    void commandsLeaveTheDataFolderAlone();

private:
    QString path(const QString &name) const { return dir->filePath(name); }

    std::unique_ptr<TestEnvironment> environment;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestCli::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("shown"); // a text that must appear on either stream
    QTest::newRow("no command") << QStringList() << 2 << "Commands:";
    QTest::newRow("program help") << QStringList{"--help"} << 0 << "save-as REPORT NEWFILE";
    QTest::newRow("command help") << QStringList{"new", "--help"} << 0 << "--year <YYYY>";
    QTest::newRow("unknown command") << QStringList{"lodge"} << 2 << "Unknown command: lodge";
    QTest::newRow("missing file") << QStringList{"show"} << 2 << "Usage: tallyfen-cli show";
    QTest::newRow("unknown option") << QStringList{"show", "--xml", "a.tlyf"} << 2 << "xml";
    QTest::newRow("year outside the list") << QStringList{"new", "x.tlyf", "--year", "2011"} << 2 << "2027";
}

void TestCli::usage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, shown);
    const CliRun run = cli(arguments);
    QCOMPARE(run.code, code);
    QVERIFY2((run.out + run.err).contains(shown), qPrintable(run.out + run.err));
}

void TestCli::newWritesAnEmptyReport()
{
    const CliRun run = cli({"new", path("a.tlyf"), "--year", "2012"});
    QCOMPARE(run.code, 0);
    QCOMPARE(
        run.err,
        QStringLiteral("Note: This Version supports the 2012 year for INB type payment summaries only.\n"));
    ReportBytes expected = ReportBytes::emptyHead(QStringLiteral("tallyfendata4"), QStringLiteral("2012"),
                                                  QStringLiteral("2011"), 2012, 0);
    // Inb2012Only is integer slot 35, four bytes each after the signature's 30 bytes.
    expected.bytes[30 + 35 * 4] = 1;
    expected.texts(45);
    QCOMPARE(readAll(path("a.tlyf")), expected.bytes);
}

void TestCli::newRefusesToReplaceWithoutYes()
{
    writeAll(path("a.tlyf"), "keep me");
    const CliRun refused = cli({"new", path("a.tlyf"), "--year", "2020"});
    QCOMPARE(refused.code, 3);
    QVERIFY(refused.err.contains(QStringLiteral("already exists")));
    QCOMPARE(readAll(path("a.tlyf")), QByteArray("keep me"));

    const CliRun replaced = cli({"new", path("a.tlyf"), "--year", "2020", "--yes"});
    QCOMPARE(replaced.code, 0);
    QVERIFY(readAll(path("a.tlyf")).startsWith("\xff\xfe\xff\x0dt"));
}

void TestCli::showJsonHasEveryItemAndPayee()
{
    Report report;
    report.Payer[PayerName] = QStringLiteral("Acme \"Quoted\" Pty\tLtd");
    report.Supplier[SupplierEmail] = QStringLiteral("pay@acme.example");
    report.ReportYear = QStringLiteral("2024");
    report.HighestPayeeID() = 30;
    for (qint32 id : {30, 4}) {
        Payee payee;
        payee.PayeeID = id;
        payee.Surname = QStringLiteral("S%1").arg(id);
        payee.TaxWithheld = -12;
        report.Payees.store(payee);
    }
    QString error;
    QVERIFY(ReportFile::write(path("r.tlyf"), report, &error));

    const CliRun run = cli({"show", path("r.tlyf"), "--json"});
    QCOMPARE(run.code, 0);
    QJsonParseError parseError;
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8(), &parseError).object();
    QCOMPARE(parseError.error, QJsonParseError::NoError);
    for (const char *key : {"PayerKey",          "PayerName",         "PayerRef",          "PayerDate",
                            "SupplierName",      "SupplierGatewayID", "ReportYear",        "PriorYear",
                            "ReportYearNumber",  "Inb2012Only",       "FileReference",     "HighestPayeeID",
                            "PayeeCount",        "CheckedCount",      "PayeeCountText",    "EmpdupeFileOnly",
                            "LoadedFromEmpdupe", "LoadedFileVersion", "LoadedRecordCount", "PayerNotInList",
                            "AddOrigin"})
        QVERIFY2(json.contains(QLatin1String(key)), key);
    QCOMPARE(json.value("PayerName").toString(), report.Payer[PayerName]);
    QCOMPARE(json.value("SupplierEmail").toString(), report.Supplier[SupplierEmail]);
    QCOMPARE(json.value("HighestPayeeID").toInt(), 30);
    QCOMPARE(json.value("IntSlots").toArray().size(), 172);
    QCOMPARE(json.value("TextSlots").toArray().size(), 40);
    QCOMPARE(json.value("EmpdupeSlots").toArray().size(), 45);
    QCOMPARE(json.value("PayerSnapshot").toArray().size(), 27);
    const QJsonArray payees = json.value("payees").toArray();
    QCOMPARE(payees.size(), 2);
    QCOMPARE(payees[0].toObject().value("PayeeID").toInt(), 4);
    QCOMPARE(payees[1].toObject().value("Surname").toString(), QStringLiteral("S30"));
    QCOMPARE(payees[0].toObject().size(), 71);
    QVERIFY(payees[0].toObject().value("TaxWithheld").isDouble());
    QCOMPARE(payees[0].toObject().value("TaxWithheld").toInt(), -12);
}

void TestCli::saveAsBringsOldReportsUpToDate()
{
    Report report;
    report.Payer[PayerName] = QStringLiteral("Old Payer");
    Payee payee;
    payee.PayeeID = 9;
    payee.Surname = QStringLiteral("Nine");
    report.Payees.store(payee);
    QByteArray old = ReportFile::toBytes(report);
    old.replace("t\0a\0l\0l\0y\0f\0e\0n\0d\0a\0t\0a\0"
                "4",
                25,
                "t\0a\0l\0l\0y\0f\0e\0n\0d\0a\0t\0a\0"
                "1",
                25);
    writeAll(path("old.tlyf"), old);

    const CliRun run = cli({"save-as", path("old.tlyf"), path("new.tlyf")});
    QCOMPARE(run.code, 0);
    QVERIFY(run.err.isEmpty());
    QCOMPARE(readAll(path("new.tlyf")), ReportFile::toBytes(report));
}

void TestCli::saveAsOfDamagedReports_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("message");
    QTest::newRow("wrong signature") << QByteArray("\x05"
                                                   "hello")
                                     << true << 3 << false << "Wrong Format, cannot open this file.\n";
    QByteArray cut = ReportFile::toBytes(Report());
    cut.chop(10);
    const QString cutMessage = "Although this is a Release 4 file, an error occurred on loading the data.";
    // A copy of what could be read would later open without a warning, so it is made only when
    // the user says so.
    QTest::newRow("cut short, not confirmed") << cut << false << 3 << false << cutMessage;
    QTest::newRow("cut short, confirmed") << cut << true << 1 << true << cutMessage;
}

void TestCli::saveAsOfDamagedReports()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, yes);
    QFETCH(int, code);
    QFETCH(bool, written);
    QFETCH(QString, message);
    writeAll(path("in.tlyf"), bytes);
    QStringList arguments{"save-as", path("in.tlyf"), path("out.tlyf")};
    if (yes)
        arguments << "--yes";
    const CliRun run = cli(arguments);
    QCOMPARE(run.code, code);
    QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
    QCOMPARE(QFile::exists(path("out.tlyf")), written);
    QCOMPARE(readAll(path("in.tlyf")), bytes);
}

void TestCli::saveIntoReadOnlyFolderKeepsOldFile()
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        QSKIP("setpriv is not installed");
    // Root ignores folder permissions, so the save runs as an unprivileged user.
    QVERIFY(chmod(QFile::encodeName(dir->path()).constData(), 0755) == 0);
    QString error;
    Report report;
    report.Payer[PayerName] = QStringLiteral("New");
    QVERIFY(ReportFile::write(path("in.tlyf"), report, &error));
    writeAll(path("out.tlyf"), "the old Report");
    QVERIFY(chmod(QFile::encodeName(path("in.tlyf")).constData(), 0644) == 0);

    QProcess process;
    process.setProgram(setpriv);
    process.setArguments({"--reuid=65534", "--regid=65534", "--clear-groups", TALLYFEN_CLI, "save-as",
                          path("in.tlyf"), path("out.tlyf"), "--yes"});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", dir->path());
    env.insert("XDG_CONFIG_HOME", dir->filePath("config"));
    process.setProcessEnvironment(env);
    process.start();
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 3);
    QVERIFY2(process.readAllStandardError().contains("Sorry1 - you do not seem to have write access"),
             "access-denied message expected");
    QCOMPARE(readAll(path("out.tlyf")), QByteArray("the old Report"));
}

// A file size limit makes the write fail part way, as a full disk would.
void TestCli::saveOnAFullDiskKeepsOldFile()
{
    const QString prlimit = QStandardPaths::findExecutable(QStringLiteral("prlimit"));
    if (prlimit.isEmpty())
        QSKIP("prlimit is not installed");
    Report report;
    for (qint32 id = 1; id <= 200; ++id) {
        Payee payee;
        payee.PayeeID = id;
        payee.Surname = QStringLiteral("A surname long enough to fill the file %1").arg(id);
        report.Payees.store(payee);
    }
    QString error;
    QVERIFY(ReportFile::write(path("big.tlyf"), report, &error));
    writeAll(path("out.tlyf"), "the old Report");

    QProcess process;
    process.start(QStringLiteral("/bin/sh"),
                  {"-c", "trap '' XFSZ; exec \"$@\"", "sh", prlimit, "--fsize=20000", TALLYFEN_CLI, "save-as",
                   path("big.tlyf"), path("out.tlyf"), "--yes"});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 3);
    QVERIFY(process.readAllStandardError().contains("could not be saved"));
    QCOMPARE(readAll(path("out.tlyf")), QByteArray("the old Report"));
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files).size(), 2);
}

static QString livePayerList(const TestEnvironment &environment)
{
    const QString folder = environment.home() + QStringLiteral("/Documents/Tallyfen");
    QDir().mkpath(folder);
    return folder + u'/' + PayerList::fileName;
}

static PayerListEntry acme(const QString &name)
{
    PayerListEntry payer;
    payer.LegalName = name;
    payer.ABN = QStringLiteral("51824753556");
    payer.Branch = QStringLiteral("001");
    payer.AddressLine1 = QStringLiteral("1 MAIN ST");
    return payer;
}

// The default Supplier as the desktop's "Set as Default" stores it (the postal state in lower
// case, which the Supplier rules tidy).
static void storeDefaultSupplier()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("User Preferences"));
    const QList<std::pair<const char *, const char *>> values = {
        {"Supplier Name", "BUREAU PTY LTD"}, {"Supplier ABN", "51 824 753 556"},
        {"Supplier SLine 1", "2 HIGH ST"},   {"Supplier SSuburb", "PERTH"},
        {"Supplier SState", "WA"},           {"Supplier SPCode", "6000"},
        {"Supplier PLine 1", "PO BOX 9"},    {"Supplier PSuburb", "PERTH"},
        {"Supplier PState", "wa"},           {"Supplier PPCode", "6000"},
        {"Supplier Contact", "SAM"},         {"Supplier Phone", "08 9999 9999"}};
    for (const auto &[name, value] : values)
        settings.setValue(QLatin1String(name), QLatin1String(value));
    settings.endGroup();
    settings.sync();
}

void TestCli::payersListExportImport()
{
    PayerList list;
    list.store(QStringLiteral("51824753556001"), acme(QStringLiteral("ACME PTY LTD")));
    QVERIFY(list.write(livePayerList(*environment)));

    const CliRun listed = cli({"payers", "list"});
    QCOMPARE(listed.code, 0);
    QCOMPARE(listed.out, QStringLiteral("51824753556001\tACME PTY LTD\t\t51 824 753 556\n"));
    const CliRun json = cli({"payers", "list", "--json"});
    const QJsonArray entries = QJsonDocument::fromJson(json.out.toUtf8()).array();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].toObject().value("Key").toString(), QStringLiteral("51824753556001"));
    QCOMPARE(entries[0].toObject().value("AddressLine1").toString(), QStringLiteral("1 MAIN ST"));

    QCOMPARE(cli({"payers", "export", path("out.mpl")}).code, 0);
    QCOMPARE(readAll(path("out.mpl")), list.toBytes());

    PayerList incoming;
    incoming.store(QStringLiteral("51824753556001"), acme(QStringLiteral("RENAMED")));
    QVERIFY(incoming.write(path("in.mpl")));
    const CliRun kept = cli({"payers", "import", path("in.mpl")});
    QCOMPARE(kept.code, 0);
    QVERIFY(kept.err.contains(QStringLiteral("already exists in the Payer List")));
    QVERIFY(cli({"payers", "list"}).out.contains(QStringLiteral("ACME PTY LTD")));
    QCOMPARE(cli({"payers", "import", path("in.mpl"), "--yes"}).code, 0);
    QVERIFY(cli({"payers", "list"}).out.contains(QStringLiteral("RENAMED")));
    QCOMPARE(cli({"payers", "remove"}).code, 2);

    writeAll(path("empty.mpl"), QByteArray());
    const CliRun empty = cli({"payers", "import", path("empty.mpl")});
    QCOMPARE(empty.code, 3);
    QCOMPARE(empty.err,
             QStringLiteral("This file is empty, so it holds no Payers to import.\n\nChoose a Payer "
                            "List export file made with Export.\n"));
    QVERIFY(cli({"payers", "list"}).out.contains(QStringLiteral("RENAMED")));
}

void TestCli::setPayerAndSupplier()
{
    PayerList list;
    list.store(QStringLiteral("51824753556001"), acme(QStringLiteral("ACME PTY LTD")));
    QVERIFY(list.write(livePayerList(*environment)));
    QCOMPARE(cli({"new", path("r.tlyf"), "--year", "2024"}).code, 0);

    const CliRun unknown = cli({"set-payer", path("r.tlyf"), "99999999999001"});
    QCOMPARE(unknown.code, 3);
    QCOMPARE(cli({"set-payer", path("r.tlyf"), "51824753556001"}).code, 0);

    const CliRun noDefault = cli({"set-supplier", path("r.tlyf"), "--default"});
    QCOMPARE(noDefault.code, 3);
    QVERIFY2(noDefault.err.contains(QStringLiteral("SupplierName")), qPrintable(noDefault.err));

    storeDefaultSupplier();
    QCOMPARE(cli({"set-supplier", path("r.tlyf"), "--default"}).code, 0);

    const QJsonObject json =
        QJsonDocument::fromJson(cli({"show", path("r.tlyf"), "--json"}).out.toUtf8()).object();
    QCOMPARE(json.value("PayerName").toString(), QStringLiteral("ACME PTY LTD"));
    QCOMPARE(json.value("PayerKey").toString(), QStringLiteral("51824753556001"));
    QCOMPARE(json.value("SupplierABN").toString(), QStringLiteral("51824753556"));
    QCOMPARE(json.value("SupplierPostalState").toString(), QStringLiteral("WA"));
    QCOMPARE(json.value("SupplierSnapshot").toArray()[19].toString(), QStringLiteral("checked"));

    // Once the Payer leaves the list, opening the Report says so.
    QVERIFY(PayerList().write(livePayerList(*environment)));
    const CliRun opened = cli({"show", path("r.tlyf")});
    QVERIFY(
        opened.err.startsWith(QStringLiteral("This Payer in this file is not in the current Payer List.")));
    // and the files that need a listed Payer are refused.
    QCOMPARE(cli({"payment-summaries", path("r.tlyf"), "--folder", dir->path()}).code, 3);
}

void TestCli::partlyReadReportIsSavedOnlyWithYes_data()
{
    QTest::addColumn<QStringList>("command"); // REPORT and PAYEES stand for the files
    QTest::newRow("set-payer") << QStringList{"set-payer", "REPORT", "51824753556001"};
    QTest::newRow("set-supplier") << QStringList{"set-supplier", "REPORT", "--default"};
    QTest::newRow("import") << QStringList{"import", "REPORT", "--type", "INB", "PAYEES"};
    QTest::newRow("check --save") << QStringList{"check", "REPORT", "--save"};
}

// Saving a Report read only in part would cut off whatever was not read.
void TestCli::partlyReadReportIsSavedOnlyWithYes()
{
    QFETCH(QStringList, command);
    PayerList list;
    list.store(QStringLiteral("51824753556001"), acme(QStringLiteral("ACME PTY LTD")));
    QVERIFY(list.write(livePayerList(*environment)));
    storeDefaultSupplier();
    Report report;
    report.ReportYear = QStringLiteral("2024");
    report.ReportYearNumber = 2024;
    Payee payee = sampleInb(2024);
    payee.PayeeID = 3;
    report.storePayee(payee);
    QString error;
    QVERIFY(ReportFile::write(path("source.tlyf"), report, &error));
    QCOMPARE(cli({"export", path("source.tlyf"), "--type", "INB", "--output", path("payees.txt")}).code, 0);
    QByteArray cut = ReportFile::toBytes(report);
    cut.chop(10);
    writeAll(path("r.tlyf"), cut);
    command.replaceInStrings(QStringLiteral("REPORT"), path("r.tlyf"));
    command.replaceInStrings(QStringLiteral("PAYEES"), path("payees.txt"));

    const CliRun refused = cli(command);
    QCOMPARE(refused.code, 3);
    QVERIFY2(refused.err.contains(QStringLiteral("[answered No]\nThe Report was read only in part, so the "
                                                 "results were not saved.\n")),
             qPrintable(refused.err));
    QCOMPARE(readAll(path("r.tlyf")), cut);

    const CliRun confirmed = cli(command << QStringLiteral("--yes"));
    QCOMPARE(confirmed.code, 1);
    Report reread;
    ScriptedDialogs dialogs;
    QCOMPARE(ReportFile::read(path("r.tlyf"), reread, dialogs), ReportFile::ReadResult::Loaded);
}

// Eight checked payees and three imported: the counters follow, and nothing is generated until
// the three are checked.
void TestCli::importRecountsThePayees()
{
    Report report;
    report.Payer[PayerName] = QStringLiteral("ACME PTY LTD");
    report.Supplier[SupplierName] = QStringLiteral("BUREAU PTY LTD");
    report.ReportYear = QStringLiteral("2024");
    report.ReportYearNumber = 2024;
    Report source = report;
    for (qint32 id = 1; id <= 11; ++id) {
        Payee payee = sampleInb(2024);
        payee.PayeeID = id;
        payee.Checked = QStringLiteral("Yes");
        (id <= 8 ? report : source).storePayee(payee);
    }
    report.PayeeCount() = 8;
    report.CheckedCount() = 8;
    report.PayeeCountText() = QStringLiteral("8");
    QString error;
    QVERIFY(ReportFile::write(path("r.tlyf"), report, &error));
    QVERIFY(ReportFile::write(path("source.tlyf"), source, &error));
    QCOMPARE(cli({"export", path("source.tlyf"), "--type", "INB", "--output", path("payees.txt")}).code, 0);

    QCOMPARE(cli({"import", path("r.tlyf"), "--type", "INB", path("payees.txt")}).code, 0);
    const QJsonObject json =
        QJsonDocument::fromJson(cli({"show", path("r.tlyf"), "--json"}).out.toUtf8()).object();
    QCOMPARE(json.value("PayeeCount").toInt(), 11);
    QCOMPARE(json.value("CheckedCount").toInt(), 8);
    QCOMPARE(json.value("PayeeCountText").toString(), QStringLiteral("11"));

    const CliRun refused = cli({"generate", path("r.tlyf"), "--output", path("EMPDUPE.A01")});
    QCOMPARE(refused.code, 3);
    QVERIFY2(refused.err.contains(QStringLiteral("3 of its 11 payees are not checked.")),
             qPrintable(refused.err));
    QVERIFY(!QFile::exists(path("EMPDUPE.A01")));
}

void TestCli::payersAddEditRemove()
{
    QVERIFY(PayerList().write(livePayerList(*environment)));
    struct Refusal
    {
        const char *json;
        const char *said;
    };
    for (const Refusal &refusal :
         {Refusal{"not json", " is not JSON: "}, Refusal{"[1]", " must hold one JSON object."},
          Refusal{R"({"Name": "ACME"})", "A Payer has no field Name; the fields are Ref, LegalName"},
          Refusal{R"({"LegalName": 5})", "The value of LegalName must be a text in double quotes."}}) {
        writeAll(path("payer.json"), refusal.json);
        const CliRun refused = cli({"payers", "add", path("payer.json")});
        QCOMPARE(refused.code, 3);
        QVERIFY2(refused.err.contains(QLatin1String(refusal.said)), qPrintable(refused.err));
    }

    writeAll(path("payer.json"), R"({"LegalName": "", "ABN": "51 824 753 556", "Branch": "1",
                                     "Suburb": "SYDNEY", "State": "NSW", "PCode": "2000"})");
    const CliRun invalid = cli({"payers", "add", path("payer.json")});
    QCOMPARE(invalid.code, 3);
    QVERIFY2(invalid.err.startsWith(QStringLiteral(
                 "Please correct all fields marked with an 'E' and press Save again.\n"
                 "LegalName: required; letters, digits, spaces and signs, but no full stop or "
                 "double quote\nBranch: required; 3 digits, 000 only with a WPN\nAddressLine1: ")),
             qPrintable(invalid.err));
    QVERIFY(!invalid.err.contains(QStringLiteral("\nABN:")));
    QVERIFY(cli({"payers", "list"}).out.isEmpty());

    writeAll(path("payer.json"), R"({"LegalName": "ACME PTY LTD", "ABN": "51 824 753 556", "Branch": "001",
                                     "AddressLine1": "1 MAIN ST", "Suburb": "SYDNEY", "State": "nsw",
                                     "PCode": "2000", "ContactName": "JO", "ContactTelephone": "02 9999 9999"})");
    const CliRun added = cli({"payers", "add", path("payer.json")});
    QCOMPARE(added.code, 0);
    QCOMPARE(added.out, QStringLiteral("51824753556001\n"));
    const CliRun again = cli({"payers", "add", path("payer.json")});
    QCOMPARE(again.code, 3);
    QVERIFY(again.err.startsWith(QStringLiteral("A Payer with this ABN/Branch combination already exists")));

    writeAll(path("edit.json"), R"({"TradingName": "ACME TRADING"})");
    QCOMPARE(cli({"payers", "edit", "51824753556001", path("edit.json")}).code, 0);
    QCOMPARE(cli({"payers", "edit", "99999999999001", path("edit.json")}).code, 3);
    const QJsonObject entry =
        QJsonDocument::fromJson(cli({"payers", "list", "--json"}).out.toUtf8()).array().first().toObject();
    QCOMPARE(entry.value("TradingName").toString(), QStringLiteral("ACME TRADING"));
    QCOMPARE(entry.value("State").toString(), QStringLiteral("NSW"));

    const CliRun kept = cli({"payers", "remove", "51824753556001"});
    QCOMPARE(kept.code, 3);
    QVERIFY(kept.err.endsWith(QStringLiteral("[answered No]\n")));
    QCOMPARE(cli({"payers", "remove", "51824753556001", "--yes"}).code, 0);
    QVERIFY(cli({"payers", "list"}).out.isEmpty());
    QCOMPARE(cli({"payers", "remove", "51824753556001", "--yes"}).code, 3);
    QCOMPARE(cli({"payers", "edit", "51824753556001"}).code, 2);
}

void TestCli::setSupplierFromAFileOrThePayer()
{
    const QByteArray bureau = R"({"SupplierName": "BUREAU PTY LTD", "SupplierABN": "51 824 753 556",
        "SupplierStreetLine1": "2 HIGH ST", "SupplierStreetSuburb": "PERTH", "SupplierStreetState": "WA",
        "SupplierStreetPostcode": "6000", "SupplierPostalLine1": "PO BOX 9", "SupplierPostalSuburb": "PERTH",
        "SupplierPostalState": "WA", "SupplierPostalPostcode": "6000", "SupplierContact": "SAM",
        "SupplierPhone": "08 9999 9999"})";
    writeAll(path("bureau.json"), bureau);
    QCOMPARE(cli({"new", path("a.tlyf"), "--year", "2024"}).code, 0);
    QCOMPARE(cli({"new", path("b.tlyf"), "--year", "2024"}).code, 0);
    QCOMPARE(cli({"set-supplier", path("a.tlyf"), "--file", path("bureau.json")}).code, 0);
    // One Report's Supplier feeds the next through show --json.
    writeAll(path("a.json"), cli({"show", path("a.tlyf"), "--json"}).out.toUtf8());
    QCOMPARE(cli({"set-supplier", path("b.tlyf"), "--file", path("a.json")}).code, 0);
    const QJsonObject b =
        QJsonDocument::fromJson(cli({"show", path("b.tlyf"), "--json"}).out.toUtf8()).object();
    QCOMPARE(b.value("SupplierName").toString(), QStringLiteral("BUREAU PTY LTD"));
    QCOMPARE(b.value("SupplierABN").toString(), QStringLiteral("51824753556"));

    const QByteArray before = readAll(path("b.tlyf"));
    writeAll(path("bad.json"), R"({"SupplierName": "BUREAU.", "SupplierPostalState": "XX"})");
    const CliRun invalid = cli({"set-supplier", path("b.tlyf"), "--file", path("bad.json")});
    QCOMPARE(invalid.code, 3);
    QVERIFY2(invalid.err.startsWith(QStringLiteral(
                 "The Supplier was not set; these fields fail:\nSupplierName: required; letters, digits, "
                 "spaces and signs, but no full stop or double quote\nSupplierABN: ")),
             qPrintable(invalid.err));
    QVERIFY(invalid.err.contains(QStringLiteral(
        "\nSupplierPostalState: one of ACT, NSW, NT, QLD, SA, TAS, VIC, WA, OTH; OTH exactly when")));
    writeAll(path("typo.json"), R"({"SupplierNmae": "BUREAU"})");
    const CliRun typo = cli({"set-supplier", path("b.tlyf"), "--file", path("typo.json")});
    QCOMPARE(typo.code, 3);
    QCOMPARE(typo.err, QStringLiteral("The Supplier has no item SupplierNmae.\n"));
    QCOMPARE(readAll(path("b.tlyf")), before);

    const CliRun noPayer = cli({"set-supplier", path("b.tlyf"), "--from-payer"});
    QCOMPARE(noPayer.code, 3);
    QCOMPARE(noPayer.err, QStringLiteral("Please first select a Payer for this Report.\n"));
    QCOMPARE(cli({"set-supplier", path("b.tlyf")}).code, 2);
    QCOMPARE(cli({"set-supplier", path("b.tlyf"), "--default", "--from-payer"}).code, 2);

    // Same as Payer, then the street address and e-mail from the file.
    PayerList list;
    PayerListEntry payer = acme(QStringLiteral("ACME PTY LTD"));
    payer.Suburb = QStringLiteral("SYDNEY");
    payer.State = QStringLiteral("NSW");
    payer.PCode = QStringLiteral("2000");
    payer.ContactName = QStringLiteral("JO BLOGGS");
    payer.ContactTelephone = QStringLiteral("02 9999 9999");
    list.store(payer.key(), payer);
    QVERIFY(list.write(livePayerList(*environment)));
    QCOMPARE(cli({"set-payer", path("b.tlyf"), payer.key()}).code, 0);
    writeAll(path("street.json"), R"({"SupplierStreetLine1": "3 LOW ST", "SupplierStreetSuburb": "SYDNEY",
        "SupplierStreetState": "NSW", "SupplierStreetPostcode": "2000", "SupplierEmail": "jo@acme.example"})");
    const CliRun same = cli({"set-supplier", path("b.tlyf"), "--from-payer", "--file", path("street.json")});
    QCOMPARE(same.code, 0);
    QCOMPARE(same.err, QStringLiteral("You will need to update Street Address and Email, as these are not "
                                      "stored for the Payer.\n"));
    const QJsonObject fromPayer =
        QJsonDocument::fromJson(cli({"show", path("b.tlyf"), "--json"}).out.toUtf8()).object();
    QCOMPARE(fromPayer.value("SupplierName").toString(), QStringLiteral("ACME PTY LTD"));
    QCOMPARE(fromPayer.value("SupplierPostalLine1").toString(), QStringLiteral("1 MAIN ST"));
    QCOMPARE(fromPayer.value("SupplierStreetLine1").toString(), QStringLiteral("3 LOW ST"));
    QCOMPARE(fromPayer.value("SupplierEmail").toString(), QStringLiteral("jo@acme.example"));
}

void TestCli::supplierSetDefault()
{
    QSettings settings;
    for (int i = 0; i < SupplierItemCount; ++i)
        settings.remove(QStringLiteral("User Preferences/") +
                        SupplierDetails::defaultValueName(SupplierItem(i)));
    settings.sync();
    writeAll(path("bad.json"), R"({"SupplierName": "BUREAU"})");
    const CliRun invalid = cli({"supplier", "set-default", path("bad.json")});
    QCOMPARE(invalid.code, 3);
    QVERIFY2(
        invalid.err.startsWith(QStringLiteral("Please correct all fields marked with an 'E' and press Set as "
                                              "Default again.\nSupplierABN: ")),
        qPrintable(invalid.err));

    // With no default stored there is nothing to replace, so nothing is asked.
    writeAll(path("first.json"), R"({"SupplierName": "FIRST BUREAU", "SupplierABN": "51824753556",
        "SupplierStreetLine1": "2 HIGH ST", "SupplierStreetSuburb": "PERTH", "SupplierStreetState": "WA",
        "SupplierStreetPostcode": "6000", "SupplierPostalLine1": "PO BOX 9", "SupplierPostalSuburb": "PERTH",
        "SupplierPostalState": "WA", "SupplierPostalPostcode": "6000", "SupplierContact": "SAM",
        "SupplierPhone": "08 9999 9999"})");
    QCOMPARE(cli({"supplier", "set-default", path("first.json")}).code, 0);
    QCOMPARE(SupplierDetails::readDefault(settings)[SupplierName], QStringLiteral("FIRST BUREAU"));
    QByteArray second = readAll(path("first.json"));
    second.replace("FIRST", "SECOND");
    writeAll(path("second.json"), second);
    const CliRun kept = cli({"supplier", "set-default", path("second.json")});
    QCOMPARE(kept.code, 3);
    QVERIFY(kept.err.endsWith(QStringLiteral("[answered No]\n")));
    QCOMPARE(SupplierDetails::readDefault(settings)[SupplierName], QStringLiteral("FIRST BUREAU"));
    QCOMPARE(cli({"supplier", "set-default", path("second.json"), "--yes"}).code, 0);
    QCOMPARE(SupplierDetails::readDefault(settings)[SupplierName], QStringLiteral("SECOND BUREAU"));
    QCOMPARE(cli({"supplier", "set", path("second.json")}).code, 2);
}

void TestCli::setRef()
{
    QCOMPARE(cli({"new", path("r.tlyf"), "--year", "2023"}).code, 0);
    QCOMPARE(cli({"set-ref", path("r.tlyf"), "  ACME  (2023) "}).code, 0);
    const QByteArray before = readAll(path("r.tlyf"));
    const CliRun refused = cli({"set-ref", path("r.tlyf"), "ACME.2023"});
    QCOMPARE(refused.code, 3);
    QCOMPARE(refused.err, fileReferenceMessage + u'\n');
    QCOMPARE(readAll(path("r.tlyf")), before);
    const QJsonObject json =
        QJsonDocument::fromJson(cli({"show", path("r.tlyf"), "--json"}).out.toUtf8()).object();
    QCOMPARE(json.value("FileReference").toString(), QStringLiteral("ACME (2023)"));
}

void TestCli::changeYear()
{
    QCOMPARE(cli({"new", path("empty.tlyf"), "--year", "2023"}).code, 0);
    const CliRun noPayer = cli({"change-year", path("empty.tlyf"), "--year", "2024", "--yes"});
    QCOMPARE(noPayer.code, 3);
    QCOMPARE(noPayer.err, QStringLiteral("Please select a Payer first.\n"));

    Report report;
    report.Payer[PayerName] = QStringLiteral("ACME PTY LTD");
    ScriptedDialogs dialogs;
    QVERIFY(applyReportYear(report, QStringLiteral("2023"), dialogs));
    for (Payee payee : {sampleInb(2023), sampleEtp(2023)}) {
        payee.PayeeID = qint32(report.offeredPayeeID());
        payee.Checked = QStringLiteral("Yes");
        report.storePayee(payee);
    }
    QString error;
    QVERIFY(ReportFile::write(path("r.tlyf"), report, &error));
    const QByteArray before = readAll(path("r.tlyf"));
    const CliRun kept = cli({"change-year", path("r.tlyf"), "--year", "2024"});
    QCOMPARE(kept.code, 3);
    QVERIFY(kept.err.endsWith(QStringLiteral("[answered No]\n")));
    QCOMPARE(readAll(path("r.tlyf")), before);
    QCOMPARE(cli({"change-year", path("r.tlyf"), "--year", "2011", "--yes"}).code, 2);

    QCOMPARE(cli({"change-year", path("r.tlyf"), "--year", "2024", "--yes"}).code, 0);
    const QJsonObject json =
        QJsonDocument::fromJson(cli({"show", path("r.tlyf"), "--json"}).out.toUtf8()).object();
    QCOMPARE(json.value("ReportYear").toString(), QStringLiteral("2024"));
    QCOMPARE(json.value("PriorYear").toString(), QStringLiteral("2023"));
    QCOMPARE(json.value("PayeeCount").toInt(), 2);
    QCOMPARE(json.value("CheckedCount").toInt(), 0);
    const QJsonArray payees = json.value("payees").toArray();
    const QJsonObject inb = payees[0].toObject();
    const QJsonObject etp = payees[1].toObject();
    QCOMPARE(inb.value("Checked").toString(), QStringLiteral("No"));
    QCOMPARE(inb.value("StartYear").toString() + inb.value("EndYear").toString(), QStringLiteral("20232024"));
    QCOMPARE(etp.value("Checked").toString(), QStringLiteral("No"));
    QCOMPARE(etp.value("PaymentYear").toString(), sampleEtp(2023).PaymentYear);
}

void TestCli::version()
{
    const CliRun run = cli({"--version"});
    QCOMPARE(run.code, 0);
    QCOMPARE(run.out, QStringLiteral("8.0.0.1\n"));

    QProcess process;
    process.start(TALLYFEN_CLI, {"--version"});
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(process.readAllStandardOutput(), QByteArray("8.0.0.1\n"));
}

void TestCli::checkUpdate_data()
{
    QTest::addColumn<QByteArray>("page"); // empty: the server is down
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("err");

    QTest::newRow("same version") << QByteArray("8.0.0.1") << 0 << "Latest Version is 8.0.0.1\n";
    QTest::newRow("newer version")
        << QByteArray("8.0.0.12") << 0
        << "Version 8.0.0.12 is now available from our website. \n\nIt is recommended "
           "you use the Download Update function from the Help menu and download the new "
           "version. \n\nOnce downloaded, you can un-install this version and install "
           "and use the newer version. \n\nSaved files and settings will not be "
           "affected.\n";
    QTest::newRow("not a version") << QByteArray("8.0.0.?") << 0
                                   << "Version number does not convert to a valid integer.\n";
    QTest::newRow("server down")
        << QByteArray() << 1
        << "Unable to check for updates\nas there is no Internet connection available.\n";
}

void TestCli::checkUpdate()
{
    QFETCH(QByteArray, page);
    QFETCH(int, code);
    QFETCH(QString, err);
    LocalHttpServer server;
    server.respond("/tallyfen/versioncheck/release8version.html", {200, page, {}});
    const CliRun run =
        cli({"check-update", "--url", page.isEmpty() ? LocalHttpServer::closedAddress() : server.address()});
    QCOMPARE(run.err, err);
    QCOMPARE(run.code, code);
    QVERIFY(run.out.isEmpty());
}

void TestCli::checkUpdateUsesTheSetting()
{
    LocalHttpServer server;
    server.respond("/tallyfen/versioncheck/release8version.html", {200, "8.0.0.0", {}});
    QSettings().setValue("User Preferences/Update Server", server.address());
    const CliRun run = cli({"check-update"});
    QSettings().remove("User Preferences/Update Server");
    QCOMPARE(run.err, QStringLiteral("Latest Version is 8.0.0.0\n"));
    QCOMPARE(run.code, 0);
    QCOMPARE(cli({"check-update", "extra"}).code, 2);
}

// Only the desktop program makes the Tallyfen folder in the documents folder at start-up; a
// command that writes nothing there leaves it unmade.
void TestCli::commandsLeaveTheDataFolderAlone()
{
    const QString dataFolder = environment->home() + QStringLiteral("/Documents/Tallyfen");
    QVERIFY(QDir(dataFolder).removeRecursively());
    QCOMPARE(cli({"new", path("a.tlyf"), "--year", "2024"}).code, 0);
    QCOMPARE(cli({"show", path("a.tlyf")}).code, 0);
    QCOMPARE(cli({"payers", "list"}).code, 0);
    QCOMPARE(cli({"check-update", "--url", LocalHttpServer::closedAddress()}).code, 1);
    QVERIFY(!QFileInfo::exists(dataFolder));

    // Importing into the Payer List writes it into that folder, which is then made.
    PayerList incoming;
    incoming.store(QStringLiteral("51824753556001"), acme(QStringLiteral("ACME PTY LTD")));
    QVERIFY(incoming.write(path("in.mpl")));
    QCOMPARE(cli({"payers", "import", path("in.mpl")}).code, 0);
    QVERIFY(QFileInfo::exists(dataFolder + u'/' + PayerList::fileName));
}

// The whole road without the desktop: new, set-payer, set-supplier, import, check --save,
// generate; then the Payer leaves the Payer List and generation is refused.
void TestCli::bureauFromNothingToLodgementFile()
{
    PayerList list;
    PayerListEntry payer = acme(QStringLiteral("ACME PTY LTD"));
    payer.Suburb = QStringLiteral("SYDNEY");
    payer.State = QStringLiteral("NSW");
    payer.PCode = QStringLiteral("2000");
    payer.ContactName = QStringLiteral("JO BLOGGS");
    payer.ContactTelephone = QStringLiteral("02 9999 9999");
    list.store(payer.key(), payer);
    QVERIFY(list.write(livePayerList(*environment)));
    storeDefaultSupplier();

    // The payees arrive as a tab-delimited file exported from another Report.
    Report source;
    source.ReportYear = QStringLiteral("2024");
    for (qint32 id : {7, 8}) {
        Payee payee = sampleInb(2024);
        payee.PayeeID = id;
        source.storePayee(payee);
    }
    QString error;
    QVERIFY(ReportFile::write(path("source.tlyf"), source, &error));
    QCOMPARE(cli({"export", path("source.tlyf"), "--type", "INB", "--output", path("payees.txt")}).code, 0);

    QCOMPARE(cli({"new", path("r.tlyf"), "--year", "2024"}).code, 0);
    QCOMPARE(cli({"set-payer", path("r.tlyf"), payer.key()}).code, 0);
    QCOMPARE(cli({"set-supplier", path("r.tlyf"), "--default"}).code, 0);
    QCOMPARE(cli({"import", path("r.tlyf"), "--type", "INB", path("payees.txt")}).code, 0);
    const CliRun checked = cli({"check", path("r.tlyf"), "--save"});
    QCOMPARE(checked.code, 0);
    QCOMPARE(checked.out, QStringLiteral("7\tYes\n8\tYes\n"));

    qputenv("SOURCE_DATE_EPOCH", "1719792000");
    const CliRun generated = cli({"generate", path("r.tlyf"), "--output", path("EMPDUPE.A01"), "--yes"});
    qunsetenv("SOURCE_DATE_EPOCH");
    QCOMPARE(generated.code, 0);
    QCOMPARE(readAll(path("EMPDUPE.A01")).size(), 628 * (2 + 6));

    QVERIFY(PayerList().write(livePayerList(*environment)));
    QFile::remove(path("EMPDUPE.A01"));
    QCOMPARE(cli({"generate", path("r.tlyf"), "--output", path("EMPDUPE.A01")}).code, 3);
    QVERIFY(!QFile::exists(path("EMPDUPE.A01")));
}

TALLYFEN_TEST_MAIN(TestCli)
#include "TestCli.moc"
