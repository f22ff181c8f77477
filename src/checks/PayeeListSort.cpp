#include "PayeeListSort.h"

#include "FieldRules.h"
#include "StableMergeSort.h"
#include "common/UserDialogs.h"

#include <QCollator>

#include <algorithm>
#include <array>
#include <numeric>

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

const QString unreadableAmountMessage = QStringLiteral("Does not convert to a valid integer.");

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

bool isAmountWithCents(const QString &text)
{
    return !text.isEmpty() && isDigit(text[0]) && text.size() >= 3 && text[text.size() - 3] == u'.';
}

int sign(qint64 difference)
{
    return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
}

// A cell read once in every way the comparison may need it. Which way is used depends on the
// first text of a comparison alone, so the second is read in all of them.
struct SortCell
{
    enum Kind { Number, Date, Amount, Text };

    explicit SortCell(const QString &cell)
        : text(cell), kind(cell.size() <= 9 && allDigits(cell) ? Number
                           : isDate(cell)                      ? Date
                           : isAmountWithCents(cell)           ? Amount
                                                               : Text),
          number(ParseAmount(cell))
    {
    }

    // Needed only when some cell of the column is a date or an amount with cents.
    void readAsDate()
    {
        const QStringView view(text);
        dateParts = {ParseAmount(view.mid(6, 4)), ParseAmount(view.mid(3, 2)), ParseAmount(view.mid(0, 2))};
    }
    void readAsAmount() { amount = text.toDouble(&amountRead); }

    QString text;
    Kind kind;
    qint32 number;
    std::array<qint32, 3> dateParts{};
    double amount = 0;
    bool amountRead = false;
    // The place of the text among the column's texts in locale-aware order.
    int textRank = 0;
};

// Compares cells as the payee lists do, in ascending order; textOrder compares two cells as
// text. unreadable is set when an amount with cents could not be read.
template <typename TextOrder>
int compareCells(SortCell &a, SortCell &b, bool &unreadable, TextOrder textOrder)
{
    switch (a.kind) {
    case SortCell::Number:
        return sign(qint64(a.number) - b.number);
    case SortCell::Date:
        for (std::size_t part = 0; part < a.dateParts.size(); ++part) {
            if (const int order = sign(qint64(a.dateParts[part]) - b.dateParts[part]))
                return order;
        }
        return 0;
    case SortCell::Amount:
        if (a.amountRead && b.amountRead)
            return a.amount < b.amount ? -1 : (a.amount > b.amount ? 1 : 0);
        unreadable = true;
        break;
    case SortCell::Text:
        break;
    }
    return textOrder(a, b);
}

// Gives every cell the rank of its text among the column's texts.
void rankTexts(std::vector<SortCell> &sortCells)
{
    // Each distinct text is collated once and given its rank among the others, so that a
    // comparison of two texts is a comparison of two numbers. The cells are grouped by a plain
    // sort of their texts, which costs far less than hashing a column of different texts.
    // Collation keys order texts as QString::localeAwareCompare does.
    std::vector<int> byText(sortCells.size());
    std::iota(byText.begin(), byText.end(), 0);
    std::sort(byText.begin(), byText.end(),
              [&sortCells](int a, int b) { return sortCells[a].text < sortCells[b].text; });
    // The first cell of each group of equal texts, and the group of every cell.
    std::vector<int> groupFirst;
    std::vector<int> groupOf(sortCells.size());
    for (std::size_t i = 0; i < byText.size(); ++i) {
        if (i == 0 || sortCells[byText[i - 1]].text != sortCells[byText[i]].text)
            groupFirst.push_back(byText[i]);
        groupOf[std::size_t(byText[i])] = int(groupFirst.size()) - 1;
    }
    const QCollator collator;
    std::vector<std::pair<QCollatorSortKey, int>> keys;
    keys.reserve(groupFirst.size());
    for (std::size_t group = 0; group < groupFirst.size(); ++group)
        keys.emplace_back(collator.sortKey(sortCells[std::size_t(groupFirst[group])].text), int(group));
    std::sort(keys.begin(), keys.end(),
              [](const auto &a, const auto &b) { return a.first.compare(b.first) < 0; });
    std::vector<int> rankOfGroup(keys.size());
    int rank = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0 && keys[i - 1].first.compare(keys[i].first) != 0)
            ++rank;
        rankOfGroup[std::size_t(keys[i].second)] = rank;
    }
    for (std::size_t i = 0; i < sortCells.size(); ++i)
        sortCells[i].textRank = rankOfGroup[std::size_t(groupOf[i])];
}

} // namespace

int PayeeListSort::compareTexts(const QString &a, const QString &b, UserDialogs *dialogs)
{
    SortCell first(a);
    SortCell second(b);
    for (SortCell *cell : {&first, &second}) {
        cell->readAsDate();
        cell->readAsAmount();
    }
    bool unreadable = false;
    const int order = compareCells(first, second, unreadable, [](const SortCell &x, const SortCell &y) {
        return x.text.localeAwareCompare(y.text);
    });
    if (unreadable && dialogs)
        dialogs->showMessage(unreadableAmountMessage);
    return order;
}

int PayeeListSort::compare(const QString &a, const QString &b, UserDialogs *dialogs) const
{
    // Every kind of column follows the direction its heading shows, text columns included.
    const int order = compareTexts(a, b, dialogs);
    return isAscending ? order : -order;
}

std::vector<int> PayeeListSort::sortedOrder(const QList<QString> &cells, UserDialogs *dialogs) const
{
    std::vector<SortCell> sortCells;
    sortCells.reserve(cells.size());
    bool anyDate = false;
    bool anyAmount = false;
    bool anyText = false;
    for (const QString &cell : cells) {
        const SortCell &added = sortCells.emplace_back(cell);
        anyDate = anyDate || added.kind == SortCell::Date;
        anyAmount = anyAmount || added.kind == SortCell::Amount;
        anyText = anyText || added.kind == SortCell::Text;
    }
    for (SortCell &cell : sortCells) {
        if (anyDate)
            cell.readAsDate();
        if (anyAmount)
            cell.readAsAmount();
    }
    std::vector<int> order(cells.size());
    std::iota(order.begin(), order.end(), 0);

    // A column of numbers and dates alone is never compared as text.
    if (anyText || anyAmount)
        rankTexts(sortCells);
    auto textOrder = [](const SortCell &x, const SortCell &y) {
        return sign(qint64(x.textRank) - y.textRank);
    };
    bool unreadable = false;
    const bool ascending = isAscending;
    // The comparison picks its kind from the first text, so it is not an ordering when a
    // column mixes kinds; the merge sort is defined for it all the same.
    stableMergeSort(order, [&](int a, int b) {
        const int found = compareCells(sortCells[a], sortCells[b], unreadable, textOrder);
        return (ascending ? found : -found) < 0;
    });
    if (unreadable && dialogs)
        dialogs->showMessage(unreadableAmountMessage);
    return order;
}

void PayeeListSort::sortRows(QList<QStringList> &rows, UserDialogs *dialogs) const
{
    QList<QString> cells;
    cells.reserve(rows.size());
    for (const QStringList &row : rows)
        cells.append(sortColumn < row.size() ? row.at(sortColumn) : QString());
    QList<QStringList> sorted;
    sorted.reserve(rows.size());
    for (int index : sortedOrder(cells, dialogs))
        sorted.append(std::move(rows[index]));
    rows = std::move(sorted);
}

} // namespace tallyfen
