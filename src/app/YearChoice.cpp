#include "YearChoice.h"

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

} // namespace tallyfen
