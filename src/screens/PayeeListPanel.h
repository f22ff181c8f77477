#pragma once

#include "app/PayeeListModel.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QTableView;

namespace tallyfen {

class PayeeListSort;
class Report;
class UserDialogs;

// The list of payees shared by the Payee List and the Payee Data Review: the table with its
// tick boxes and sortable headings, and the "Count" and "Checked" boxes and "Show only payees
// with errors" below it. Space ticks the current row; Enter or a double click opens it; F8 and
// Shift+F8 select the next and the previous payee in error.
class PayeeListPanel : public QWidget
{
    Q_OBJECT

public:
    PayeeListPanel(Report &report, PayeeListSort &sort, PayeeListModel::Headings headings,
                   UserDialogs &dialogs, QWidget *parent = nullptr);

    PayeeListModel &model() { return rows; }
    QTableView *table() const { return view; }
    QCheckBox *errorsOnlyBox() const { return errorsOnly; }
    // The highlighted row, or -1.
    int highlightedRow() const;
    // Selects the next (or previous) payee in error after the highlighted row and scrolls to it.
    void goToError(bool forward);
    // Selects the first payee in error from the top, as after Check All.
    void selectFirstError();
    // Fills the list afresh; the first fill of a dialog also gives the loading notice once.
    void refill();
    void showLoadingNotice();

Q_SIGNALS:
    void rowOpened(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showCountsAndOrder();
    // Selects the row and scrolls to it; nothing for -1.
    void showRow(int row);

    Report &report;
    PayeeListSort &sort;
    UserDialogs &dialogs;
    PayeeListModel rows;
    QTableView *view;
    QLineEdit *countBox;
    QLineEdit *checkedBox;
    QCheckBox *errorsOnly;
};

} // namespace tallyfen
