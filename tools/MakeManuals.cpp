// Writes the manual pages of tallyfen and tallyfen-cli and the bash completion of tallyfen-cli,
// all made from the command table, into a folder:
//   tallyfen-manuals OUTDIR GUIDEDIR
#include "app/Guide.h"
#include "cli/CliManual.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

using namespace tallyfen;

static bool write(const QString &path, const QString &text)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size())
        return true;
    std::fprintf(stderr, "tallyfen-manuals: cannot write %s\n", qPrintable(path));
    return false;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "Usage: tallyfen-manuals OUTDIR GUIDEDIR\n");
        return 2;
    }
    const QDir out(arguments.at(1));
    QDir().mkpath(out.path());
    QStringList topics;
    if (const std::optional<Guide> guide = Guide::load(arguments.at(2)))
        for (const Guide::Section &section : guide->sections())
            topics.append(section.id);
    const bool written = write(out.filePath(QStringLiteral("tallyfen-cli.1")), cliManualPage()) &&
                         write(out.filePath(QStringLiteral("tallyfen.1")), desktopManualPage()) &&
                         write(out.filePath(QStringLiteral("tallyfen-cli")), cliBashCompletion(topics));
    return written ? 0 : 1;
}
