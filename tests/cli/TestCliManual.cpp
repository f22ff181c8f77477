#include "cli/Cli.h"
#include "cli/CliManual.h"
#include "support/CliRun.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace tallyfen;

namespace {

// The text a reader of the manual page sees: no requests, no font changes, plain hyphens, and
// blanks folded as the help text's wrapped lines are.
QString readable(const QString &roff)
{
    QStringList lines;
    for (const QString &line : roff.split(u'\n'))
        lines.append(line.startsWith(u'.') ? line.section(u' ', 1) : line);
    QString text = lines.join(u' ');
    text.remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]")));
    text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    text.replace(QStringLiteral("\\&"), QString());
    text.replace(QStringLiteral("\\e"), QStringLiteral("\\"));
    return text.simplified();
}

// The commands of the usage text: "  name arguments" lines, each followed by its summary.
QList<QPair<QString, QString>> usageCommands()
{
    QList<QPair<QString, QString>> commands;
    const QStringList lines = cli({QStringLiteral("--help")}).out.split(u'\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (lines.at(i).startsWith(QLatin1String("  ")) && !lines.at(i).startsWith(QLatin1String("   ")))
            commands.append({lines.at(i).trimmed(), lines.at(i + 1).trimmed()});
    return commands;
}

// The options of COMMAND --help as Qt lays them out: names on the left, the description on the
// right and wrapped onto lines of its own.
QList<QPair<QString, QString>> helpOptions(const QString &command)
{
    QList<QPair<QString, QString>> options;
    const QStringList lines = cli({command, QStringLiteral("--help")}).out.split(u'\n');
    bool inOptions = false;
    for (const QString &line : lines) {
        if (line == QLatin1String("Options:")) {
            inOptions = true;
            continue;
        }
        if (!line.startsWith(u' '))
            inOptions = false; // the arguments follow
        if (!inOptions || line.trimmed().isEmpty())
            continue;
        if (line.startsWith(QLatin1String("  -"))) {
            // Names too long for their column stand alone, the description on the lines below.
            const qsizetype gap = line.indexOf(QLatin1String("  "), 2);
            if (gap < 0)
                options.append({line.trimmed(), QString()});
            else
                options.append({line.mid(2, gap - 2).trimmed(), line.mid(gap).trimmed()});
        } else if (!options.isEmpty()) {
            options.last().second += u' ' + line.trimmed();
        }
    }
    return options;
}

QStringList complete(const QString &script, const QString &folder, const QStringList &words)
{
    QStringList quoted;
    for (const QString &word : words)
        quoted.append(u'\'' + word + u'\'');
    QProcess bash;
    bash.setWorkingDirectory(folder);
    bash.start(QStringLiteral("bash"),
               {QStringLiteral("-c"), QStringLiteral("source '%1'; COMP_WORDS=(tallyfen-cli %2); "
                                                     "COMP_CWORD=%3; _tallyfen_cli; "
                                                     "printf '%s\\n' \"${COMPREPLY[@]}\"")
                                          .arg(script, quoted.join(u' '))
                                          .arg(words.size())});
    if (!bash.waitForFinished(10000) || bash.exitCode() != 0)
        return {QStringLiteral("bash failed: ") + QString::fromUtf8(bash.readAllStandardError())};
    QStringList reply = QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    reply.sort();
    return reply;
}

} // namespace

