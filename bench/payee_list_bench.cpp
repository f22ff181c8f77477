// Times the Payee List on a large synthetic Report through the real dialog, offscreen, and
// prints a table: opening, a sort by every column (the Problem column runs the rules on every
// payee), Check All with its refill and the Problem column it fills, the list of payees in error
// and back, F8 and Shift+F8, Un-Check All, Delete of ticked payees, scrolling, and the memory the
// list takes beyond the Report. FAILING payees (spread over the Report) lose their suburb, so
// that Check All finds them in error.
// Usage: payee_list_bench [PAYEES] [TICKED] [FAILING]

#include "SyntheticReport.h"
#include "app/PayeeListModel.h"
#include "app/Preferences.h"
#include "app/ReportDocument.h"
#include "checks/PayeeListSort.h"
#include "common/SilentDialogs.h"
#include "screens/PayeeListDialog.h"
#include "screens/PayeeListPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

#include <ctime>

using namespace tallyfen;

namespace {

// Answers Yes, as the user who asked for the Delete does.
class YesDialogs : public SilentDialogs
{
public:
    Answer askQuestion(const QString &, Buttons, Icon) override { return Answer::Yes; }
};

// Lets the dialog paint what changed, as the event loop would before the user sees it.
void paint(QWidget *widget)
{
    widget->repaint();
    QCoreApplication::processEvents();
}

// CPU time of this thread: on a shared machine it shows the work apart from the waiting.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Wall and CPU time since it was made or restarted.
struct Stopwatch
{
    QElapsedTimer wall;
    double cpuStart = 0;
    void restart()
    {
        wall.start();
        cpuStart = threadSeconds();
    }
    double cpu() const { return threadSeconds() - cpuStart; }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int payees = arguments.size() > 1 ? arguments.at(1).toInt() : 250000;
    const int ticked = arguments.size() > 2 ? arguments.at(2).toInt() : 10000;
    const int failing = arguments.size() > 3 ? arguments.at(3).toInt() : 40;

    Report report = makeSyntheticReport(payees);
    {
        const int every = std::max(1, payees / std::max(1, failing));
        int index = 0;
        for (auto &[payeeID, record] : report.Payees) {
            if (index++ % every == every / 2)
                record.Suburb.clear();
        }
    }
    const double reportMiB = peakMemoryMiB();
    QSettings settings;
    Preferences preferences(settings);
    ReportDocument document(report);
    PayeeListSort sort;
    YesDialogs dialogs;

    QTextStream out(stdout);
    out << "| operation (" << payees << " payees) | wall (s) | CPU (s) |\n|---|---|---|\n";
    Stopwatch timer;
    auto row = [&out, &timer](const QString &what, double seconds) {
        out << "| " << what << " | " << QString::number(seconds, 'f', 3) << " | "
            << QString::number(timer.cpu(), 'f', 3) << " |\n";
        out.flush();
    };

    timer.restart();
    PayeeListDialog list(document, preferences, sort, dialogs);
    list.show();
    paint(&list);
    row(QStringLiteral("open the Payee List"), timer.wall.nsecsElapsed() / 1e9);

    static const char *const headings[] = {"Payee ID",   "Emp No",  "Type",    "Surname",
                                           "Given Name", "TFN/ABN", "Checked", "Problem"};
    for (int column : {1, 2, 3, 4, 5, 6, 7, 0}) {
        timer.restart();
        list.panel()->model().clickHeading(column, &dialogs);
        paint(&list);
        row(QStringLiteral("sort by \"%1\"").arg(QLatin1String(headings[column])),
            timer.wall.nsecsElapsed() / 1e9);
    }
    timer.restart();
    list.panel()->model().clickHeading(0, &dialogs);
    paint(&list);
    row(QStringLiteral("sort by \"Payee ID\", descending"), timer.wall.nsecsElapsed() / 1e9);

    timer.restart();
    list.checkAllButton->click();
    paint(&list);
    row(QStringLiteral("Check All with its refill, the Problem column filled"),
        timer.wall.nsecsElapsed() / 1e9);

    timer.restart();
    list.panel()->model().clickHeading(PayeeListModel::ProblemColumn, &dialogs);
    paint(&list);
    row(QStringLiteral("sort by \"Problem\" after Check All"), timer.wall.nsecsElapsed() / 1e9);

    timer.restart();
    list.panel()->errorsOnlyBox()->click();
    paint(&list);
    row(QStringLiteral("show only payees with errors (%1 listed)").arg(list.panel()->model().rowCount()),
        timer.wall.nsecsElapsed() / 1e9);
    timer.restart();
    list.panel()->errorsOnlyBox()->click();
    paint(&list);
    row(QStringLiteral("back to every payee"), timer.wall.nsecsElapsed() / 1e9);

    // The longest walk: from the last row round to the payee in error nearest the end.
    list.panel()->table()->selectRow(list.panel()->model().rowCount() - 1);
    timer.restart();
    list.panel()->goToError(false);
    paint(&list);
    row(QStringLiteral("Shift+F8 from the last row"), timer.wall.nsecsElapsed() / 1e9);
    timer.restart();
    list.panel()->goToError(true);
    paint(&list);
    row(QStringLiteral("F8 to the next payee in error"), timer.wall.nsecsElapsed() / 1e9);

    timer.restart();
    list.unCheckAllButton->click();
    paint(&list);
    row(QStringLiteral("Un-Check All"), timer.wall.nsecsElapsed() / 1e9);

    timer.restart();
    list.panel()->goToError(true);
    paint(&list);
    row(QStringLiteral("F8 with no payee in error (a walk of the whole list)"),
        timer.wall.nsecsElapsed() / 1e9);

    // Ticks spread over the whole list, as a user ticking by a filter would leave them.
    const int step = std::max(1, payees / std::max(1, ticked));
    for (int tick = 0; tick < ticked && tick * step < payees; ++tick)
        list.panel()->model().setTicked(tick * step, true);
    timer.restart();
    list.deleteButton->click();
    paint(&list);
    row(QStringLiteral("Delete %1 ticked payees").arg(ticked), timer.wall.nsecsElapsed() / 1e9);

    QScrollBar *scroll = list.panel()->table()->verticalScrollBar();
    double slowest = 0;
    timer.restart();
    for (int page = 0; page < 200; ++page) {
        QElapsedTimer jump;
        jump.start();
        scroll->setValue(int(qint64(scroll->maximum()) * page / 199));
        paint(list.panel()->table()->viewport());
        slowest = std::max(slowest, jump.nsecsElapsed() / 1e9);
    }
    row(QStringLiteral("slowest of 200 scroll jumps across the list (CPU: all 200)"), slowest);

    out << "\nPeak memory: " << QString::number(reportMiB, 'f', 0) << " MiB with the Report alone, "
        << QString::number(peakMemoryMiB(), 'f', 0) << " MiB after the list's work ("
        << QString::number(peakMemoryMiB() - reportMiB, 'f', 0) << " MiB beyond the Report).\n";
    return 0;
}
