#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include <vector>

namespace tallyfen {

class PayeeListSort;
class Report;
class UserDialogs;

// The rows of a payee list over the Report's payees: one row per payee, shown in the remembered
// sort order, with a tick box in the first column. Rows hold Payee IDs only; their texts are read
// from the Report when shown, so a list of any size costs a few bytes a row.
class PayeeListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The Payee Data Review heads column 4 "Given", the Payee List "Given Name".
    enum class Headings { PayeeList, DataReview };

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

Q_SIGNALS:
    void tickedCountChanged(int count);

private:
    void sortRows(UserDialogs *dialogs);

    Report &report;
    PayeeListSort &sort;
    Headings headings;
    std::vector<qint32> payeeIDs;
    std::vector<char> ticks;
    int ticked = 0;
};

} // namespace tallyfen
