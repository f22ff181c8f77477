#include "YearChoice.h"

#include "checks/PayeeListText.h"
#include "model/Report.h"
#include "model/ReportFile.h"

namespace tallyfen {

static constexpr int firstYear = 2012;
static constexpr int lastYear = 2027;

QStringList reportYearChoices()
{
    QStringList years;
    for (int year = firstYear; year <= lastYear; ++year)
        years.append(QString::number(year));
    return years;
}

bool applyReportYear(Report &report, const QString &year, UserDialogs &dialogs)
{
    if (!reportYearChoices().contains(year))
        return false;
    const int number = year.toInt();
    report.ReportYear = year;
    report.ReportYearNumber = number;
    report.PriorYear = QString::number(number - 1);
    report.Inb2012Only() = number == firstYear ? 1 : 0;
    if (number == firstYear)
        dialogs.showMessage(ReportFile::yearNote(), UserDialogs::Icon::Information);
    return true;
}

YearChoiceStart yearChoiceStart(const Report &report)
{
    if (!report.ReportYear.isEmpty())
        return {report.ReportYear, false};
    if (report.YearChoiceValue() != 0)
        return {QString::number(report.YearChoiceValue()), true};
    return {QString(), true};
}

bool payerChosenForYear(const Report &report, UserDialogs &dialogs)
{
    if (!report.Payer[PayerName].isEmpty())
        return true;
    dialogs.showMessage(QStringLiteral("Please select a Payer first."));
    return false;
}

bool chooseReportYear(Report &report, const QString &year, UserDialogs &dialogs)
{
    if (year.isEmpty()) {
        dialogs.showMessage(QStringLiteral("You must select a year from the drop down list."));
        return false;
    }
    if (!applyReportYear(report, year, dialogs))
        return false;
    report.YearChoiceValue() = 0;
    return true;
}

void beginYearChange(Report &report)
{
    report.YearChoiceValue() = report.ReportYearNumber;
    report.ReportYear.clear();
}

bool yearChangeUnderway(const Report &report)
{
    return report.YearChoiceValue() != 0;
}

static void uncheckAll(Report &report)
{
    for (auto &[id, payee] : report.Payees)
        payee.Checked = QStringLiteral("No");
    report.CheckedCount() = 0;
}

void finishYearChange(Report &report)
{
    uncheckAll(report);
    for (auto &[id, payee] : report.Payees) {
        if (payee.PayeeType == QLatin1String("INB") || payee.PayeeType == QLatin1String("BUS")) {
            payee.StartDay = QStringLiteral("01");
            payee.StartMonth = QStringLiteral("07");
            payee.StartYear = report.PriorYear;
            payee.EndDay = QStringLiteral("30");
            payee.EndMonth = QStringLiteral("06");
            payee.EndYear = report.ReportYear;
        }
    }
    recountPayees(report);
}

void cancelYearChange(Report &report)
{
    uncheckAll(report);
    recountPayees(report);
}

bool requireReportYear(const Report &report, UserDialogs &dialogs)
{
    if (!report.ReportYear.isEmpty())
        return true;
    dialogs.showMessage(QStringLiteral("You must set a Year for this file before proceeding."));
    return false;
}

} // namespace tallyfen
