#include "EmpdupeCommands.h"

#include "Cli.h"
#include "CliDialogs.h"
#include "CliWorkspace.h"
#include "app/GenerationReadiness.h"
#include "app/PayeeListActions.h"
#include "app/PayeeListModel.h"
#include "checks/PayeeListSort.h"
#include "common/ReadWholeFile.h"
#include "empdupe/EmpdupeSummary.h"
#include "empdupe/GenerateEmpdupe.h"
#include "empdupe/RemoveLineBreaks.h"
#include "empdupe/ValidateEmpdupe.h"
#include "model/Report.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace tallyfen {

namespace {

const QCommandLineOption outputOption(QStringLiteral("output"),
                                      QStringLiteral("Lodgement file to write (default EMPDUPE.A01 here)."),
                                      QStringLiteral("FILE"));
const QCommandLineOption summaryOption(QStringLiteral("summary"),
                                       QStringLiteral("Also write the summary of the lodgement file."),
                                       QStringLiteral("FILE"));

const QCommandLineOption jsonOption(QStringLiteral("json"),
                                    QStringLiteral("Print the findings as one JSON object."));

QByteArray validationJson(const QString &path, const EmpdupeValidation &validation)
{
    QJsonArray findings;
    for (const EmpdupeFinding &f : validation.findings) {
        QJsonObject finding{{QStringLiteral("record"), f.record},
                            {QStringLiteral("identifier"), f.identifier},
                            {QStringLiteral("field"), f.field},
                            {QStringLiteral("firstPosition"), f.firstPosition},
                            {QStringLiteral("lastPosition"), f.lastPosition},
                            {QStringLiteral("severity"), f.severityText()},
                            {QStringLiteral("rule"), f.rule},
                            {QStringLiteral("text"), f.text}};
        if (!f.payee.isEmpty())
            finding.insert(QStringLiteral("payee"), f.payee);
        findings.append(finding);
    }
    using Severity = EmpdupeFinding::Severity;
    return QJsonDocument(
               QJsonObject{{QStringLiteral("file"), path},
                           {QStringLiteral("records"), validation.records},
                           {QStringLiteral("version"), validation.version},
                           {QStringLiteral("payers"), validation.payers},
                           {QStringLiteral("counts"),
                            QJsonObject{{QStringLiteral("errors"), validation.count(Severity::Error)},
                                        {QStringLiteral("warnings"), validation.count(Severity::Warning)}}},
                           {QStringLiteral("cut"), validation.cut},
                           {QStringLiteral("findings"), findings}})
        .toJson(QJsonDocument::Indented);
}

QString absolute(const QString &path)
{
    return QDir::current().absoluteFilePath(path);
}

int generate(CliContext &c)
{
    // SOURCE_DATE_EPOCH fixes the time printed in the summary, so that a build can be repeated
    // byte for byte.
    QDateTime generatedAt;
    const QString epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH");
    if (!epoch.isEmpty()) {
        bool ok = false;
        const qint64 seconds = epoch.toLongLong(&ok);
        if (!ok) {
            c.err << "SOURCE_DATE_EPOCH must be a whole number of seconds.\n";
            return ExitUsage;
        }
        generatedAt = QDateTime::fromSecsSinceEpoch(seconds).toLocalTime();
    }

    CliWorkspace workspace(c);
    if (workspace.open(c.argument(0)) == ExitRefused)
        return ExitRefused;
    CliDialogs &dialogs = workspace.dialogs;
    const Report &report = workspace.report;
    // A lodgement file made from part of a Report would leave payees out.
    if (workspace.document.openedInPart()) {
        c.err << "The Report was read only in part, so nothing was generated.\n";
        return ExitRefused;
    }
    if (const GenerationReadiness readiness = generationReadiness(report); !readiness.ready()) {
        c.err << "Nothing was generated:\n" << readiness.problems().join(u'\n') << '\n';
        return ExitRefused;
    }

    if (!payeesPassTheirChecks(report, dialogs))
        return ExitRefused;

    dialogs.queuePath(
        absolute(c.isSet(outputOption) ? c.value(outputOption) : QStringLiteral("EMPDUPE.A01")));
    EmpdupeSummary summary;
    if (GenerateEmpdupe(report, QDir::currentPath(), summary, dialogs, generatedAt) != Outcome::Done)
        return ExitRefused;
    if (c.isSet(summaryOption)) {
        dialogs.queuePath(absolute(c.value(summaryOption)));
        if (summary.SaveEmpdupeSummary(QDir::currentPath(), dialogs) != Outcome::Done)
            return ExitRefused;
    }
    return ExitDone;
}

} // namespace

