// Runs the command-line commands that read outside files (Report files, tab-delimited import
// files, EMPDUPE files and Payer List export files) in-process on arbitrary bytes: the first
// byte picks the command, the rest is the file. Nothing may crash or hang, whatever the file
// holds, and each run starts from an empty home folder.
#include "cli/Cli.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

QByteArray emptyReport;

int cli(const QStringList &arguments)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    return tallyfen::runCli(arguments, outStream, errStream);
}

void writeFile(const QString &path, QByteArrayView bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static std::unique_ptr<QCoreApplication> application(new QCoreApplication(*argc, *argv));
    // The Report that the imports add to, made once by the command line itself.
    const tallyfen::TestEnvironment environment;
    const QString report = environment.home() + QStringLiteral("/empty.tlyf");
    QFile file(report);
    if (cli({QStringLiteral("new"), report, QStringLiteral("--year"), QStringLiteral("2024")}) != 0 ||
        !file.open(QIODevice::ReadOnly))
        std::abort();
    emptyReport = file.readAll();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const tallyfen::TestEnvironment environment;
    const QString input = environment.home() + QStringLiteral("/input");
    const QString report = environment.home() + QStringLiteral("/report.tlyf");
    writeFile(input, QByteArrayView(data + 1, qsizetype(size - 1)));
    const QString yes = QStringLiteral("--yes");
    switch (data[0] % 8) {
    case 0:
        cli({QStringLiteral("show"), QStringLiteral("--json"), input});
        break;
    case 1:
        cli({QStringLiteral("check"), input});
        break;
    case 2:
        cli({QStringLiteral("save-as"), input, report});
        break;
    case 3:
    case 4:
    case 5: {
        static const char *const types[] = {"INB", "ETP", "BUS"};
        writeFile(report, emptyReport);
        cli({QStringLiteral("import"), QStringLiteral("--type"), QLatin1String(types[data[0] % 8 - 3]),
             report, input});
        break;
    }
    case 6:
        cli({QStringLiteral("load-empdupe"), input, QStringLiteral("--output"), report, yes});
        break;
    default:
        cli({QStringLiteral("payers"), QStringLiteral("import"), input, yes});
        break;
    }
    return 0;
}
