#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace tallyfen {

class PayeeListActions;
class PayeeListPanel;
class PayeeListSort;
class Preferences;
class ReportDocument;
class UserDialogs;

// The Payee List, "Payees Included in this Report": the Report's payees with the commands that
// add, edit, delete, check, copy, export and total them.
class PayeeListDialog : public QDialog
{
    Q_OBJECT

public:
    PayeeListDialog(ReportDocument &document, const Preferences &preferences, PayeeListSort &sort,
                    UserDialogs &dialogs, QWidget *parent = nullptr);
    ~PayeeListDialog() override;

    PayeeListPanel *panel() const { return list; }
    QCheckBox *allBox, *empdupeOnlyBox;
    QPushButton *addButton, *editButton, *deleteButton, *checkAllButton, *unCheckAllButton, *totalsButton,
        *singleButton, *copyButton, *exportButton, *helpButton, *closeButton;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void onAdd();
    void onEdit();
    void onSinglePaymentSummary();
    void onCopy();

    ReportDocument &document;
    const Preferences &preferences;
    UserDialogs &dialogs;
    PayeeListPanel *list;
    std::unique_ptr<PayeeListActions> actions;
    bool noticeChecked = false;
};

} // namespace tallyfen
