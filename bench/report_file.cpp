// Times opening and saving a Report in process: bench_report_file FILE
#include "SyntheticReport.h"
#include "common/SilentDialogs.h"
#include "model/ReportFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

using namespace tallyfen;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QString path = QCoreApplication::arguments().value(1);
    SilentDialogs dialogs;
    Report report;
    QElapsedTimer timer;
    timer.start();
    if (ReportFile::read(path, report, dialogs) != ReportFile::ReadResult::Loaded)
        return 3;
    const qint64 openMs = timer.elapsed();

    QTemporaryDir dir(QFileInfo(path).absolutePath() + QStringLiteral("/save-XXXXXX"));
    QString error;
    timer.restart();
    if (!ReportFile::write(dir.filePath(QStringLiteral("saved.tlyf")), report, &error))
        return 3;
    const qint64 saveMs = timer.elapsed();
    out << "in process | " << report.Payees.count() << " payees | " << QFileInfo(path).size() / (1024 * 1024)
        << " MiB | open " << openMs << " ms | save " << saveMs << " ms | peak " << qRound(peakMemoryMiB())
        << " MiB\n";
    return 0;
}
