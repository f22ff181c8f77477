#pragma once

#include "CliCommand.h"

#include <QStringList>

class QTextStream;

namespace tallyfen {

// What each exit code means, in the words of the usage text and the manual page.
struct CliExitMeaning
{
    CliExit code;
    const char *meaning;
};
const QList<CliExitMeaning> &cliExitMeanings();

// Every command, in the order of the usage text. The usage text, the manual page and the shell
// completion are all made from this one table.
const QList<CliCommand> &cliCommands();

// Runs one command line (without the program name) and returns its exit code. Standard output
// and standard error are passed in so that tests can run commands in-process.
int runCli(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace tallyfen
