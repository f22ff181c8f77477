// Times Check All over a large synthetic Report and prints a table.
// Usage: checkall_bench [PAYEES] [RUNS]

#include "checks/CheckAll.h"
#include "checks/PayeeListSort.h"
#include "common/SilentDialogs.h"
#include "model/Report.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <ctime>

using namespace tallyfen;

namespace {

// CPU time of this thread: on a shared machine it shows the work apart from the waiting.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

const int year = 2022;

// A payee of each type in turn, as an import leaves them: mostly good, some with untidy
// texts, a few that fail.
Payee makePayee(int id, QRandomGenerator &random)
{
    static const QString surnames[] = {"Smith", "  Nguyen ", "O'Brien", "van  der Berg", "Li"};
    static const QString given[] = {"Jane", "Tom", " Ann  Marie ", "Raj", "X"};
    Payee p;
    p.PayeeID = id;
    p.DataSource = QStringLiteral("Tab Delimited Import");
    p.PayrollNo = QString::number(id);
    p.TFN = random.bounded(10) == 0 ? QStringLiteral("123 456 782") : QStringLiteral("123456782");
    p.DobDay = QStringLiteral("15");
    p.DobMonth = QStringLiteral("06");
    p.DobYear = QString::number(1950 + random.bounded(50));
    p.Surname = surnames[random.bounded(5)];
    p.FirstName = given[random.bounded(5)];
    p.AddressLine1 = QStringLiteral("12 Long Street");
    p.Suburb = QStringLiteral("Parramatta");
    p.State = QStringLiteral("NSW");
    p.Postcode = 2150;
    p.OriginalAmended = QStringLiteral("O");
    switch (id % 3) {
    case 0:
        p.PayeeType = QStringLiteral("INB");
        p.IncomeType = QStringLiteral("Salary or Wages");
        p.Gross = 30000 + random.bounded(90000);
        p.TaxWithheld = p.Gross / 4;
        p.Allowance1Name = QStringLiteral("Car");
        p.Allowance1Amount = 500;
        p.TotalAllowances = 500;
        p.LumpSumAType = QStringLiteral(" ");
        p.FbtExempt = QStringLiteral(" ");
        break;
    case 1:
        p.PayeeType = QStringLiteral("ETP");
        p.EtpPaymentType = QStringLiteral("R");
        p.PaymentDay = QStringLiteral("15");
        p.PaymentMonth = QStringLiteral("01");
        p.PaymentYear = QString::number(year);
        p.EtpTaxableComponent = 10000;
        p.TaxWithheld = 3000;
        break;
    default:
        p.PayeeType = QStringLiteral("BUS");
        p.BusPaymentType = QStringLiteral("Labour Hire");
        p.Gross = 20000;
        p.TaxWithheld = 4000;
        break;
    }
    if (p.PayeeType != u"ETP") {
        p.StartDay = QStringLiteral("01");
        p.StartMonth = QStringLiteral("07");
        p.StartYear = QString::number(year - 1);
        p.EndDay = QStringLiteral("30");
        p.EndMonth = QStringLiteral("06");
        p.EndYear = QString::number(year);
    }
    return p;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int payees = arguments.size() > 1 ? arguments.at(1).toInt() : 250000;
    const int runs = arguments.size() > 2 ? arguments.at(2).toInt() : 5;

    QRandomGenerator random(2022);
    Report original;
    original.ReportYearNumber = year;
    for (int id = 1; id <= payees; ++id)
        original.Payees.store(makePayee(id, random));

    QList<double> times;
    QList<double> cpuTimes;
    CheckAllResult result;
    for (int run = 0; run < runs; ++run) {
        Report report = original;
        SilentDialogs dialogs;
        PayeeListSort sort;
        QElapsedTimer timer;
        const double cpuStart = threadSeconds();
        timer.start();
        result = CheckAll(report, dialogs, sort);
        times.append(timer.nsecsElapsed() / 1e9);
        cpuTimes.append(threadSeconds() - cpuStart);
    }
    std::sort(times.begin(), times.end());
    std::sort(cpuTimes.begin(), cpuTimes.end());

    QTextStream out(stdout);
    auto seconds = [](double value) { return QString::number(value, 'f', 3); };
    out << "| operation | payees | runs | best wall (s) | median wall (s) | worst wall (s) | median CPU (s) "
           "| errors |\n"
        << "|---|---|---|---|---|---|---|---|\n"
        << "| CheckAll | " << payees << " | " << runs << " | " << seconds(times.first()) << " | "
        << seconds(times.at(times.size() / 2)) << " | " << seconds(times.last()) << " | "
        << seconds(cpuTimes.at(cpuTimes.size() / 2)) << " | " << result.ErrorCount << " |\n";
    return 0;
}
