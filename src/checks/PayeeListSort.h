#pragma once

#include <QList>
#include <QStringList>

#include <vector>

namespace tallyfen {

class UserDialogs;

// The sort column and direction of the payee lists, remembered until the program closes, and
// the comparison of two cell texts.
class PayeeListSort
{
public:
    static constexpr int PayeeIDColumn = 0;
    static constexpr int CheckedColumn = 6;

    int column() const { return sortColumn; }
    bool ascending() const { return isAscending; }
    void setSort(int column, bool ascending);
    // A click on a heading: the same column toggles the direction, another sorts ascending.
    void clickHeading(int column);

    // Below zero when a comes first in ascending order. dialogs, when given, hears of an amount
    // with cents that cannot be read.
    static int compareTexts(const QString &a, const QString &b, UserDialogs *dialogs);
    // Compares in the current direction.
    int compare(const QString &a, const QString &b, UserDialogs *dialogs) const;
    // The order in which to list cells of the sort column: indexes into cells, compared in the
    // current direction by a stable merge sort. An amount that cannot be read is reported to
    // dialogs, when given, once for the whole sort.
    std::vector<int> sortedOrder(const QList<QString> &cells, UserDialogs *dialogs) const;
    // Sorts rows (each the texts of the list's columns) by the current column and direction.
    void sortRows(QList<QStringList> &rows, UserDialogs *dialogs) const;

private:
    int sortColumn = PayeeIDColumn;
    bool isAscending = true;
};

} // namespace tallyfen
