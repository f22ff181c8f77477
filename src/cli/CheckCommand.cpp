#include "CheckCommand.h"

#include "Cli.h"
#include "CliWorkspace.h"
#include "JsonWriter.h"
#include "checks/CheckAll.h"
#include "checks/PayeeListSort.h"
#include "checks/RuleMessages.h"
#include "common/HeldMessages.h"
#include "model/Report.h"

#include <QTextStream>

#include <algorithm>

namespace tallyfen {

namespace {

QString payeeName(const Payee &record)
{
    return record.FirstName.isEmpty() ? record.Surname
                                      : record.Surname + QStringLiteral(", ") + record.FirstName;
}

void writeJson(const Report &report, const CheckAllResult &result, QTextStream &out)
{
    static const Findings none;
    JsonWriter json(out);
    json.begin('{');
    json.key("payees");
    json.begin('[');
    int passed = 0;
    for (const auto &[payeeID, record] : report.Payees) {
        if (record.Checked == u"Yes")
            ++passed;
        json.begin('{');
        json.field("PayeeID", payeeID);
        json.field("type", record.PayeeType);
        json.field("name", payeeName(record));
        json.field("result", record.Checked);
        json.key("findings");
        json.begin('[');
        for (const Finding &finding : result.findings.value(payeeID, none)) {
            json.begin('{');
            json.field("field", QString::fromLatin1(finding.field));
            json.field("label", payeeFindingLabel(finding, record.PayeeType, report.ReportYearNumber));
            json.field("severity",
                       finding.failsAlways() ? QStringLiteral("error") : QStringLiteral("warning"));
            json.field("message", finding.message);
            json.end('}');
        }
        json.end(']');
        json.end('}');
    }
    json.end(']');
    json.key("counts");
    json.begin('{');
    json.field("payees", qint64(report.Payees.count()));
    json.field("passed", passed);
    json.field("errors", result.ErrorCount);
    json.field("warningsOnly", result.warningsOnlyCount);
    json.end('}');
    json.end('}');
    out << '\n';
}

void writeLines(const Report &report, const CheckAllResult &result, bool explain, QTextStream &out)
{
    for (const auto &[payeeID, record] : report.Payees) {
        out << payeeID << '\t' << record.Checked << '\n';
        if (!explain)
            continue;
        const auto found = result.findings.constFind(payeeID);
        if (found == result.findings.cend())
            continue;
        for (const Finding &finding : found.value())
            out << "    " << explainPayeeFinding(finding, record.PayeeType, report.ReportYearNumber) << '\n';
    }
}

} // namespace

CliCommand checkCommand()
{
    static const QCommandLineOption save(
        QStringLiteral("save"),
        QStringLiteral("Write the results and the tidied fields back to the Report file."));
    static const QCommandLineOption json(
        QStringLiteral("json"),
        QStringLiteral("Print one JSON document: every payee with its result and findings, and the counts."));
    static const QCommandLineOption explain(
        QStringLiteral("explain"),
        QStringLiteral("Under each payee with findings, one indented line per finding: what the field holds "
                       "and must hold."));
    return {"check",
            "REPORT",
            "Check every payee of a Report and print each one's result.",
            {save, json, explain, yesOption()},
            1,
            [](CliContext &c) {
                if (c.isSet(json) && c.isSet(explain)) {
                    c.err << "Choose one of --json and --explain.\n";
                    return int(ExitUsage);
                }
                CliWorkspace workspace(c);
                const int opened =
                    c.isSet(save) ? workspace.openForChange(c.argument(0)) : workspace.open(c.argument(0));
                if (opened == ExitRefused)
                    return opened;
                Report &report = workspace.report;
                HeldMessages held(workspace.dialogs);
                PayeeListSort sort;
                const CheckAllResult result = CheckAll(report, held, sort);
                if (c.isSet(json))
                    writeJson(report, result, c.out);
                else
                    writeLines(report, result, c.isSet(explain), c.out);
                c.out.flush();
                held.release();

                if (c.isSet(save) && result.modified) {
                    if (const int saved = workspace.save(); saved != ExitDone)
                        return saved;
                }
                return std::max(opened, result.ErrorCount > 0 ? int(ExitProblems) : int(ExitDone));
            }};
}

} // namespace tallyfen
