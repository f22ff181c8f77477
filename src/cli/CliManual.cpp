#include "CliManual.h"

#include "Cli.h"
#include "CliCommand.h"

namespace tallyfen {

namespace {

// Text as roff prints it: a backslash is written \e, and a line may not start with a control
// character.
QString roff(const QString &text)
{
    QString escaped = text;
    escaped.replace(u'\\', QLatin1String("\\e"));
    if (escaped.startsWith(u'.') || escaped.startsWith(u'\''))
        escaped.prepend(QLatin1String("\\&"));
    return escaped;
}

// An option or command name, whose hyphens are minus signs that a copy from the page must keep.
QString roffName(const QString &name)
{
    QString escaped = roff(name);
    escaped.replace(u'-', QLatin1String("\\-"));
    return escaped;
}

QString optionSynopsis(const QCommandLineOption &option)
{
    QStringList names;
    for (const QString &name : option.names())
        names.append(QStringLiteral("\\fB%1%2\\fR")
                         .arg(QLatin1String(name.size() == 1 ? "\\-" : "\\-\\-"), roffName(name)));
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        text += QStringLiteral(" \\fI%1\\fR").arg(roff(option.valueName()));
    return text;
}

QString titleHeader(const char *name)
{
    return QStringLiteral(".TH %1 1 \"\" \"Tallyfen %2\" \"User Commands\"\n")
        .arg(QString::fromLatin1(name).toUpper(), QLatin1String(TALLYFEN_VERSION));
}

// Where both programs keep their settings and data, and what steers them from outside.
QString filesAndEnvironment()
{
    return QStringLiteral(
        ".SH FILES\n"
        ".TP\n"
        ".I ~/.config/Ostrel/TLF_R7.conf\n"
        "The preferences of both programs, group \"User Preferences\": the four working folders (Report "
        "files, EMPDUPE files, the Payer List, payment summaries), the tick boxes, the name lists and the "
        "default Supplier.\n"
        ".TP\n"
        ".I LivePayerList.mpl\n"
        "The Payer List, shared by all Reports, in the Payer List folder of the preferences "
        "(by default ~/Documents/Tallyfen).\n"
        ".TP\n"
        ".I *.tlyf\n"
        "Report files: one payer's financial year.\n"
        ".TP\n"
        ".I EMPDUPE.A01\n"
        "The lodgement file for the ATO.\n"
        ".TP\n"
        ".I /usr/share/tallyfen/guide\n"
        "The user guide that Help and F1 open and that tallyfen\\-cli help prints.\n"
        ".SH ENVIRONMENT\n"
        ".TP\n"
        ".B HOME\n"
        "The home folder, under which the preferences and the default data folder lie.\n"
        ".TP\n"
        ".B XDG_CONFIG_HOME\n"
        "When set, the folder of the preferences instead of ~/.config.\n"
        ".TP\n"
        ".B XDG_DOCUMENTS_DIR\n"
        "When set (through user\\-dirs.dirs), the documents folder that holds the default data folder "
        "Tallyfen.\n");
}

} // namespace

QString cliManualPage()
{
    QString page = titleHeader("tallyfen-cli");
    page += QStringLiteral(
        ".SH NAME\n"
        "tallyfen\\-cli \\- prepare the PAYG withholding payment summary annual report without the desktop\n"
        ".SH SYNOPSIS\n"
        ".B tallyfen\\-cli\n"
        ".I COMMAND\n"
        "[\\fIOPTIONS\\fR] \\fIARGUMENTS\\fR\n"
        ".br\n"
        ".B tallyfen\\-cli\n"
        "\\fICOMMAND\\fR \\fB\\-\\-help\\fR\n"
        ".br\n"
        ".B tallyfen\\-cli \\-\\-help\n"
        ".br\n"
        ".B tallyfen\\-cli \\-\\-version\n"
        ".SH DESCRIPTION\n"
        ".B tallyfen\\-cli\n"
        "does without a display what the desktop program\n"
        ".BR tallyfen (1)\n"
        "does: it makes and changes Reports (*.tlyf), keeps the Payer List and the default Supplier, "
        "imports and exports payees, checks them, writes the lodgement file EMPDUPE.A01 and its summary, "
        "and makes the PDF payment summaries. It reads the same per\\-user preferences as the desktop "
        "program.\n"
        ".PP\n"
        "Messages the desktop program would show in a box are printed to standard error, exactly as "
        "worded. Questions are answered No unless \\fB\\-\\-yes\\fR is given. A Report that could be read "
        "only in part is saved back only when the question about it is answered with \\fB\\-\\-yes\\fR.\n"
        ".SH COMMANDS\n"
        "Every command also takes \\fB\\-h\\fR, \\fB\\-\\-help\\fR, which shows its options.\n");
    for (const CliCommand &command : cliCommands()) {
        page += QStringLiteral(".TP\n\\fB%1\\fR").arg(roffName(QLatin1String(command.name)));
        if (*command.arguments)
            page += QStringLiteral(" \\fI%1\\fR").arg(roff(QLatin1String(command.arguments)));
        page += u'\n' + roff(QLatin1String(command.summary)) + u'\n';
        if (command.options.isEmpty())
            continue;
        page += QStringLiteral(".RS\n");
        for (const QCommandLineOption &option : command.options)
            page += QStringLiteral(".TP\n%1\n%2\n").arg(optionSynopsis(option), roff(option.description()));
        page += QStringLiteral(".RE\n");
    }
    page += QStringLiteral(".SH EXIT STATUS\n");
    for (const CliExitMeaning &exit : cliExitMeanings())
        page += QStringLiteral(".TP\n.B %1\n%2\n").arg(int(exit.code)).arg(roff(QLatin1String(exit.meaning)));
    page += filesAndEnvironment();
    page +=
        QStringLiteral(".SH EXAMPLES\n"
                       "A bureau goes from an empty home folder to a lodgement file:\n"
                       ".PP\n"
                       ".nf\n"
                       "tallyfen\\-cli payers add acme.json          # prints the key, e.g. 51824753556001\n"
                       "tallyfen\\-cli supplier set\\-default bureau.json\n"
                       "tallyfen\\-cli new acme.tlyf \\-\\-year 2024\n"
                       "tallyfen\\-cli set\\-payer acme.tlyf 51824753556001\n"
                       "tallyfen\\-cli set\\-supplier acme.tlyf \\-\\-default\n"
                       "tallyfen\\-cli import acme.tlyf \\-\\-type INB inb.txt\n"
                       "tallyfen\\-cli check acme.tlyf \\-\\-save\n"
                       "tallyfen\\-cli generate acme.tlyf \\-\\-summary summary.txt\n"
                       "tallyfen\\-cli payment\\-summaries acme.tlyf \\-\\-folder pdf\n"
                       ".fi\n"
                       ".SH SEE ALSO\n"
                       ".BR tallyfen (1);\n"
                       "the user guide: \\fBtallyfen\\-cli help\\fR lists its sections.\n");
    return page;
}

QString desktopManualPage()
{
    QString page = titleHeader("tallyfen");
    page += QStringLiteral(
        ".SH NAME\n"
        "tallyfen \\- prepare the PAYG withholding payment summary annual report\n"
        ".SH SYNOPSIS\n"
        ".B tallyfen\n"
        "[\\fIREPORT\\fR]\n"
        ".SH DESCRIPTION\n"
        ".B tallyfen\n"
        "prepares the year\\-end PAYG withholding payment summary annual report that an Australian "
        "employer, or the agent acting for one, lodges with the ATO. One Report holds one payer's "
        "financial year: the Payer (chosen from a shared Payer List), the Supplier who sends the data, "
        "the year ended 30 June, an optional file reference and the payees (INB, ETP and BUS payment "
        "summaries). From a Report whose payees are all checked it writes the lodgement file "
        "EMPDUPE.A01, its plain\\-text summary and PDF payment summaries.\n"
        ".PP\n"
        "The main window leads through seven numbered steps: 1. Payer, 2. Year, 3. Payees, 4. Supplier, "
        "5. Ref No., 6. Data Review and 7. Generate Files.\n"
        ".SH OPTIONS\n"
        ".TP\n"
        ".I REPORT\n"
        "A Report file (*.tlyf) to open at start\\-up; without it the program starts with a new, "
        "untitled Report.\n"
        ".PP\n"
        "The standard options of Qt programs, such as \\fB\\-platform\\fR, are also understood.\n"
        ".SH KEYS\n"
        ".TP\n"
        ".B F1\n"
        "Opens the user guide at the section of the screen in use.\n"
        ".TP\n"
        ".B Ctrl+N, Ctrl+O, Ctrl+S\n"
        "New, Open and Save a Report.\n");
    page += filesAndEnvironment();
    page += QStringLiteral(".SH SEE ALSO\n"
                           ".BR tallyfen\\-cli (1),\n"
                           "which does the same work without a display.\n");
    return page;
}

QString cliBashCompletion(const QStringList &guideTopics)
{
    QStringList commandNames;
    QString valueCases;
    QString commandCases;
    for (const CliCommand &command : cliCommands()) {
        const QString name = QLatin1String(command.name);
        commandNames.append(name);
        QStringList options{QStringLiteral("--help")};
        for (const QCommandLineOption &option : command.options) {
            for (const QString &optionName : option.names())
                options.append((optionName.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) +
                               optionName);
            const QString value = option.valueName();
            if (value.isEmpty())
                continue;
            QString reply;
            if (value.contains(u'|'))
                reply = QStringLiteral("mapfile -t COMPREPLY < <(compgen -W '%1' -- \"$cur\")")
                            .arg(value.split(u'|').join(u' '));
            else if (value == QLatin1String("DIR"))
                reply = QStringLiteral("mapfile -t COMPREPLY < <(compgen -d -- \"$cur\")");
            else if (value == QLatin1String("FILE") || value == QLatin1String("REPORT"))
                reply = QStringLiteral("mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")");
            else
                reply = QStringLiteral(":"); // a number, a date or a text: nothing to offer
            for (const QString &optionName : option.names())
                valueCases +=
                    QStringLiteral("    %1:%2%3) %4; return ;;\n")
                        .arg(name, QLatin1String(optionName.size() == 1 ? "-" : "--"), optionName, reply);
        }
        // The words a command takes first: the lower-case alternatives of its arguments ("list|export
        // FILE|..."), or the guide's topics for help.
        QStringList words;
        const QString arguments = QLatin1String(command.arguments);
        if (arguments == QLatin1String("[TOPIC]"))
            words = guideTopics;
        for (const QString &alternative : arguments.split(u'|')) {
            const QString first = alternative.section(u' ', 0, 0);
            if (!first.isEmpty() && first == first.toLower() && first.at(0).isLetter())
                words.append(first);
        }
        commandCases += QStringLiteral("    %1) options='%2' words='%3' ;;\n")
                            .arg(name, options.join(u' '), words.join(u' '));
    }
    return QStringLiteral(
               "# bash completion for tallyfen-cli                              -*- shell-script -*-\n"
               "# Made from the program's command table when it was built.\n"
               "_tallyfen_cli()\n"
               "{\n"
               "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
               "    local options= words=\n"
               "    COMPREPLY=()\n"
               "    if ((COMP_CWORD == 1)); then\n"
               "        mapfile -t COMPREPLY < <(compgen -W '%1 --help --version' -- \"$cur\")\n"
               "        return\n"
               "    fi\n"
               "    case ${COMP_WORDS[1]}:$prev in\n"
               "%2"
               "    esac\n"
               "    case ${COMP_WORDS[1]} in\n"
               "%3"
               "    *) return ;;\n"
               "    esac\n"
               "    if [[ $cur == -* ]]; then\n"
               "        mapfile -t COMPREPLY < <(compgen -W \"$options\" -- \"$cur\")\n"
               "    elif [[ -n $words ]] && ((COMP_CWORD == 2)); then\n"
               "        mapfile -t COMPREPLY < <(compgen -W \"$words\" -- \"$cur\")\n"
               "    else\n"
               "        mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")\n"
               "    fi\n"
               "}\n"
               "complete -o filenames -F _tallyfen_cli tallyfen-cli\n")
        .arg(commandNames.join(u' '), valueCases, commandCases);
}

} // namespace tallyfen
