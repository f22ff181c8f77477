#include "common/Windows1252.h"
#include "model/Report.h"
#include "support/SamplePayees.h"
#include "transfer/ExportPayees.h"

#include "support/TestMain.h"
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace tallyfen {

// A bureau's first year with Tallyfen, from an empty home folder to the lodgement file, its
// summary and the payment summaries, with tallyfen-cli alone, run as the user would run it.
class TestCommandLineRoad : public QObject
{
    Q_OBJECT

    struct Run
    {
        int code;
        QString out;
        QString err;
    };

    QTemporaryDir home;
    QTemporaryDir work;

    Run cli(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QStringLiteral("1719792000"));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(work.path());
        process.start(QStringLiteral(TALLYFEN_CLI), arguments);
        if (!process.waitForFinished(30000))
            qFatal("tallyfen-cli did not finish");
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    QString path(const QString &name) const { return work.filePath(name); }

    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the fixture %s", qPrintable(name));
    }

    // The payees as the payroll program hands them over: one tab-delimited file per type.
    void writePayeeFiles()
    {
        Report payroll;
        qint32 id = 1;
        for (const Payee &payee : {sampleInb(2024), sampleInb(2024), sampleEtp(2024), sampleBus(2024)}) {
            Payee numbered = payee;
            numbered.PayeeID = id++;
            payroll.storePayee(numbered);
        }
        for (auto [type, name] :
             {std::pair{PayeeFileType::INB, "inb.txt"}, std::pair{PayeeFileType::ETP, "etp.txt"},
              std::pair{PayeeFileType::BUS, "bus.txt"}})
            write(QLatin1String(name), toWindows1252(payeeExportText(payroll, type)));
    }

private Q_SLOTS:
    void fromAnEmptyHomeFolderToTheLodgementFile()
    {
        QVERIFY(QDir(home.path()).isEmpty());
        write("acme.json", R"({"LegalName": "ACME PTY LTD", "ABN": "51 824 753 556", "Branch": "001",
                               "AddressLine1": "1 MAIN ST", "Suburb": "SYDNEY", "State": "NSW",
                               "PCode": "2000", "ContactName": "JO BLOGGS",
                               "ContactTelephone": "02 9999 9999"})");
        write("bureau.json", R"({"SupplierName": "BUREAU PTY LTD", "SupplierABN": "51 824 753 556",
                                 "SupplierStreetLine1": "2 HIGH ST", "SupplierStreetSuburb": "PERTH",
                                 "SupplierStreetState": "WA", "SupplierStreetPostcode": "6000",
                                 "SupplierPostalLine1": "PO BOX 9", "SupplierPostalSuburb": "PERTH",
                                 "SupplierPostalState": "WA", "SupplierPostalPostcode": "6000",
                                 "SupplierContact": "SAM", "SupplierPhone": "08 9999 9999"})");
        writePayeeFiles();

        const Run added = cli({"payers", "add", path("acme.json")});
        QCOMPARE(added.code, 0);
        QCOMPARE(added.out, QStringLiteral("51824753556001\n"));
        QCOMPARE(cli({"supplier", "set-default", path("bureau.json")}).code, 0);

        QCOMPARE(cli({"new", "acme.tlyf", "--year", "2024"}).code, 0);
        QCOMPARE(cli({"set-payer", "acme.tlyf", "51824753556001"}).code, 0);
        QCOMPARE(cli({"set-supplier", "acme.tlyf", "--default"}).code, 0);
        QCOMPARE(cli({"set-ref", "acme.tlyf", "ACME 2024"}).code, 0);
        for (const char *type : {"INB", "ETP", "BUS"}) {
            const Run imported =
                cli({"import", "acme.tlyf", "--type", type, QStringLiteral("%1.txt").arg(type).toLower()});
            QVERIFY2(imported.code == 0, qPrintable(imported.err));
        }
        const Run checked = cli({"check", "acme.tlyf", "--save"});
        QVERIFY2(checked.code == 0, qPrintable(checked.err));
        QCOMPARE(checked.out, QStringLiteral("1\tYes\n2\tYes\n3\tYes\n4\tYes\n"));

        const Run generated = cli({"generate", "acme.tlyf", "--summary", "summary.txt"});
        QVERIFY2(generated.code == 0, qPrintable(generated.err));
        QFile lodgement(path("EMPDUPE.A01"));
        QVERIFY(lodgement.open(QIODevice::ReadOnly));
        const QByteArray records = lodgement.readAll();
        QCOMPARE(records.size(), 628 * (4 + 6));
        QVERIFY(records.contains("ACME 2024"));
        QVERIFY(records.contains("BUREAU PTY LTD"));
        QFile summary(path("summary.txt"));
        QVERIFY(summary.open(QIODevice::ReadOnly));
        QVERIFY(summary.readAll().startsWith("Contents of EMPDUPE File."));

        const Run pdfs = cli({"payment-summaries", "acme.tlyf", "--folder", "pdf"});
        QVERIFY2(pdfs.code == 0, qPrintable(pdfs.err));
        QCOMPARE(QDir(path("pdf")).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 4);

        const QJsonObject shown =
            QJsonDocument::fromJson(cli({"show", "acme.tlyf", "--json"}).out.toUtf8()).object();
        QCOMPARE(shown.value("PayeeCount").toInt(), 4);
        QCOMPARE(shown.value("CheckedCount").toInt(), 4);
        QCOMPARE(shown.value("FileReference").toString(), QStringLiteral("ACME 2024"));
    }

    void init() { QVERIFY(home.isValid() && work.isValid() && QDir().mkpath(path("pdf"))); }
};

} // namespace tallyfen

TALLYFEN_TEST_MAIN(tallyfen::TestCommandLineRoad)
#include "TestCommandLineRoad.moc"
