#include "PayeeListModel.h"

#include "checks/PayeeListSort.h"
#include "checks/PayeeListText.h"
#include "checks/PayeeRules.h"
#include "checks/RuleMessages.h"
#include "model/Report.h"

#include <algorithm>

namespace tallyfen {

PayeeListModel::PayeeListModel(Report &report, PayeeListSort &sort, Headings headings, QObject *parent)
    : QAbstractTableModel(parent), report(report), sort(sort), headings(headings)
{
}

int PayeeListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(payeeIDs.size());
}

int PayeeListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ProblemColumn + 1;
}

QVariant PayeeListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (role == Qt::CheckStateRole && index.column() == 0)
        return isTicked(index.row()) ? Qt::Checked : Qt::Unchecked;
    const bool problem = index.column() == ProblemColumn;
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole &&
        !(problem && (role == Qt::ToolTipRole || role == SeverityRole)))
        return QVariant();
    // A payee screen opened from the list may renumber or remove a payee before the refill.
    const Payee *record = report.Payees.find(payeeIDAt(index.row()));
    if (!record)
        return QString();
    if (role == Qt::ToolTipRole)
        return problemsToolTip(*record);
    if (role == SeverityRole) {
        const Findings &findings = findingsOf(*record);
        if (findings.isEmpty())
            return QVariant();
        const bool error = std::any_of(findings.cbegin(), findings.cend(),
                                       [](const Finding &finding) { return finding.failsAlways(); });
        return error ? QStringLiteral("error") : QStringLiteral("warning");
    }
    return cellText(*record, index.column());
}

bool PayeeListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || index.column() != 0)
        return false;
    setTicked(index.row(), value.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

Qt::ItemFlags PayeeListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == 0)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant PayeeListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList payeeListHeadings = {"Payee ID",   "Emp No",  "Type",   "Surname",
                                                  "Given Name", "TFN/ABN", "Checked"};
    if (section == 4 && headings == Headings::DataReview)
        return QStringLiteral("Given");
    if (section == ProblemColumn)
        return QStringLiteral("Problem");
    return payeeListHeadings.value(section);
}

void PayeeListModel::refill(UserDialogs *dialogs)
{
    beginResetModel();
    found.clear();
    problems.clear();
    foundAll = false;
    fillRows(dialogs);
}

void PayeeListModel::refillKeepingFindings(UserDialogs *dialogs)
{
    beginResetModel();
    fillRows(dialogs);
}

void PayeeListModel::refillAfterCheckAll(UserDialogs *dialogs, QHash<qint32, Findings> checkAllFound)
{
    beginResetModel();
    found = std::move(checkAllFound);
    problems.clear();
    foundAll = true;
    fillRows(dialogs);
}

void PayeeListModel::setErrorsOnly(bool errorsOnly, UserDialogs *dialogs)
{
    if (errorsOnly == onlyErrors)
        return;
    onlyErrors = errorsOnly;
    beginResetModel();
    if (!onlyErrors && !allRows.empty()) {
        payeeIDs.swap(allRows);
        allRows.clear();
        ticks.assign(payeeIDs.size(), 0);
        ticked = 0;
        endResetModel();
        Q_EMIT tickedCountChanged(ticked);
        return;
    }
    if (onlyErrors) {
        // Picked from the rows as they stand, in their order: the payees in error are found in
        // one walk of the Report rather than a lookup per row.
        std::vector<qint32> inError;
        for (const auto &[payeeID, record] : report.Payees) {
            if (record.Checked == u"Error")
                inError.push_back(payeeID);
        }
        allRows = payeeIDs;
        std::vector<qint32> shown;
        shown.reserve(inError.size());
        for (qint32 payeeID : allRows) {
            if (std::binary_search(inError.begin(), inError.end(), payeeID))
                shown.push_back(payeeID);
        }
        payeeIDs.swap(shown);
        ticks.assign(payeeIDs.size(), 0);
        ticked = 0;
        endResetModel();
        Q_EMIT tickedCountChanged(ticked);
        return;
    }
    fillRows(dialogs);
}

int PayeeListModel::errorRowFrom(int from, bool forward) const
{
    const int rows = rowCount();
    for (int step = 1; step <= rows; ++step) {
        // From -1 the first step lands on the first row going forward; going back, on the last.
        const int row = forward ? (from + step) % rows : ((from < 0 ? 0 : from) - step + rows) % rows;
        const Payee *record = report.Payees.find(payeeIDAt(row));
        if (record && record->Checked == u"Error")
            return row;
    }
    return -1;
}

// Ends the reset that its caller began.
void PayeeListModel::fillRows(UserDialogs *dialogs)
{
    allRows.clear();
    payeeIDs.clear();
    payeeIDs.reserve(std::size_t(onlyErrors ? 0 : report.Payees.count()));
    for (const auto &[payeeID, record] : report.Payees) {
        if (!onlyErrors || record.Checked == u"Error")
            payeeIDs.push_back(payeeID);
    }
    ticks.assign(payeeIDs.size(), 0);
    ticked = 0;
    sortRows(dialogs);
    // Counted before the reset ends, so that whoever shows the counts on a reset sees them.
    recountPayees(report);
    endResetModel();
    Q_EMIT tickedCountChanged(ticked);
}

