#include "PayeeTransferCommands.h"

#include "Cli.h"
#include "CliWorkspace.h"
#include "common/InputFile.h"
#include "empdupe/LoadEmpdupeFile.h"
#include "transfer/ExportPayees.h"
#include "transfer/ImportPayees.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

#include <optional>

namespace tallyfen {

namespace {

QCommandLineOption typeOption()
{
    return QCommandLineOption(QStringLiteral("type"),
                              QStringLiteral("Payment summary type: INB, ETP or BUS."),
                              QStringLiteral("INB|ETP|BUS"));
}

std::optional<PayeeFileType> chosenType(CliContext &c, const char *usage)
{
    for (PayeeFileType type : {PayeeFileType::INB, PayeeFileType::ETP, PayeeFileType::BUS}) {
        if (c.parser.value(QStringLiteral("type")).compare(payeeTypeCode(type), Qt::CaseInsensitive) == 0)
            return type;
    }
    c.err << usage;
    return std::nullopt;
}

int importPayees(CliContext &c)
{
    const auto type = chosenType(c, "Usage: tallyfen-cli import REPORT --type INB|ETP|BUS FILE\n");
    if (!type)
        return ExitUsage;
    return changeReport(c, [&](CliWorkspace &workspace) {
        workspace.dialogs.queuePath(c.argument(1));
        const ImportResult result = ImportPayees(workspace.report, *type, workspace.dialogs);
        if (result.imported == 0)
            return ExitRefused;
        return result.rejectedLines == 0 && result.flaggedPayees == 0 ? ExitDone : ExitProblems;
    });
}

int exportPayees(CliContext &c)
{
    const char *usage = "Usage: tallyfen-cli export REPORT --type INB|ETP|BUS --output FILE [--yes]\n";
    const auto type = chosenType(c, usage);
    if (!type)
        return ExitUsage;
    const QString output = c.parser.value(QStringLiteral("output"));
    if (output.isEmpty()) {
        c.err << usage;
        return ExitUsage;
    }
    CliWorkspace workspace(c);
    const int opened = workspace.open(c.argument(0));
    if (opened == ExitRefused)
        return opened;
    workspace.dialogs.queuePath(output);
    const ExportResult result = ExportPayees(
        workspace.report, *type, workspace.preferences.folder(Preferences::EmpdupeFolder), workspace.dialogs);
    switch (result.outcome) {
    case Outcome::Done:
        return result.replacedPayees > 0 ? int(ExitProblems) : opened;
    case Outcome::Refused:
        return int(ExitProblems);
    case Outcome::Cancelled:
    case Outcome::Failed:
        break;
    }
    return ExitRefused;
}

int loadEmpdupe(CliContext &c)
{
    const QString output = c.parser.value(QStringLiteral("output"));
    if (output.isEmpty()) {
        c.err << "Usage: tallyfen-cli load-empdupe FILE --output REPORT [--payer ABN[/BRANCH]] [--yes]\n";
        return ExitUsage;
    }
    if (const QString refused = inputProblem(c.argument(0), InputLimit::empdupe);
        !refused.isEmpty() && QFileInfo::exists(c.argument(0))) {
        c.err << refused << '\n';
        return ExitRefused;
    }
    CliWorkspace workspace(c);
    workspace.dialogs.queuePath(c.argument(0));
    // A file of several payers is loaded one payer at a time, the one --payer names.
    const LoadResult result = LoadEmpdupeFile(workspace.report, workspace.dialogs,
                                              PayerChoice{c.parser.value(QStringLiteral("payer")), false});
    if (result.outcome != Outcome::Done) {
        if (!result.payers.isEmpty())
            c.err << "Name the payer to load with --payer ABN or --payer ABN/BRANCH.\n";
        return ExitRefused;
    }
    workspace.document.setModified();
    if (const int saved = workspace.saveAs(output); saved != ExitDone)
        return saved;
    return result.warnings == 0 ? ExitDone : ExitProblems;
}

} // namespace

CliCommand importCommand()
{
    return {"import",
            "REPORT FILE",
            "Import the payees of a tab-delimited file of one type into a Report and save it.",
            {typeOption(), yesOption()},
            2,
            importPayees};
}

CliCommand exportCommand()
{
    return {"export",
            "REPORT",
            "Write the payees of one type of a Report to a tab-delimited file.",
            {typeOption(),
             QCommandLineOption(QStringLiteral("output"), QStringLiteral("The file to write."),
                                QStringLiteral("FILE")),
             yesOption()},
            1,
            exportPayees};
}

CliCommand loadEmpdupeCommand()
{
    return {"load-empdupe",
            "FILE",
            "Make a new Report from the payees, year and details of an existing EMPDUPE file.",
            {QCommandLineOption(QStringLiteral("output"), QStringLiteral("The Report to write."),
                                QStringLiteral("REPORT")),
             QCommandLineOption(QStringLiteral("payer"),
                                QStringLiteral("The payer to load from a file that holds several."),
                                QStringLiteral("ABN[/BRANCH]")),
             yesOption()},
            1,
            loadEmpdupe};
}

} // namespace tallyfen
