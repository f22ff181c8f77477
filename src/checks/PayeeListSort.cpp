#include "PayeeListSort.h"

#include "FieldRules.h"
#include "common/UserDialogs.h"

#include <algorithm>

namespace tallyfen {

void PayeeListSort::setSort(int column, bool ascending)
{
    sortColumn = column;
    isAscending = ascending;
}

void PayeeListSort::clickHeading(int column)
{
    if (column == sortColumn) {
        isAscending = !isAscending;
    } else {
        sortColumn = column;
        isAscending = true;
    }
}

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool allDigits(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), isDigit);
}

bool isDate(const QString &text)
{
    if (text.size() != 10 || text[2] != u'/' || text[5] != u'/')
        return false;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (!isDigit(text[i]))
            return false;
    }
    return true;
}

int sign(qint64 difference)
{
    return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
}

} // namespace

int PayeeListSort::compareTexts(const QString &a, const QString &b, UserDialogs *dialogs)
{
    if (a.size() <= 9 && allDigits(a))
        return sign(qint64(ParseAmount(a)) - ParseAmount(b));
    if (isDate(a)) {
        for (auto [from, length] : {std::pair{6, 4}, std::pair{3, 2}, std::pair{0, 2}}) {
            const int order = sign(qint64(ParseAmount(QStringView(a).mid(from, length))) -
                                   ParseAmount(QStringView(b).mid(from, length)));
            if (order != 0)
                return order;
        }
        return 0;
    }
    if (!a.isEmpty() && isDigit(a[0]) && a.size() >= 3 && a[a.size() - 3] == u'.') {
        bool aRead = false;
        bool bRead = false;
        const double first = a.toDouble(&aRead);
        const double second = b.toDouble(&bRead);
        if (aRead && bRead)
            return first < second ? -1 : (first > second ? 1 : 0);
        if (dialogs)
            dialogs->showMessage(QStringLiteral("Does not convert to a valid integer."));
    }
    return a.localeAwareCompare(b);
}

int PayeeListSort::compare(const QString &a, const QString &b, UserDialogs *dialogs) const
{
    // Every kind of column follows the direction its heading shows, text columns included.
    const int order = compareTexts(a, b, dialogs);
    return isAscending ? order : -order;
}

void PayeeListSort::sortRows(QList<QStringList> &rows, UserDialogs *dialogs) const
{
    const int column = sortColumn;
    auto cell = [column](const QStringList &row) { return column < row.size() ? row.at(column) : QString(); };
    // A stable merge sort: the comparison decides its kind from the first text alone, so it
    // need not be a strict weak order, and std::sort could run off the ends with it.
    std::stable_sort(rows.begin(), rows.end(), [&](const QStringList &a, const QStringList &b) {
        return compare(cell(a), cell(b), dialogs) < 0;
    });
}

} // namespace tallyfen
