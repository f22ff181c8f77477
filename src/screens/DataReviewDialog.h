#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QPushButton;

namespace tallyfen {

class PayeeListActions;
class PayeeListPanel;
class PayeeListSort;
class Preferences;
class ReportDocument;
class UserDialogs;

// The Payee Data Review: the same list as the Payee List, to bring every payee to Checked = Yes.
class DataReviewDialog : public QDialog
{
    Q_OBJECT

public:
    DataReviewDialog(ReportDocument &document, const Preferences &preferences, PayeeListSort &sort,
                     UserDialogs &dialogs, QWidget *parent = nullptr);
    ~DataReviewDialog() override;

    PayeeListPanel *panel() const { return list; }
    QCheckBox *empdupeOnlyBox;
    QPushButton *checkPayeeButton, *checkAllButton, *helpButton, *closeButton;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void onCheckPayee();
    // Opens the payee on the screen of its type and refills the list when it was saved.
    void openPayee(qint32 payeeID);

    ReportDocument &document;
    const Preferences &preferences;
    UserDialogs &dialogs;
    PayeeListPanel *list;
    std::unique_ptr<PayeeListActions> actions;
    bool noticeChecked = false;
};

} // namespace tallyfen
