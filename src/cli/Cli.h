#pragma once

#include <QStringList>

class QTextStream;

namespace tallyfen {

// Exit codes of tallyfen-cli.
enum CliExit { ExitDone = 0, ExitProblems = 1, ExitUsage = 2, ExitRefused = 3 };

// Runs one command line (without the program name) and returns its exit code. Standard output
// and standard error are passed in so that tests can run commands in-process.
int runCli(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace tallyfen
