#pragma once

#include "cli/Cli.h"

#include <QStringList>
#include <QTextStream>

namespace tallyfen {

// What one in-process run of tallyfen-cli returned and printed.
struct CliRun
{
    int code = 0;
    QString out;
    QString err;
};

// Runs one tallyfen-cli command line in this process, its two streams caught in texts.
inline CliRun cli(const QStringList &arguments)
{
    CliRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.code = runCli(arguments, out, err);
    out.flush();
    err.flush();
    return run;
}

} // namespace tallyfen
