// Writes a synthetic Report: bench_make_report PAYEES FILE
#include "SyntheticReport.h"
#include "model/ReportFile.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace tallyfen;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "Usage: bench_make_report PAYEES FILE\n";
        return 2;
    }
    QString error;
    if (!ReportFile::write(args.at(2), makeSyntheticReport(args.at(1).toInt()), &error)) {
        err << error << '\n';
        return 3;
    }
    return 0;
}
