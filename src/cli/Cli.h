#pragma once

#include "CliCommand.h"

#include <QList>
#include <QStringList>

class QTextStream;

namespace tallyfen {

// Every command, in the order of the usage text. The usage text, the manual page and the shell
// completion are all made from this one table.
const QList<CliCommand> &cliCommands();

// Runs one command line (without the program name) and returns its exit code. Standard output
// and standard error are passed in so that tests can run commands in-process.
int runCli(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace tallyfen