void PayeeListModel::clickHeading(int column, UserDialogs *dialogs)
{
    sort.clickHeading(column);
    beginResetModel();
    allRows.clear();
    sortRows(dialogs);
    endResetModel();
}

void PayeeListModel::sortRows(UserDialogs *dialogs)
{
    // The cells are read in one walk of the Report in Payee ID order: a lookup per row in list
    // order jumps all over a large Report's memory. A row whose payee is gone gets no text.
    std::vector<std::pair<qint32, int>> rowsByID;
    rowsByID.reserve(payeeIDs.size());
    for (std::size_t row = 0; row < payeeIDs.size(); ++row)
        rowsByID.emplace_back(payeeIDs[row], int(row));
    std::sort(rowsByID.begin(), rowsByID.end());
    QList<QString> cells(qsizetype(payeeIDs.size()));
    auto payee = report.Payees.begin();
    for (const auto &[payeeID, row] : rowsByID) {
        while (payee != report.Payees.end() && payee->first < payeeID)
            ++payee;
        if (payee != report.Payees.end() && payee->first == payeeID)
            cells[row] = cellText(payee->second, sort.column());
    }
    const std::vector<int> order = sort.sortedOrder(cells, dialogs);
    std::vector<qint32> sortedIDs;
    std::vector<char> sortedTicks;
    sortedIDs.reserve(order.size());
    sortedTicks.reserve(order.size());
    for (int index : order) {
        sortedIDs.push_back(payeeIDs[std::size_t(index)]);
        sortedTicks.push_back(ticks[std::size_t(index)]);
    }
    payeeIDs.swap(sortedIDs);
    ticks.swap(sortedTicks);
}

void PayeeListModel::setTicked(int row, bool tick)
{
    char &slot = ticks.at(std::size_t(row));
    if ((slot != 0) == tick)
        return;
    slot = tick ? 1 : 0;
    ticked += tick ? 1 : -1;
    const QModelIndex cell = index(row, 0);
    Q_EMIT dataChanged(cell, cell, {Qt::CheckStateRole});
    Q_EMIT tickedCountChanged(ticked);
}

void PayeeListModel::setAllTicked(bool tick)
{
    std::fill(ticks.begin(), ticks.end(), tick ? 1 : 0);
    ticked = tick ? int(ticks.size()) : 0;
    if (!ticks.empty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
    Q_EMIT tickedCountChanged(ticked);
}

QList<qint32> PayeeListModel::tickedPayeeIDs() const
{
    QList<qint32> found;
    found.reserve(ticked);
    for (std::size_t row = 0; row < ticks.size(); ++row) {
        if (ticks[row])
            found.append(payeeIDs[row]);
    }
    return found;
}

QString PayeeListModel::cellText(const Payee &record, int column) const
{
    return column == ProblemColumn ? problemText(record) : payeeListCell(record, column);
}

const Findings &PayeeListModel::findingsOf(const Payee &record) const
{
    static const Findings none;
    if (const auto known = found.constFind(record.PayeeID); known != found.cend())
        return known.value();
    if (foundAll)
        return none;
    return *found.insert(record.PayeeID,
                         checkAllFindings(record, report.ReportYearNumber, report.EmpdupeFileOnly() != 0));
}

const Findings &PayeeListModel::findingsAt(int row) const
{
    static const Findings none;
    const Payee *record = report.Payees.find(payeeIDAt(row));
    return record ? findingsOf(*record) : none;
}

QString PayeeListModel::problemText(const Payee &record) const
{
    const Findings &findings = findingsOf(record);
    if (findings.isEmpty())
        return QString();
    if (const auto made = problems.constFind(record.PayeeID); made != problems.cend())
        return made.value();
    const auto error = std::find_if(findings.cbegin(), findings.cend(),
                                    [](const Finding &finding) { return finding.failsAlways(); });
    const Finding &first = error != findings.cend() ? *error : findings.first();
    QString text = explainPayeeFinding(first, record.PayeeType, report.ReportYearNumber);
    if (findings.size() > 1)
        text += QStringLiteral(" (+%1 more)").arg(findings.size() - 1);
    problems.insert(record.PayeeID, text);
    return text;
}

QString PayeeListModel::problemsToolTip(const Payee &record) const
{
    QStringList lines;
    for (const Finding &finding : findingsOf(record)) {
        lines.append((finding.failsAlways() ? QStringLiteral("Error - ") : QStringLiteral("Warning - ")) +
                     explainPayeeFinding(finding, record.PayeeType, report.ReportYearNumber));
    }
    return lines.join(u'\n');
}

QList<QStringList> PayeeListModel::rowTexts() const
{
    QList<QStringList> rows;
    rows.reserve(qsizetype(payeeIDs.size()));
    for (qint32 payeeID : payeeIDs) {
        const Payee *record = report.Payees.find(payeeID);
        rows.append(record ? payeeListRow(*record) : QStringList());
    }
    return rows;
}

} // namespace tallyfen
