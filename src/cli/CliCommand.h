#pragma once

#include <QCommandLineOption>
#include <QList>

#include <functional>

class QCommandLineParser;
class QTextStream;

namespace tallyfen {

// What a command returns: done; done with problems reported; bad usage; a file could not be read
// or written, or the input was refused.
enum CliExit { ExitDone = 0, ExitProblems = 1, ExitUsage = 2, ExitRefused = 3 };

// --yes: answer Yes to every question a command asks. Every command that asks takes this one
// option.
const QCommandLineOption &yesOption();

// What a command gets: the two output streams and its parsed command line.
struct CliContext
{
    QTextStream &out;
    QTextStream &err;
    QCommandLineParser &parser;

    // The positional argument at index, empty when there is none.
    QString argument(int index) const;
    qsizetype argumentCount() const;
    bool isSet(const QCommandLineOption &option) const;
    QString value(const QCommandLineOption &option) const;
    // True when --yes was given.
    bool yes() const;
};

// One command of tallyfen-cli. Each is declared by one function returning its CliCommand.
struct CliCommand
{
    const char *name;
    const char *arguments; // shown in the usage line
    const char *summary;
    QList<QCommandLineOption> options;
    int positionalCount; // -1 when the command checks its arguments itself
    std::function<int(CliContext &)> run;
};

} // namespace tallyfen
