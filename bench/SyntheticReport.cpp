#include "SyntheticReport.h"

#include <QRandomGenerator>

#include <sys/resource.h>

namespace tallyfen {

static const char *const surnames[] = {"Nguyen", "Smith",    "O'Brien", "Papadopoulos", "Williams",
                                       "Chen",   "Kowalski", "Singh",   "MacDonald",    "Tran"};
static const char *const firstNames[] = {"Olivia",    "Jack", "Mei", "Aarav",
                                         "Charlotte", "Liam", "Zoe", "Noah"};
static const char *const suburbs[] = {"PARRAMATTA", "FITZROY", "FORTITUDE VALLEY", "GLENELG", "SUBIACO"};
static const char *const states[] = {"NSW", "VIC", "QLD", "SA", "WA"};

Report makeSyntheticReport(int payeeCount, quint32 seed)
{
    QRandomGenerator random(seed);
    auto pick = [&](const auto &list) {
        return QString::fromLatin1(list[random.bounded(int(std::size(list)))]);
    };
    Report report;
    report.Payer[PayerName] = QStringLiteral("SYNTHETIC HOLDINGS PTY LTD");
    report.Payer[PayerABN] = QStringLiteral("51824753556");
    report.Payer[PayerBranch] = QStringLiteral("001");
    report.PayerKey() = QStringLiteral("51824753556001");
    report.Supplier[SupplierName] = QStringLiteral("SYNTHETIC PAYROLL BUREAU");
    report.Supplier[SupplierABN] = QStringLiteral("51824753556");
    report.ReportYear = QStringLiteral("2024");
    report.PriorYear = QStringLiteral("2023");
    report.ReportYearNumber = 2024;

    for (int i = 1; i <= payeeCount; ++i) {
        Payee p;
        p.PayeeID = i;
        p.PayrollNo = QStringLiteral("E%1").arg(i, 6, 10, QLatin1Char('0'));
        p.DataSource = QStringLiteral("Manually Added");
        p.TFN = QStringLiteral("123456782");
        p.DobDay = QStringLiteral("%1").arg(1 + random.bounded(28), 2, 10, QLatin1Char('0'));
        p.DobMonth = QStringLiteral("%1").arg(1 + random.bounded(12), 2, 10, QLatin1Char('0'));
        p.DobYear = QString::number(1950 + random.bounded(50));
        p.Surname = pick(surnames).toUpper();
        p.FirstName = pick(firstNames).toUpper();
        p.AddressLine1 = QStringLiteral("%1 GEORGE STREET").arg(1 + random.bounded(400));
        p.Suburb = pick(suburbs);
        p.State = pick(states);
        p.Postcode = 2000 + random.bounded(4000);
        p.Country = QString();
        p.OriginalAmended = QStringLiteral("O");
        p.Checked = QStringLiteral("Yes");
        p.TaxWithheld = random.bounded(40000);
        switch (i % 3) {
        case 0:
            p.PayeeType = QStringLiteral("ETP");
            p.EtpPaymentType = QStringLiteral("R");
            p.PaymentDay = QStringLiteral("15");
            p.PaymentMonth = QStringLiteral("03");
            p.PaymentYear = QStringLiteral("2024");
            p.EtpTaxableComponent = random.bounded(200000);
            p.EtpTaxFreeComponent = random.bounded(20000);
            break;
        case 1:
            p.PayeeType = QStringLiteral("INB");
            p.IncomeType = QStringLiteral("Salary or Wages");
            p.Gross = 30000 + random.bounded(150000);
            p.Allowance1Name = QStringLiteral("TOOLS");
            p.Allowance1Amount = random.bounded(2000);
            p.TotalAllowances = p.Allowance1Amount;
            p.LumpSumAType = QStringLiteral(" ");
            p.FbtExempt = QStringLiteral("N");
            p.AccrualYearLabel1 = QStringLiteral("2023");
            p.AccrualYearLabel2 = QStringLiteral("2022");
            break;
        default:
            p.PayeeType = QStringLiteral("BUS");
            p.BusPaymentType = QStringLiteral("Voluntary Agreement");
            p.ABN = QStringLiteral("51824753556");
            p.Gross = 10000 + random.bounded(90000);
            break;
        }
        if (p.PayeeType != QLatin1String("ETP")) {
            p.StartDay = QStringLiteral("01");
            p.StartMonth = QStringLiteral("07");
            p.StartYear = QStringLiteral("2023");
            p.EndDay = QStringLiteral("30");
            p.EndMonth = QStringLiteral("06");
            p.EndYear = QStringLiteral("2024");
        }
        report.storePayee(p);
    }
    report.PayeeCount() = payeeCount;
    report.CheckedCount() = payeeCount;
    report.PayeeCountText() = QString::number(payeeCount);
    return report;
}

double peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

} // namespace tallyfen
