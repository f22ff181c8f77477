#pragma once

#include "checks/Finding.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QStringList>

#include <vector>

namespace tallyfen {

class Payee;
class PayeeListSort;
class Report;
class UserDialogs;

// The rows of a payee list over the Report's payees: one row per payee, shown in the remembered
// sort order, with a tick box in the first column. Rows hold Payee IDs only; their texts are read
// from the Report when shown, so a list of any size costs a few bytes a row. After the seven
// columns of the list comes "Problem": what Check All's rules find in the payee, its first error
// (or warning) and the number of the others; its tooltip lists them all. The findings come from
// Check All, or are found when a row is first shown. The list can show only the payees in error.
class PayeeListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The Payee Data Review heads column 4 "Given", the Payee List "Given Name".
    enum class Headings { PayeeList, DataReview };
    static constexpr int ProblemColumn = 7;
    // On the Problem column: "error" when the payee fails Check All whatever Ignore Warnings
    // holds, "warning" when its findings are all warnings, else nothing.
    static constexpr int SeverityRole = Qt::UserRole + 1;

    PayeeListModel(Report &report, PayeeListSort &sort, Headings headings, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Lists the Report's payees afresh in the remembered order, none ticked, and recounts the
    // Report's payee counters as every fill does.
    void refill(UserDialogs *dialogs);
    // A refill after a command that changed no field the rules read (Un-Check All, Delete):
    // what they found is kept.
    void refillKeepingFindings(UserDialogs *dialogs);
    // The refill after Check All, which found these (by Payee ID; payees without findings left
    // out), so that the Problem column needs no second run of the rules.
    void refillAfterCheckAll(UserDialogs *dialogs, QHash<qint32, Findings> found);
    // Lists only the payees whose Checked is "Error", in the order shown, or every payee again,
    // in the remembered order. Ticks are cleared as on a refill.
    void setErrorsOnly(bool errorsOnly, UserDialogs *dialogs);
    bool errorsOnly() const { return onlyErrors; }
    // The row of the nearest payee in error after (or before) the row given, going round the
    // end of the list; -1 when no payee is in error. from may be -1: the search starts at the top
    // (or bottom).
    int errorRowFrom(int from, bool forward) const;
    // A click on a heading: sorts by it, ticks staying with their payees.
    void clickHeading(int column, UserDialogs *dialogs);

    qint32 payeeIDAt(int row) const { return payeeIDs.at(std::size_t(row)); }
    bool isTicked(int row) const { return ticks.at(std::size_t(row)) != 0; }
    void setTicked(int row, bool ticked);
    void setAllTicked(bool ticked);
    int tickedCount() const { return ticked; }
    // The ticked payees in list order.
    QList<qint32> tickedPayeeIDs() const;
    // The column texts of every row in list order.
    QList<QStringList> rowTexts() const;
    // What the rules find in the payee of the row.
    const Findings &findingsAt(int row) const;

Q_SIGNALS:
    void tickedCountChanged(int count);

private:
    void fillRows(UserDialogs *dialogs);
    void sortRows(UserDialogs *dialogs);
    QString cellText(const Payee &record, int column) const;
    const Findings &findingsOf(const Payee &record) const;
    QString problemText(const Payee &record) const;
    QString problemsToolTip(const Payee &record) const;

    Report &report;
    PayeeListSort &sort;
    Headings headings;
    std::vector<qint32> payeeIDs;
    std::vector<char> ticks;
    int ticked = 0;
    bool onlyErrors = false;
    // Every payee in the order shown, kept while only the payees in error are listed, so that
    // listing them all again needs no sort.
    std::vector<qint32> allRows;
    // Findings by Payee ID. After Check All a payee missing here has none; otherwise they are
    // found when first asked for and kept until the next fill.
    mutable QHash<qint32, Findings> found;
    // The Problem texts made so far, by Payee ID, kept with the findings they were made from.
    mutable QHash<qint32, QString> problems;
    bool foundAll = false;
};

} // namespace tallyfen