CliCommand generateCommand()
{
    return {"generate",
            "REPORT",
            "Write the EMPDUPE lodgement file of a Report, and its summary with --summary.",
            {outputOption, summaryOption, yesOption()},
            1,
            generate};
}

namespace {

// The "EMPDUPE file only" box of the Payee List: on skips the checks of the fields an EMPDUPE
// file does not carry; off sends every payee back to Check All.
int setEmpdupeOnly(CliContext &c)
{
    const QString state = c.argument(1);
    if (state != QLatin1String("on") && state != QLatin1String("off")) {
        c.err << "Usage: tallyfen-cli set-empdupe-only REPORT on|off\n";
        return ExitUsage;
    }
    return changeReport(c, [&](CliWorkspace &workspace) {
        const bool wanted = state == QLatin1String("on");
        if ((workspace.report.EmpdupeFileOnly() != 0) == wanted)
            return int(ExitDone);
        // Naming the state is the answer to the box's question.
        CliDialogs answering(c.err, true);
        PayeeListSort sort;
        PayeeListModel model(workspace.report, sort, PayeeListModel::Headings::PayeeList);
        PayeeListActions actions(workspace.document, model, sort, answering);
        return actions.toggleEmpdupeFileOnly() == wanted ? int(ExitDone) : int(ExitRefused);
    });
}

} // namespace

CliCommand setEmpdupeOnlyCommand()
{
    return {"set-empdupe-only",
            "REPORT on|off",
            "Tick or untick the Report's \"EMPDUPE file only\" box: on skips the checks of allowances, "
            "union fees and Lump Sum E, which an EMPDUPE file does not carry.",
            {yesOption()},
            2,
            setEmpdupeOnly};
}

CliCommand stripLineBreaksCommand()
{
    return {"strip-line-breaks",
            "IN OUT",
            "Copy an EMPDUPE file without its CR and LF characters.",
            {yesOption()},
            2,
            [](CliContext &c) {
                CliDialogs dialogs(c.err, c.yes());
                dialogs.queuePath(c.argument(0));
                dialogs.queuePath(c.argument(1));
                return RemoveLineBreaks(dialogs) == Outcome::Done ? ExitDone : ExitRefused;
            }};
}

CliCommand validateCommand()
{
    return {"validate",
            "FILE",
            "Check an EMPDUPE file, whoever wrote it, and list what is wrong with it.",
            {jsonOption},
            1,
            [](CliContext &c) {
                QString refused;
                const std::optional<QByteArray> bytes =
                    readWholeFile(c.argument(0), InputLimit::empdupe, &refused);
                if (!bytes) {
                    const QString error = refused.isEmpty()
                                              ? QStringLiteral("Cannot read the file %1.").arg(c.argument(0))
                                              : refused;
                    c.err << error << '\n';
                    // A script that asked for JSON gets JSON, whatever happened.
                    if (c.isSet(jsonOption)) {
                        c.out << QString::fromUtf8(
                            QJsonDocument(QJsonObject{{QStringLiteral("file"), c.argument(0)},
                                                      {QStringLiteral("error"), error}})
                                .toJson(QJsonDocument::Indented));
                        c.out.flush();
                    }
                    return int(ExitRefused);
                }
                const EmpdupeValidation validation = validateEmpdupe(*bytes);
                if (c.isSet(jsonOption))
                    c.out << QString::fromUtf8(validationJson(c.argument(0), validation));
                else if (validation.clean())
                    c.out << "No findings in " << validation.records << " records.\n";
                else
                    c.out << findingsText(validation.findings);
                c.out.flush();
                return int(validation.clean() ? ExitDone : ExitProblems);
            }};
}

} // namespace tallyfen
