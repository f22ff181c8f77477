#pragma once

#include "app/PayeeListModel.h"

#include <QWidget>

class QLineEdit;
class QTableView;

namespace tallyfen {

class PayeeListSort;
class Report;
class UserDialogs;

// The list of payees shared by the Payee List and the Payee Data Review: the table with its
// tick boxes and sortable headings, and the "Count" and "Checked" boxes below it. Space ticks
// the current row; Enter or a double click opens it.
class PayeeListPanel : public QWidget
{
    Q_OBJECT

public:
    PayeeListPanel(Report &report, PayeeListSort &sort, PayeeListModel::Headings headings,
                   UserDialogs &dialogs, QWidget *parent = nullptr);

    PayeeListModel &model() { return rows; }
    QTableView *table() const { return view; }
    // The highlighted row, or -1.
    int highlightedRow() const;
    // Fills the list afresh; the first fill of a dialog also gives the loading notice once.
    void refill();
    void showLoadingNotice();

Q_SIGNALS:
    void rowOpened(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showCountsAndOrder();

    Report &report;
    PayeeListSort &sort;
    UserDialogs &dialogs;
    PayeeListModel rows;
    QTableView *view;
    QLineEdit *countBox;
    QLineEdit *checkedBox;
};

} // namespace tallyfen