class TestCliManual : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void manualPageListsTheCommandsOfTheUsageText()
    {
        const QString page = cliManualPage();
        const QString text = readable(page);
        const auto commands = usageCommands();
        QVERIFY(commands.size() > 1);
        for (const auto &[line, summary] : commands) {
            QVERIFY2(text.contains(line + u' ' + summary), qPrintable(line));
        }
        // No command of the page that the usage text lacks.
        const QRegularExpression entry(QStringLiteral("^\\.TP\\n\\\\fB([^\\\\]+(?:\\\\-[^\\\\]+)*)\\\\fR"),
                                       QRegularExpression::MultilineOption);
        qsizetype onPage = 0;
        for (const QRegularExpressionMatch &match : entry.globalMatch(page)) {
            const QString name = match.captured(1).replace(QStringLiteral("\\-"), QStringLiteral("-"));
            if (name.startsWith(u'-'))
                continue; // an option of the command above
            ++onPage;
            QVERIFY2(
                std::any_of(commands.begin(), commands.end(),
                            [&](const auto &command) { return command.first.section(u' ', 0, 0) == name; }),
                qPrintable(name));
        }
        QCOMPARE(onPage, commands.size());
    }

    void manualPageGivesEveryOptionAsCommandHelpDoes()
    {
        const QString text = readable(cliManualPage());
        for (const auto &[line, summary] : usageCommands()) {
            const QString command = line.section(u' ', 0, 0);
            const qsizetype from = text.indexOf(line + u' ' + summary);
            QVERIFY(from >= 0);
            for (const auto &[names, description] : helpOptions(command)) {
                if (names == QLatin1String("-h, --help"))
                    continue; // said once for every command
                // "--type <INB|ETP|BUS>" in the help is "--type INB|ETP|BUS" on the page.
                QString synopsis = names;
                synopsis.remove(u'<').remove(u'>');
                const QString expected = (synopsis + u' ' + description).simplified();
                QVERIFY2(text.indexOf(expected, from) > from,
                         qPrintable(command + QStringLiteral(": ") + expected));
            }
        }
        QVERIFY(text.contains(QStringLiteral("-h, --help, which shows its options")));
    }

    void manualPagesNameExitCodesFilesAndEachOther()
    {
        const QString usage = cli({QStringLiteral("--help")}).out;
        const QString codes = usage.section(QStringLiteral("Exit codes: "), 1).trimmed().chopped(1);
        const QString text = readable(cliManualPage());
        for (const QString &code : codes.split(QStringLiteral(", ")))
            QVERIFY2(text.contains(QStringLiteral("EXIT STATUS")) &&
                         text.contains(code.section(u' ', 0, 0) + u' ' + code.section(u' ', 1)),
                     qPrintable(code));
        for (const char *part : {"NAME tallyfen-cli -", "SYNOPSIS", "FILES", "LivePayerList.mpl",
                                 "ENVIRONMENT", "SEE ALSO tallyfen (1)"})
            QVERIFY2(text.contains(QLatin1String(part)), part);
        QVERIFY(cliManualPage().startsWith(QStringLiteral(".TH TALLYFEN-CLI 1 ")));

        const QString desktop = readable(desktopManualPage());
        QVERIFY(desktopManualPage().startsWith(QStringLiteral(".TH TALLYFEN 1 ")));
        for (const char *part : {"NAME tallyfen -", "SYNOPSIS tallyfen [REPORT]", "F1", "FILES",
                                 "ENVIRONMENT", "SEE ALSO tallyfen-cli (1)"})
            QVERIFY2(desktop.contains(QLatin1String(part)), part);
    }

    void bashCompletesFromTheCommandTable_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("expected");
        QStringList commands{QStringLiteral("--help"), QStringLiteral("--version")};
        for (const auto &command : usageCommands())
            commands.append(command.first.section(u' ', 0, 0));
        commands.sort();
        QTest::newRow("commands") << QStringList{""} << commands;
        QTest::newRow("a command") << QStringList{"gen"} << QStringList{"generate"};
        QTest::newRow("an option") << QStringList{"export", "--t"} << QStringList{"--type"};
        QTest::newRow("options of the command only")
            << QStringList{"check", "--"} << QStringList{"--explain", "--help", "--json", "--save", "--yes"};
        QTest::newRow("payee types") << QStringList{"import", "r.tlyf", "--type", ""}
                                     << QStringList{"BUS", "ETP", "INB"};
        QTest::newRow("sub-commands")
            << QStringList{"payers", ""} << QStringList{"add", "edit", "export", "import", "list", "remove"};
        QTest::newRow("a folder") << QStringList{"payment-summaries", "r.tlyf", "--folder", ""}
                                  << QStringList{"pdf"};
        QTest::newRow("files") << QStringList{"show", "r"} << QStringList{"r.tlyf"};
        QTest::newRow("no guess at a year") << QStringList{"new", "r.tlyf", "--year", ""} << QStringList{};
        QTest::newRow("guide topics") << QStringList{"help", "import-c"} << QStringList{"import-columns"};
    }

    void bashCompletesFromTheCommandTable()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, expected);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("pdf")));
        QFile report(folder.filePath(QStringLiteral("r.tlyf")));
        QVERIFY(report.open(QIODevice::WriteOnly));
        report.close();
        QFile script(folder.filePath(QStringLiteral("completion.bash")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(
            cliBashCompletion({QStringLiteral("import-columns"), QStringLiteral("keyboard-use")}).toUtf8());
        script.close();
        QCOMPARE(complete(script.fileName(), folder.path(), words), expected);
    }

    void helpPrintsASectionOfTheGuide()
    {
        const CliRun listed = cli({QStringLiteral("help")});
        QCOMPARE(listed.code, 0);
        QVERIFY(listed.out.contains(QStringLiteral("import-columns  Import columns")));

        const CliRun columns = cli({QStringLiteral("help"), QStringLiteral("import-columns")});
        QCOMPARE(columns.code, 0);
        QVERIFY(columns.out.startsWith(QStringLiteral("## Import columns\n")));
        for (const char *column : {"Lump Sum A Type", "Taxable Component", "TFN/ABN"})
            QVERIFY2(columns.out.contains(QLatin1String(column)), column);
        QVERIFY(!columns.out.contains(QStringLiteral("## Example files")));

        const CliRun screen = cli({QStringLiteral("help"), QStringLiteral("the-main-window")});
        QCOMPARE(screen.code, 0);
        QVERIFY(!screen.out.contains(QStringLiteral("images/")));

        const CliRun unknown = cli({QStringLiteral("help"), QStringLiteral("no-such-topic")});
        QCOMPARE(unknown.code, int(ExitUsage));
        QVERIFY(unknown.err.contains(QStringLiteral("The guide has no section no-such-topic.")));
        QCOMPARE(cli({QStringLiteral("help"), QStringLiteral("a"), QStringLiteral("b")}).code,
                 int(ExitUsage));
    }
};

TALLYFEN_TEST_MAIN(TestCliManual)

#include "TestCliManual.moc"
