#include "EmpdupeCommands.h"

#include "Cli.h"
#include "CliDialogs.h"
#include "CliWorkspace.h"
#include "empdupe/EmpdupeSummary.h"
#include "empdupe/GenerateEmpdupe.h"
#include "empdupe/RemoveLineBreaks.h"
#include "model/Report.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

namespace tallyfen {

namespace {

const QCommandLineOption outputOption(QStringLiteral("output"),
                                      QStringLiteral("Lodgement file to write (default EMPDUPE.A01 here)."),
                                      QStringLiteral("FILE"));
const QCommandLineOption summaryOption(QStringLiteral("summary"),
                                       QStringLiteral("Also write the summary of the lodgement file."),
                                       QStringLiteral("FILE"));
const QCommandLineOption yesOption(QStringLiteral("yes"),
                                   QStringLiteral("Replace files that already exist."));

QString absolute(const QString &path)
{
    return QDir::current().absoluteFilePath(path);
}

// What keeps the desktop program's Generate Files step disabled.
QStringList notReady(const Report &report)
{
    QStringList problems;
    if (report.Payer[PayerName].size() <= 1)
        problems << QStringLiteral("The Report has no Payer.");
    if (report.Supplier[SupplierName].size() <= 1)
        problems << QStringLiteral("The Report has no Supplier.");
    if (report.ReportYear.size() <= 1)
        problems << QStringLiteral("The Report has no year.");
    if (report.Payees.isEmpty())
        problems << QStringLiteral("The Report has no payees.");
    int unchecked = 0;
    for (const auto &[id, payee] : report.Payees)
        unchecked += payee.Checked == QLatin1String("Yes") ? 0 : 1;
    if (unchecked != 0)
        problems << QStringLiteral("%1 of its %2 payees are not checked.")
                        .arg(unchecked)
                        .arg(report.Payees.count());
    return problems;
}

} // namespace

QList<QCommandLineOption> generateOptions()
{
    return {outputOption, summaryOption, yesOption};
}

int generateCommand(const QCommandLineParser &parser, QTextStream &err)
{
    // SOURCE_DATE_EPOCH fixes the time printed in the summary, so that a build can be repeated
    // byte for byte.
    QDateTime generatedAt;
    const QString epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH");
    if (!epoch.isEmpty()) {
        bool ok = false;
        const qint64 seconds = epoch.toLongLong(&ok);
        if (!ok) {
            err << "SOURCE_DATE_EPOCH must be a whole number of seconds.\n";
            return ExitUsage;
        }
        generatedAt = QDateTime::fromSecsSinceEpoch(seconds).toLocalTime();
    }

    CliWorkspace workspace(err, parser.isSet(yesOption));
    if (workspace.open(parser.positionalArguments().at(0)) == ExitRefused)
        return ExitRefused;
    CliDialogs &dialogs = workspace.dialogs;
    const Report &report = workspace.report;
    if (workspace.document.openedInPart()) {
        err << "The Report was read only in part, so nothing was generated.\n";
        return ExitRefused;
    }
    const QStringList problems = notReady(report);
    if (!problems.isEmpty()) {
        err << "Nothing was generated:\n" << problems.join(u'\n') << '\n';
        return ExitRefused;
    }

    dialogs.queuePath(
        absolute(parser.isSet(outputOption) ? parser.value(outputOption) : QStringLiteral("EMPDUPE.A01")));
    EmpdupeSummary summary;
    if (GenerateEmpdupe(report, QDir::currentPath(), summary, dialogs, generatedAt) != Outcome::Done)
        return ExitRefused;
    if (parser.isSet(summaryOption)) {
        dialogs.queuePath(absolute(parser.value(summaryOption)));
        if (summary.SaveEmpdupeSummary(QDir::currentPath(), dialogs) != Outcome::Done)
            return ExitRefused;
    }
    return ExitDone;
}

QList<QCommandLineOption> stripLineBreaksOptions()
{
    return {yesOption};
}

int stripLineBreaksCommand(const QCommandLineParser &parser, QTextStream &err)
{
    CliDialogs dialogs(err, parser.isSet(yesOption));
    const QStringList files = parser.positionalArguments();
    dialogs.queuePath(files.at(0));
    dialogs.queuePath(files.at(1));
    return RemoveLineBreaks(dialogs) == Outcome::Done ? ExitDone : ExitRefused;
}

} // namespace tallyfen
