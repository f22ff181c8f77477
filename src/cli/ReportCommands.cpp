#include "ReportCommands.h"

#include "Cli.h"
#include "CliWorkspace.h"
#include "ReportJson.h"
#include "app/YearChoice.h"
#include "checks/FieldRules.h"

#include <QTextStream>

#include <algorithm>

namespace tallyfen {

static const QCommandLineOption yearOption(QStringLiteral("year"),
                                           QStringLiteral("Year ended 30 June, 2012 to 2027."),
                                           QStringLiteral("YYYY"));

static int badYear(CliContext &c)
{
    c.err << "The year must be one of " << reportYearChoices().join(QStringLiteral(", ")) << ".\n";
    return ExitUsage;
}

CliCommand newCommand()
{
    return {"new",
            "REPORT",
            "Write an empty Report for a financial year.",
            {yearOption, yesOption()},
            1,
            [](CliContext &c) {
                CliWorkspace workspace(c);
                if (!applyReportYear(workspace.report, c.value(yearOption), workspace.dialogs))
                    return badYear(c);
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

CliCommand setRefCommand()
{
    return {"set-ref",
            "REPORT TEXT",
            "Set the Report's optional file reference; an empty TEXT clears it.",
            {yesOption()},
            2,
            [](CliContext &c) {
                return changeReport(c, [&](CliWorkspace &workspace) {
                    QString tidied;
                    if (!fileReferenceRule(c.argument(1), &tidied)) {
                        workspace.dialogs.showMessage(fileReferenceMessage);
                        return ExitRefused;
                    }
                    workspace.report.FileReference() = tidied;
                    return ExitDone;
                });
            }};
}

// Change Year: asks first, then the year choice and the new periods of every payee.
static int changeYear(CliContext &c)
{
    const QString year = c.value(yearOption);
    if (!reportYearChoices().contains(year))
        return badYear(c);
    return changeReport(c, [&](CliWorkspace &workspace) {
        Report &report = workspace.report;
        if (!payerChosenForYear(report, workspace.dialogs))
            return ExitRefused;
        if (workspace.dialogs.askQuestion(
                QStringLiteral(
                    "Once a Year is set, it cannot and should not normally be changed. \r\n\r\nThe "
                    "year will be changed to %1, all From and To dates of the INB and BUS payees "
                    "will become 1 July and 30 June of that year, and every payee will need to be "
                    "checked again.\r\n\r\nDo you want to change the year?")
                    .arg(year)) != UserDialogs::Answer::Yes)
            return ExitRefused;
        beginYearChange(report);
        chooseReportYear(report, year, workspace.dialogs);
        finishYearChange(report);
        return ExitDone;
    });
}

CliCommand changeYearCommand()
{
    return {"change-year",
            "REPORT",
            "Change the year of a Report: payee periods move to the new year and every "
            "payee needs checking again.",
            {yearOption, yesOption()},
            1,
            changeYear};
}

} // namespace tallyfen
