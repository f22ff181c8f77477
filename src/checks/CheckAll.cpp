#include "CheckAll.h"

#include "PayeeListSort.h"
#include "PayeeListText.h"
#include "PayeeRules.h"
#include "common/UserDialogs.h"
#include "model/Report.h"

#include <algorithm>

namespace tallyfen {

const QString noPayeesToCheckMessage = QStringLiteral("There are no Payees to Check.");

namespace {

bool knownType(const QString &type)
{
    return type == u"INB" || type == u"ETP" || type == u"BUS";
}

} // namespace

bool checkStoredPayee(Payee &record, int reportYear, bool empdupeFileOnly, Findings *found)
{
    const bool passed = tidyIfPassesCheckAll(record, reportYear, empdupeFileOnly, found);
    record.Checked = passed ? QStringLiteral("Yes") : QStringLiteral("Error");
    return passed;
}

namespace {

QString tally(const CheckAllResult &result)
{
    return QStringLiteral("Payees in error: %1. Payees with warnings only: %2.")
        .arg(result.ErrorCount)
        .arg(result.warningsOnlyCount);
}

} // namespace

CheckAllResult CheckAll(Report &report, UserDialogs &dialogs, PayeeListSort &sort)
{
    CheckAllResult result;
    if (report.Payees.isEmpty()) {
        dialogs.showMessage(noPayeesToCheckMessage);
        return result;
    }
    const bool empdupeFileOnly = report.EmpdupeFileOnly() != 0;
    Findings found;
    for (auto &[payeeID, record] : report.Payees) {
        if (!knownType(record.PayeeType)) {
            dialogs.showMessage(
                QStringLiteral("Invalid Payee Type - Please contact Ostrel about this error."));
        } else {
            ++result.checkedCount;
        }
        // A payee of an unknown type is marked too, so that an earlier "Yes" cannot let it be
        // left out of the lodgement file.
        if (!checkStoredPayee(record, report.ReportYearNumber, empdupeFileOnly, &found))
            ++result.ErrorCount;
        if (!found.isEmpty()) {
            const bool warningsOnly =
                std::none_of(found.cbegin(), found.cend(), [](const Finding &f) { return f.failsAlways(); });
            if (warningsOnly)
                ++result.warningsOnlyCount;
            result.findings.insert(payeeID, std::move(found));
            found = Findings();
        }
        result.modified = true;
    }
    if (result.checkedCount == 0)
        dialogs.showMessage(noPayeesToCheckMessage);
    else if (result.ErrorCount > 0)
        dialogs.showMessage(
            QStringLiteral("Completed - Errors were detected.\n\nPayee List has been sorted by the "
                           "Checked column to move all Payees that need to be Updated to the top of "
                           "the List for easy identification.\n\n") +
            tally(result));
    else if (result.warningsOnlyCount > 0)
        dialogs.showMessage(QStringLiteral("Completed - there were no errors.\n\n") + tally(result),
                            UserDialogs::Icon::Information);
    else
        dialogs.showMessage(QStringLiteral("Completed - there were no errors."),
                            UserDialogs::Icon::Information);
    // The list is refilled sorted by "Checked", and every fill recounts.
    sort.setSort(PayeeListSort::CheckedColumn, true);
    recountPayees(report);
    return result;
}

} // namespace tallyfen
