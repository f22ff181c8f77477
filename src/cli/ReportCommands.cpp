#include "ReportCommands.h"

#include "Cli.h"
#include "CliWorkspace.h"
#include "ReportJson.h"
#include "app/YearChoice.h"

#include <QTextStream>

#include <algorithm>

namespace tallyfen {

CliCommand newCommand()
{
    static const QCommandLineOption year(
        QStringLiteral("year"), QStringLiteral("Year ended 30 June, 2012 to 2027."), QStringLiteral("YYYY"));
    return {"new",
            "REPORT",
            "Write an empty Report for a financial year.",
            {year, yesOption()},
            1,
            [](CliContext &c) {
                CliWorkspace workspace(c);
                if (!applyReportYear(workspace.report, c.value(year), workspace.dialogs)) {
                    c.err << "The year must be one of " << reportYearChoices().join(QStringLiteral(", "))
                          << ".\n";
                    return int(ExitUsage);
                }
                return workspace.saveAs(c.argument(0));
            }};
}

CliCommand saveAsCommand()
{
    return {"save-as",
            "REPORT NEWFILE",
            "Open a Report and save it under a new name in the current format.",
            {yesOption()},
            2,
            [](CliContext &c) {
                CliWorkspace workspace(c);
                const int opened = workspace.open(c.argument(0));
                if (opened == ExitRefused)
                    return opened;
                return std::max(opened, workspace.saveAs(c.argument(1)));
            }};
}

CliCommand showCommand()
{
    static const QCommandLineOption json(QStringLiteral("json"),
                                         QStringLiteral("Print the whole Report as one JSON object."));
    return {"show", "REPORT", "Print what a Report holds.", {json}, 1, [](CliContext &c) {
                CliWorkspace workspace(c);
                const int opened = workspace.open(c.argument(0));
                if (opened == ExitRefused)
                    return opened;
                const Report &report = workspace.report;
                if (c.isSet(json)) {
                    writeReportJson(report, c.out);
                } else {
                    c.out << "Payer: " << report.Payer[PayerName] << '\n'
                          << "Supplier: " << report.Supplier[SupplierName] << '\n'
                          << "Year ended 30 June: " << report.ReportYear << '\n'
                          << "Payees: " << report.Payees.count() << '\n';
                }
                c.out.flush();
                return opened;
            }};
}

} // namespace tallyfen
