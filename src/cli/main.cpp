#include "Cli.h"
#include "app/ApplicationIdentity.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    tallyfen::setApplicationIdentity();
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const int code = tallyfen::runCli(arguments, out, err);
    out.flush();
    err.flush();
    return code;
}
