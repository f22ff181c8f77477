#include "Cli.h"

#include "CheckCommand.h"
#include "CliCommand.h"
#include "EmpdupeCommands.h"
#include "GuideCommand.h"
#include "PayeeTransferCommands.h"
#include "PayerCommands.h"
#include "PaymentSummaryCommands.h"
#include "ReportCommands.h"
#include "SupplierCommands.h"
#include "UpdateCommands.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace tallyfen {

const QCommandLineOption &yesOption()
{
    static const QCommandLineOption option(QStringLiteral("yes"),
                                           QStringLiteral("Answer Yes to every question."));
    return option;
}

QString CliContext::argument(int index) const
{
    return parser.positionalArguments().value(index);
}

qsizetype CliContext::argumentCount() const
{
    return parser.positionalArguments().size();
}

bool CliContext::isSet(const QCommandLineOption &option) const
{
    return parser.isSet(option);
}

QString CliContext::value(const QCommandLineOption &option) const
{
    return parser.value(option);
}

bool CliContext::yes() const
{
    // Asked of the names found on the command line, so that a command without --yes is not
    // asked about an option it never declared.
    return parser.optionNames().contains(yesOption().names().first());
}

const QList<CliExitMeaning> &cliExitMeanings()
{
    static const QList<CliExitMeaning> meanings = {
        {ExitDone, "done"},
        {ExitProblems, "done with problems reported"},
        {ExitUsage, "bad usage"},
        {ExitRefused, "a file could not be read or written or the input was refused"},
    };
    return meanings;
}

const QList<CliCommand> &cliCommands()
{
    // One command a line, in the order of the usage text.
    static const QList<CliCommand> list = {
        newCommand(),              //
        saveAsCommand(),           //
        showCommand(),             //
        payersCommand(),           //
        setPayerCommand(),         //
        supplierCommand(),         //
        setSupplierCommand(),      //
        setRefCommand(),           //
        changeYearCommand(),       //
        importCommand(),           //
        exportCommand(),           //
        loadEmpdupeCommand(),      //
        setEmpdupeOnlyCommand(),   //
        checkCommand(),            //
        generateCommand(),         //
        paymentSummariesCommand(), //
        paymentSummaryCommand(),   //
        stripLineBreaksCommand(),  //
        validateCommand(),         //
        checkUpdateCommand(),      //
        guideCommand(),            //
    };
    return list;
}

namespace {

QString programUsage()
{
    QString text = QStringLiteral("Usage: tallyfen-cli COMMAND [OPTIONS] ARGUMENTS\n\n"
                                  "Prepares the PAYG withholding payment summary annual report without the "
                                  "desktop program.\n\nCommands:\n");
    for (const CliCommand &command : cliCommands())
        text += QStringLiteral("  %1 %2\n      %3\n")
                    .arg(QLatin1String(command.name), QLatin1String(command.arguments),
                         QLatin1String(command.summary));
    QStringList codes;
    for (const CliExitMeaning &exit : cliExitMeanings())
        codes.append(QStringLiteral("%1 %2").arg(int(exit.code)).arg(QLatin1String(exit.meaning)));
    text += QStringLiteral("\nRun tallyfen-cli COMMAND --help for the options of a command.\n"
                           "Exit codes: %1.\n")
                .arg(codes.join(QStringLiteral(", ")));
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
    for (const CliCommand &command : cliCommands()) {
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
        CliContext context{out, err, parser};
        return command.run(context);
    }
    err << "Unknown command: " << name << "\n\n" << programUsage();
    return ExitUsage;
}

} // namespace tallyfen
