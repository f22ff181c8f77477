// Times EMPDUPE generation with its summary on a large synthetic Report, in process, then the
// validation of the file written; and can write that Report to a file so that the command line
// can be timed on the same data.
//
//   empdupe_bench [--payees N] [--runs R] [--folder DIR] [--write-report FILE]

#include "common/UserDialogs.h"
#include "empdupe/EmpdupeSummary.h"
#include "empdupe/GenerateEmpdupe.h"
#include "empdupe/ValidateEmpdupe.h"
#include "model/Report.h"
#include "model/ReportFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <ctime>

using namespace tallyfen;

namespace {

// Answers every file box with the next path given and ignores messages.
class BenchDialogs : public UserDialogs
{
public:
    QStringList paths;
    void showMessage(const QString &, Icon) override {}
    Answer askQuestion(const QString &, Buttons, Icon) override { return Answer::Yes; }
    QString openFileName(const FileBox &) override { return paths.takeFirst(); }
    QString saveFileName(const FileBox &) override { return paths.takeFirst(); }
    QString folderName(const QString &, const QString &) override { return QString(); }
};

qint64 procStatusKiB(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Starts the peak resident size afresh from the present size.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

QString word(QRandomGenerator &random, int minLength, int maxLength)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz";
    const int length = random.bounded(minLength, maxLength + 1);
    QString text(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        text[i] = QLatin1Char(letters[random.bounded(26)]);
    if (length > 0)
        text[0] = text[0].toUpper();
    return text;
}

QString number(QRandomGenerator &random, int low, int high, int width)
{
    return QString::number(random.bounded(low, high + 1)).rightJustified(width, u'0');
}

// A TFN that passes its check digits, so that the file written validates clean.
QString validTfn(QRandomGenerator &random)
{
    static constexpr int weights[9] = {1, 4, 3, 7, 5, 8, 6, 9, 10};
    for (;;) {
        QString tfn = number(random, 10000000, 99999999, 8);
        int sum = 0;
        for (int i = 0; i < 8; ++i)
            sum += (tfn[i].unicode() - u'0') * weights[i];
        // The last weight is 10, which is -1 modulo 11.
        const int last = sum % 11;
        if (last < 10)
            return tfn + QChar(u'0' + last);
    }
}

Report syntheticReport(int payees)
{
    QRandomGenerator random(20240630);
    Report report;
    report.ReportYear = QStringLiteral("2024");
    report.PriorYear = QStringLiteral("2023");
    report.ReportYearNumber = 2024;
    report.Payer[PayerName] = QStringLiteral("Synthetic Employer Pty Ltd");
    report.Payer[PayerABN] = QStringLiteral("53004085616");
    report.Payer[PayerBranch] = QStringLiteral("001");
    report.Payer[PayerAddressLine1] = QStringLiteral("1 Example Street");
    report.Payer[PayerSuburb] = QStringLiteral("Sydney");
    report.Payer[PayerState] = QStringLiteral("NSW");
    report.Payer[PayerPostcode] = QStringLiteral("2000");
    report.Payer[PayerContact] = QStringLiteral("Pat Payroll");
    report.Payer[PayerPhone] = QStringLiteral("02 9999 0000");
    report.Supplier[SupplierName] = QStringLiteral("Synthetic Bureau Pty Ltd");
    report.Supplier[SupplierABN] = QStringLiteral("11223491505");
    report.Supplier[SupplierContact] = QStringLiteral("Sam Supplier");
    report.Supplier[SupplierEmail] = QStringLiteral("lodge@example.com.au");
    static const QString types[] = {QStringLiteral("INB"), QStringLiteral("INB"), QStringLiteral("INB"),
                                    QStringLiteral("INB"), QStringLiteral("ETP"), QStringLiteral("BUS")};
    static const QString states[] = {QStringLiteral("NSW"), QStringLiteral("VIC"), QStringLiteral("QLD"),
                                     QStringLiteral("WA"),  QStringLiteral("SA"),  QStringLiteral("TAS")};
    for (int id = 1; id <= payees; ++id) {
        Payee p;
        p.PayeeID = id;
        p.DataSource = QStringLiteral("Tab Delimited Import");
        p.PayeeType = types[random.bounded(6)];
        p.IncomeType = QStringLiteral("Salary or Wages");
        p.BusPaymentType = QStringLiteral("Labour Hire");
        p.EtpPaymentType = QStringLiteral("R");
        p.TFN = validTfn(random);
        p.DobDay = number(random, 1, 28, 2);
        p.DobMonth = number(random, 1, 12, 2);
        p.DobYear = number(random, 1950, 2005, 4);
        p.Surname = word(random, 3, 14);
        p.FirstName = word(random, 3, 10);
        p.SecondName = word(random, 0, 8);
        p.AddressLine1 =
            QString::number(random.bounded(1, 400)) + u' ' + word(random, 4, 12) + QStringLiteral(" Street");
        p.Suburb = word(random, 4, 14);
        p.State = states[random.bounded(6)];
        // Postcodes below 1000 belong to the Northern Territory alone, which Check All knows.
        p.Postcode = random.bounded(1000, 7999);
        p.StartDay = QStringLiteral("01");
        p.StartMonth = QStringLiteral("07");
        p.StartYear = QStringLiteral("2023");
        p.EndDay = QStringLiteral("30");
        p.EndMonth = QStringLiteral("06");
        p.EndYear = QStringLiteral("2024");
        p.PaymentDay = number(random, 1, 28, 2);
        p.PaymentMonth = number(random, 1, 6, 2);
        p.PaymentYear = QStringLiteral("2024");
        p.Gross = random.bounded(1000, 400000);
        p.TaxWithheld = p.Gross / 4;
        p.Allowance1Name = QStringLiteral("TOOLS");
        p.Allowance1Amount = random.bounded(1, 5000);
        p.TotalAllowances = p.Allowance1Amount;
        p.RESC = random.bounded(0, 20000);
        p.EtpTaxableComponent = random.bounded(1000, 200000);
        p.EtpTaxFreeComponent = random.bounded(0, 10000);
        // Check All warns about an ETP whose tax is above its taxable component.
        if (p.PayeeType == u"ETP")
            p.TaxWithheld = p.EtpTaxableComponent / 4;
        p.LumpSumAType = QStringLiteral(" ");
        p.FbtExempt = QStringLiteral(" ");
        p.OriginalAmended = QStringLiteral("O");
        p.Checked = QStringLiteral("Yes");
        report.storePayee(std::move(p));
    }
    return report;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption payeesOption(QStringLiteral("payees"), QStringLiteral("Payees in the Report."),
                                          QStringLiteral("N"), QStringLiteral("250000"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Timed runs."),
                                        QStringLiteral("R"), QStringLiteral("5"));
    const QCommandLineOption folderOption(
        QStringLiteral("folder"), QStringLiteral("Folder for the output files."), QStringLiteral("DIR"));
    const QCommandLineOption reportOption(QStringLiteral("write-report"),
                                          QStringLiteral("Also write the Report to this file."),
                                          QStringLiteral("FILE"));
    parser.addOptions({payeesOption, runsOption, folderOption, reportOption});
    parser.addHelpOption();
    parser.process(app);
    const int payees = parser.value(payeesOption).toInt();
    const int runs = std::max(1, parser.value(runsOption).toInt());
    QTextStream out(stdout);

    QElapsedTimer timer;
    timer.start();
    const Report report = syntheticReport(payees);
    out << "Report of " << payees << " payees built in " << timer.elapsed() << " ms, resident "
        << procStatusKiB("VmRSS:") / 1024 << " MiB\n";
    if (parser.isSet(reportOption)) {
        QString error;
        if (!ReportFile::write(parser.value(reportOption), report, &error)) {
            out << error << '\n';
            return 1;
        }
    }

    QTemporaryDir temporary;
    const QString folder = parser.isSet(folderOption) ? parser.value(folderOption) : temporary.path();
    QList<qint64> times;
    qint64 peakKiB = 0;
    for (int run = 0; run < runs; ++run) {
        resetPeak();
        BenchDialogs dialogs;
        dialogs.paths = {folder + QStringLiteral("/EMPDUPE.A01"),
                         folder + QStringLiteral("/EMPDUPESummary.txt")};
        EmpdupeSummary summary;
        timer.restart();
        const bool done = GenerateEmpdupe(report, folder, summary, dialogs) == Outcome::Done &&
                          summary.SaveEmpdupeSummary(folder, dialogs) == Outcome::Done;
        times.append(timer.elapsed());
        peakKiB = std::max(peakKiB, procStatusKiB("VmHWM:"));
        if (!done) {
            out << "generation failed\n";
            return 1;
        }
    }
    std::sort(times.begin(), times.end());
    const qint64 fileSize = QFile(folder + QStringLiteral("/EMPDUPE.A01")).size();
    const qint64 summarySize = QFile(folder + QStringLiteral("/EMPDUPESummary.txt")).size();
    out << "| payees | runs | best ms | median ms | worst ms | peak RSS MiB | EMPDUPE MB | summary MB |\n"
        << "|---|---|---|---|---|---|---|---|\n"
        << "| " << payees << " | " << runs << " | " << times.first() << " | " << times.at(times.size() / 2)
        << " | " << times.last() << " | " << peakKiB / 1024 << " | " << fileSize / 1000000 << " | "
        << summarySize / 1000000 << " |\n";

    QFile written(folder + QStringLiteral("/EMPDUPE.A01"));
    if (!written.open(QIODevice::ReadOnly)) {
        out << "the EMPDUPE file cannot be read\n";
        return 1;
    }
    const QByteArray bytes = written.readAll();
    // The processor time is given beside the wall time: on a shared machine the wall time also
    // counts the waits for a core.
    QList<qint64> validationTimes;
    QList<qint64> processorTimes;
    qsizetype findings = 0;
    for (int run = 0; run < runs; ++run) {
        const std::clock_t started = std::clock();
        timer.restart();
        findings = validateEmpdupe(bytes).findings.size();
        validationTimes.append(timer.elapsed());
        processorTimes.append(qint64(std::clock() - started) * 1000 / CLOCKS_PER_SEC);
    }
    std::sort(validationTimes.begin(), validationTimes.end());
    std::sort(processorTimes.begin(), processorTimes.end());
    out << "\n| validated records | runs | best ms | median ms | worst ms | best CPU ms | median CPU ms | "
           "findings |\n"
        << "|---|---|---|---|---|---|---|---|\n"
        << "| " << bytes.size() / 628 << " | " << runs << " | " << validationTimes.first() << " | "
        << validationTimes.at(validationTimes.size() / 2) << " | " << validationTimes.last() << " | "
        << processorTimes.first() << " | " << processorTimes.at(processorTimes.size() / 2) << " | "
        << findings << " |\n";
    return 0;
}
