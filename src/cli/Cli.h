#pragma once

#include "CliCommand.h"

#include <QStringList>

class QTextStream;

namespace tallyfen {

// Runs one command line (without the program name) and returns its exit code. Standard output
// and standard error are passed in so that tests can run commands in-process.
int runCli(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace tallyfen
