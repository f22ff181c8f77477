#pragma once

#include <QCommandLineOption>
#include <QList>

#include <functional>

class QCommandLineParser;
class QTextStream;

namespace tallyfen {

// What a command gets: the two output streams and its parsed command line.
struct CliContext
{
    QTextStream &out;
    QTextStream &err;
    QCommandLineParser &parser;
};

struct CliCommand
{
    const char *name;
    const char *arguments; // shown in the usage line
    const char *summary;
    QList<QCommandLineOption> options;
    int positionalCount; // -1 when the command checks its arguments itself
    std::function<int(CliContext &)> run;
};

// --yes: answer Yes to every question a command asks.
const QCommandLineOption &yesOption();

} // namespace tallyfen
