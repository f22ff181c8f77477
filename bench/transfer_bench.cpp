// Times, in process, the tab-delimited import of a large INB file and the loading of a large
// EMPDUPE file, both made from a synthetic Report, and prints a table.
//
//   transfer_bench [--payees N] [--runs R] [--folder DIR]

#include "SyntheticReport.h"
#include "common/UserDialogs.h"
#include "empdupe/EmpdupeSummary.h"
#include "empdupe/GenerateEmpdupe.h"
#include "empdupe/LoadEmpdupeFile.h"
#include "transfer/ExportPayees.h"
#include "transfer/ImportPayees.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

using namespace tallyfen;

namespace {

// Answers every file box with the same path and counts the messages.
class BenchDialogs : public UserDialogs
{
public:
    explicit BenchDialogs(const QString &path) : path(path) {}
    int messages = 0;
    void showMessage(const QString &, Icon) override { ++messages; }
    Answer askQuestion(const QString &, Buttons, Icon) override { return Answer::Yes; }
    QString openFileName(const FileBox &) override { return path; }
    QString saveFileName(const FileBox &) override { return path; }
    QString folderName(const QString &, const QString &) override { return QString(); }

private:
    QString path;
};

struct Timing
{
    QList<double> seconds;
    double min() const { return *std::min_element(seconds.begin(), seconds.end()); }
    double median() const
    {
        QList<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

// Times the operation alone: the Report it fills is made before and freed after the timer runs.
Timing time(int runs, const std::function<int(Report &)> &operation, int expected, const char *what)
{
    Timing timing;
    for (int run = 0; run < runs; ++run) {
        Report into;
        into.ReportYear = QStringLiteral("2024");
        into.ReportYearNumber = 2024;
        QElapsedTimer timer;
        timer.start();
        const int payees = operation(into);
        timing.seconds.append(timer.nsecsElapsed() / 1e9);
        if (payees != expected)
            qFatal("%s gave %d payees instead of %d", what, payees, expected);
    }
    return timing;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption payeesOption(QStringLiteral("payees"), QStringLiteral("Payees."),
                                          QStringLiteral("N"), QStringLiteral("250000"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs."), QStringLiteral("R"),
                                        QStringLiteral("5"));
    const QCommandLineOption folderOption(QStringLiteral("folder"), QStringLiteral("Where the files go."),
                                          QStringLiteral("DIR"));
    parser.addOptions({payeesOption, runsOption, folderOption});
    parser.process(app);
    const int payees = parser.value(payeesOption).toInt();
    const int runs = parser.value(runsOption).toInt();
    QTemporaryDir temporary;
    const QString folder = parser.isSet(folderOption) ? parser.value(folderOption) : temporary.path();

    // Every payee of the synthetic Report as an INB payee for the import file; the Report as it
    // is for the EMPDUPE file.
    Report report = makeSyntheticReport(payees);
    Report allInb = report;
    for (auto &[id, payee] : allInb.Payees)
        payee.PayeeType = QStringLiteral("INB");
    const QString importPath = folder + QStringLiteral("/INBExport.txt");
    BenchDialogs exporting(importPath);
    if (ExportPayees(allInb, PayeeFileType::INB, folder, exporting).outcome != Outcome::Done)
        qFatal("cannot write the import file");
    allInb = Report();
    const QString empdupePath = folder + QStringLiteral("/EMPDUPE.A01");
    BenchDialogs generating(empdupePath);
    EmpdupeSummary summary;
    if (GenerateEmpdupe(report, folder, summary, generating) != Outcome::Done)
        qFatal("cannot write the EMPDUPE file");
    report = Report();

    const Timing import = time(
        runs,
        [&](Report &into) {
            BenchDialogs dialogs(importPath);
            return ImportPayees(into, PayeeFileType::INB, dialogs).imported;
        },
        payees, "the import");
    const Timing load = time(
        runs,
        [&](Report &into) {
            BenchDialogs dialogs(empdupePath);
            return LoadEmpdupeFile(into, dialogs).payees;
        },
        payees, "the load");

    QTextStream out(stdout);
    out << "| operation | payees | file MiB | runs | min s | median s |\n|---|---|---|---|---|---|\n";
    auto row = [&](const char *name, const QString &path, const Timing &timing) {
        out << "| " << name << " | " << payees << " | "
            << QString::number(QFileInfo(path).size() / 1048576.0, 'f', 1) << " | " << runs << " | "
            << QString::number(timing.min(), 'f', 3) << " | " << QString::number(timing.median(), 'f', 3)
            << " |\n";
    };
    row("import INB tab-delimited file", importPath, import);
    row("load EMPDUPE file", empdupePath, load);
    out << "\nPeak resident memory of the whole run: " << QString::number(peakMemoryMiB(), 'f', 0)
        << " MiB\n";
    return 0;
}
