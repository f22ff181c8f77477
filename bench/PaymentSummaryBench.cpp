// Times the batch run of payment summaries on a synthetic Report, and pdftk filling the same
// templates with the same values for comparison. Run it through payment-summaries.sh.

#include "common/UserDialogs.h"
#include "model/Report.h"
#include "model/ReportFile.h"
#include "pdf/PaymentSummaries.h"
#include "pdf/PaymentSummaryFields.h"
#include "pdf/PaymentSummaryTemplates.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTextStream>

#include <cstdio>
#include <sys/resource.h>

namespace tallyfen {
namespace {

// Answers the folder box with the bench's folder and keeps quiet otherwise.
class BenchDialogs : public UserDialogs
{
public:
    explicit BenchDialogs(const QString &folder) : folder(folder) {}
    void showMessage(const QString &text, Icon) override { lastMessage = text; }
    Answer askQuestion(const QString &, Buttons, Icon) override { return Answer::No; }
    QString openFileName(const FileBox &) override { return {}; }
    QString saveFileName(const FileBox &) override { return {}; }
    QString folderName(const QString &, const QString &) override { return folder; }

    QString folder;
    QString lastMessage;
};

const char *const firstNames[] = {"Jo",     "Sam",   "Alex",  "Chris",  "Pat",   "Lee",    "Robin",
                                  "Kim",    "Terry", "Jamie", "Ashley", "Drew",  "Morgan", "Casey",
                                  "Jordan", "Riley", "Quinn", "Avery",  "Blake", "Charlie"};
const char *const surnames[] = {
    "Citizen",  "Smith",    "Nguyen", "Brown",    "Wilson",  "Taylor", "Jones",    "Williams", "Lee",
    "Martin",   "Anderson", "White",  "Thompson", "Walker",  "Harris", "Ryan",     "King",     "Baker",
    "Green",    "Hall",     "Young",  "Wright",   "Scott",   "Clarke", "Mitchell", "Kelly",    "Roberts",
    "Campbell", "Evans",    "Turner", "Hill",     "Moore",   "Wood",   "Adams",    "Cooper",   "Ward",
    "Carter",   "Bell",     "Murphy", "Hughes",   "Edwards", "Morris", "Stewart",  "Price",    "Bennett",
    "Gray",     "Reid",     "Cook",   "Marshall", "Ross"};

// Payees of every kind: most INB with the whole other-details area in use, then BUS (a
// voluntary agreement among them) and ETP.
Payee syntheticPayee(int id)
{
    Payee p;
    p.PayeeID = id;
    p.OriginalAmended = id % 17 == 0 ? QStringLiteral("A") : QStringLiteral("O");
    p.FirstName = QLatin1String(firstNames[(id - 1) % 20]);
    p.Surname = QLatin1String(surnames[((id - 1) / 20) % 50]);
    p.SecondName = id % 5 == 0 ? QStringLiteral("Marie") : QString();
    p.PayrollNo = QStringLiteral("E%1").arg(id, 5, 10, QLatin1Char('0'));
    p.TFN = QStringLiteral("123456782");
    p.AddressLine1 = QStringLiteral("%1 Hay Street").arg(id);
    p.AddressLine2 = id % 4 == 0 ? QStringLiteral("Unit 12") : QString();
    p.Suburb = QStringLiteral("EAST PERTH");
    p.State = QStringLiteral("WA");
    p.Postcode = 6004;
    p.StartDay = QStringLiteral("01");
    p.StartMonth = QStringLiteral("07");
    p.StartYear = QStringLiteral("2021");
    p.EndDay = QStringLiteral("30");
    p.EndMonth = QStringLiteral("06");
    p.EndYear = QStringLiteral("2022");
    p.TaxWithheld = 10000 + id;
    p.Gross = 52000 + 13 * id;
    switch (id % 10) {
    case 7:
        p.PayeeType = QStringLiteral("BUS");
        p.BusPaymentType =
            id % 20 == 7 ? QStringLiteral("Voluntary Agreement") : QStringLiteral("Labour Hire");
        p.ABN = QStringLiteral("53004085616");
        p.RESC = 2500;
        break;
    case 9:
        p.PayeeType = QStringLiteral("ETP");
        p.EtpPaymentType = QStringLiteral("R");
        p.PaymentDay = QStringLiteral("15");
        p.PaymentMonth = QStringLiteral("03");
        p.PaymentYear = QStringLiteral("2022");
        p.EtpTaxableComponent = 45000;
        p.EtpTaxFreeComponent = 5200;
        break;
    default:
        p.PayeeType = QStringLiteral("INB");
        p.IncomeType = QStringLiteral("Salary or Wages");
        p.FbtExempt = QStringLiteral("N");
        p.RFBT = 3300;
        p.RESC = 4940;
        p.LumpSumE = 5000;
        p.AccrualYearLabel1 = QStringLiteral("2019-20");
        p.AccrualYearLabel2 = QStringLiteral("2018-19");
        p.AccruedYearMinus2 = 3000;
        p.AccruedYearMinus3 = 1500;
        p.AccruedBeforeYearMinus3 = 500;
        p.TotalAllowances = 2150;
        p.Allowance1Name = QStringLiteral("Car allowance");
        p.Allowance1Amount = 1200;
        p.Allowance2Name = QStringLiteral("Tools");
        p.Allowance2Amount = 450;
        p.Allowance3Name = QStringLiteral("Laundry");
        p.Allowance3Amount = 500;
        p.UnionFeesName = QStringLiteral("Australian Workers Union");
        p.UnionFeesAmount = 640;
        p.WorkplaceGiving = 260;
        break;
    }
    return p;
}

Report syntheticReport(int payees)
{
    Report report;
    report.Payer[PayerName] = QStringLiteral("Swan River Joinery Pty Ltd");
    report.Payer[PayerABN] = QStringLiteral("51824753556");
    report.Payer[PayerBranch] = QStringLiteral("001");
    report.Payer[PayerContact] = QStringLiteral("Pat Boss");
    report.ReportYear = QStringLiteral("2022");
    report.ReportYearNumber = 2022;
    for (int id = 1; id <= payees; ++id)
        report.storePayee(syntheticPayee(id));
    return report;
}

QString xmlEscaped(QString text)
{
    return text.replace(u'&', QLatin1String("&amp;"))
        .replace(u'<', QLatin1String("&lt;"))
        .replace(u'>', QLatin1String("&gt;"))
        .replace(u'"', QLatin1String("&quot;"));
}

// CPU seconds used so far by this process, or by the processes it has waited for.
double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

QString row(const char *name, int count, double wall, double cpu)
{
    return QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 |\n")
        .arg(QLatin1String(name))
        .arg(count)
        .arg(wall, 0, 'f', 3)
        .arg(cpu, 0, 'f', 3)
        .arg(count / wall, 0, 'f', 1)
        .arg(count / cpu, 0, 'f', 1);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

int run(int payees, int pdftkSample, const QString &workFolder)
{
    QTextStream out(stdout);
    const Report report = syntheticReport(payees);
    QString error;
    if (!QDir().mkpath(workFolder) ||
        !ReportFile::write(workFolder + QLatin1String("/synthetic.tlyf"), report, &error)) {
        std::fprintf(stderr, "Cannot write into %s %s\n", qPrintable(workFolder), qPrintable(error));
        return 1;
    }

    const QString batchFolder = workFolder + QLatin1String("/batch");
    QDir(batchFolder).removeRecursively();
    QDir().mkpath(batchFolder);
    BenchDialogs dialogs(batchFolder);
    PaymentSummaries summaries(report, PaymentSummaryOptions(), dialogs);
    const BatchSettings settings{QDate(2022, 7, 5), NamePattern()};
    QElapsedTimer timer;
    const double cpuBefore = cpuSeconds(RUSAGE_SELF);
    timer.start();
    summaries.generateAll([&] { return settings; });
    const double ours = timer.nsecsElapsed() / 1e9;
    const double oursCpu = cpuSeconds(RUSAGE_SELF) - cpuBefore;
    if (summaries.generatedCount() != payees) {
        std::fprintf(stderr, "Only %d of %d payment summaries were made: %s\n", summaries.generatedCount(),
                     payees, qPrintable(dialogs.lastMessage));
        return 1;
    }

    out << "| run | payment summaries | wall seconds | CPU seconds | per wall second | per CPU second |\n"
           "| --- | ---: | ---: | ---: | ---: | ---: |\n";
    out << row("tallyfen batch (qpdf)", payees, ours, oursCpu);
    out.flush();
    if (pdftkSample <= 0)
        return 0;

    // pdftk fills one form per run: the same template and the same values, as XFDF.
    const QString pdftkFolder = workFolder + QLatin1String("/pdftk");
    QDir(pdftkFolder).removeRecursively();
    QDir().mkpath(pdftkFolder);
    QStringList jobs;
    int index = 0;
    for (const auto &[id, payee] : report.Payees) {
        if (index++ == pdftkSample)
            break;
        const int templateId = PaymentSummaryTemplates::templateId(payee, report.ReportYearNumber);
        const QString templatePath = QStringLiteral("%1/%2.pdf").arg(pdftkFolder).arg(templateId);
        if (!QFile::exists(templatePath))
            writeFile(templatePath, PaymentSummaryTemplates::bytes(templateId));
        QString xfdf = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                      "<xfdf xmlns=\"http://ns.adobe.com/xfdf/\"><fields>\n");
        for (const auto &[field, value] : PaymentSummaryFields::forPayee(
                 payee, report, PaymentSummaries::batchDateText(settings.signingDate), QStringLiteral("Yes")))
            xfdf += QStringLiteral("<field name=\"%1\"><value>%2</value></field>\n")
                        .arg(field, xmlEscaped(value));
        xfdf += QLatin1String("</fields></xfdf>\n");
        const QString dataPath = QStringLiteral("%1/%2.xfdf").arg(pdftkFolder).arg(id);
        writeFile(dataPath, xfdf.toUtf8());
        jobs << templatePath << dataPath << QStringLiteral("%1/%2-filled.pdf").arg(pdftkFolder).arg(id);
    }
    const double childrenBefore = cpuSeconds(RUSAGE_CHILDREN);
    timer.restart();
    for (int i = 0; i < jobs.size(); i += 3) {
        QProcess pdftk;
        pdftk.start(QStringLiteral("pdftk"),
                    {jobs[i], QStringLiteral("fill_form"), jobs[i + 1], QStringLiteral("output"), jobs[i + 2],
                     QStringLiteral("flatten")});
        if (!pdftk.waitForFinished(120000) || pdftk.exitCode() != 0) {
            std::fprintf(stderr, "pdftk failed: %s\n", pdftk.readAllStandardError().constData());
            return 1;
        }
    }
    const double theirs = timer.nsecsElapsed() / 1e9;
    const double theirsCpu = cpuSeconds(RUSAGE_CHILDREN) - childrenBefore;
    const int filled = int(jobs.size() / 3);
    out << row("pdftk-java fill_form flatten", filled, theirs, theirsCpu);
    out << QStringLiteral("\nRatio of rates, tallyfen to pdftk: %1 by wall time, %2 by CPU time\n")
               .arg((payees / ours) / (filled / theirs), 0, 'f', 0)
               .arg((payees / oursCpu) / (filled / theirsCpu), 0, 'f', 0);
    return 0;
}

} // namespace
} // namespace tallyfen

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "Usage: tallyfen-bench-pdf PAYEES PDFTK-SAMPLE WORK-FOLDER\n");
        return 2;
    }
    return tallyfen::run(args[1].toInt(), args[2].toInt(), args[3]);
}
