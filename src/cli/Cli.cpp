#include "Cli.h"

#include "CheckCommand.h"
#include "CliCommand.h"
#include "CliWorkspace.h"
#include "EmpdupeCommands.h"
#include "PayeeTransferCommands.h"
#include "PayerCommands.h"
#include "PaymentSummaryCommands.h"
#include "ReportJson.h"
#include "UpdateCommands.h"
#include "app/YearChoice.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <functional>

namespace tallyfen {

const QCommandLineOption &yesOption()
{
    static const QCommandLineOption option(QStringLiteral("yes"),
                                           QStringLiteral("Answer Yes to every question."));
    return option;
}

namespace {

using Context = CliContext;
using Command = CliCommand;

int newCommand(Context &c)
{
    CliWorkspace workspace(c.err, c.parser.isSet(yesOption()));
    if (!applyReportYear(workspace.report, c.parser.value(QStringLiteral("year")), workspace.dialogs)) {
        c.err << "The year must be one of " << reportYearChoices().join(QStringLiteral(", ")) << ".\n";
        return ExitUsage;
    }
    return workspace.saveAs(c.parser.positionalArguments().at(0));
}

int saveAsCommand(Context &c)
{
    CliWorkspace workspace(c.err, c.parser.isSet(yesOption()));
    const QStringList files = c.parser.positionalArguments();
    const int opened = workspace.open(files.at(0));
    if (opened == ExitRefused)
        return opened;
    const int saved = workspace.saveAs(files.at(1));
    return saved == ExitDone ? opened : saved;
}

int showCommand(Context &c)
{
    CliWorkspace workspace(c.err, false);
    const int opened = workspace.open(c.parser.positionalArguments().at(0));
    if (opened == ExitRefused)
        return opened;
    const Report &report = workspace.report;
    if (c.parser.isSet(QStringLiteral("json"))) {
        writeReportJson(report, c.out);
    } else {
        c.out << "Payer: " << report.Payer[PayerName] << '\n'
              << "Supplier: " << report.Supplier[SupplierName] << '\n'
              << "Year ended 30 June: " << report.ReportYear << '\n'
              << "Payees: " << report.Payees.count() << '\n';
    }
    c.out.flush();
    return opened;
}

const QList<Command> &commands()
{
    static const QList<Command> list = {
        {"new",
         "REPORT",
         "Write an empty Report for a financial year.",
         {QCommandLineOption(QStringLiteral("year"), QStringLiteral("Year ended 30 June, 2012 to 2027."),
                             QStringLiteral("YYYY")),
          yesOption()},
         1,
         newCommand},
        {"save-as",
         "REPORT NEWFILE",
         "Open a Report and save it under a new name in the current format.",
         {yesOption()},
         2,
         saveAsCommand},
        {"show",
         "REPORT",
         "Print what a Report holds.",
         {QCommandLineOption(QStringLiteral("json"),
                             QStringLiteral("Print the whole Report as one JSON object."))},
         1,
         showCommand},
        payersCommand(),
        importCommand(),
        exportCommand(),
        loadEmpdupeCommand(),
        setPayerCommand(),
        setSupplierCommand(),
        {"payment-summaries", "REPORT", "Make the PDF payment summary of every payee in a folder.",
         paymentSummariesOptions(), 1, [](Context &c) { return paymentSummariesCommand(c.parser, c.err); }},
        {"payment-summary", "REPORT", "Make the PDF payment summary of one payee.", paymentSummaryOptions(),
         1, [](Context &c) { return paymentSummaryCommand(c.parser, c.err); }},
        {"check",
         "REPORT",
         "Check every payee of a Report and print each one's result.",
         {QCommandLineOption(
             QStringLiteral("save"),
             QStringLiteral("Write the results and the tidied fields back to the Report file."))},
         1,
         [](Context &c) {
             return checkCommand(c.parser.positionalArguments().at(0), c.parser.isSet(QStringLiteral("save")),
                                 c.out, c.err);
         }},
        {"generate", "REPORT",
         "Write the EMPDUPE lodgement file of a Report, and its summary with --summary.", generateOptions(),
         1, [](Context &c) { return generateCommand(c.parser, c.err); }},
        {"strip-line-breaks", "IN OUT", "Copy an EMPDUPE file without its CR and LF characters.",
         stripLineBreaksOptions(), 2, [](Context &c) { return stripLineBreaksCommand(c.parser, c.err); }},
        checkUpdateCommand(),
    };
    return list;
}

QString programUsage()
{
    QString text = QStringLiteral("Usage: tallyfen-cli COMMAND [OPTIONS] ARGUMENTS\n\n"
                                  "Prepares the PAYG withholding payment summary annual report without the "
                                  "desktop program.\n\nCommands:\n");
    for (const Command &command : commands())
        text += QStringLiteral("  %1 %2\n      %3\n")
                    .arg(QLatin1String(command.name), QLatin1String(command.arguments),
                         QLatin1String(command.summary));
    text += QStringLiteral("\nRun tallyfen-cli COMMAND --help for the options of a command.\n"
                           "Exit codes: 0 done, 1 done with problems reported, 2 bad usage, "
                           "3 a file could not be read or written or the input was refused.\n");
    return text;
}

} // namespace

int runCli(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    if (arguments.isEmpty() || arguments.first() == QLatin1String("--help") ||
        arguments.first() == QLatin1String("-h")) {
        (arguments.isEmpty() ? err : out) << programUsage();
        return arguments.isEmpty() ? ExitUsage : ExitDone;
    }
    if (arguments == QStringList{QStringLiteral("--version")}) {
        out << TALLYFEN_VERSION << '\n';
        return ExitDone;
    }
    const QString name = arguments.first();
    for (const Command &command : commands()) {
        if (name != QLatin1String(command.name))
            continue;
        QCommandLineParser parser;
        parser.setApplicationDescription(QLatin1String(command.summary));
        const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                      QStringLiteral("Show the options of this command."));
        parser.addOption(help);
        parser.addOptions(command.options);
        const QStringList names = QString::fromLatin1(command.arguments).split(u' ', Qt::SkipEmptyParts);
        for (const QString &argument : names)
            parser.addPositionalArgument(argument, QString());
        const QString usage = QStringLiteral("Usage: tallyfen-cli %1 [OPTIONS] %2\n")
                                  .arg(QLatin1String(command.name), QLatin1String(command.arguments));
        QStringList forParser = arguments;
        forParser[0] = QStringLiteral("tallyfen-cli");
        if (!parser.parse(forParser)) {
            err << parser.errorText() << '\n' << usage;
            return ExitUsage;
        }
        if (parser.isSet(help)) {
            out << usage << parser.helpText().section(u'\n', 1) << '\n';
            return ExitDone;
        }
        if (command.positionalCount >= 0 && parser.positionalArguments().size() != command.positionalCount) {
            err << usage;
            return ExitUsage;
        }
        Context context{out, err, parser};
        return command.run(context);
    }
    err << "Unknown command: " << name << "\n\n" << programUsage();
    return ExitUsage;
}

} // namespace tallyfen
