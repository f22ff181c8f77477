#pragma once

#include "app/ReportStatus.h"
#include "checks/PayeeListSort.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tallyfen {

class PayerList;
class Preferences;
class ReportDocument;
class UserDialogs;

// The main view: the numbered steps of a Report, what the Report holds so far beside them,
// and which steps can be taken now.
class MainView : public QWidget
{
    Q_OBJECT

public:
    // Without a Payer List there is no Payer to choose, so step 1 stays disabled.
    MainView(ReportDocument &document, Preferences &preferences, UserDialogs &dialogs,
             PayerList *payerList = nullptr, QWidget *parent = nullptr);

    // Reads the Year and Ref No. boxes back into the Report.
    void CommitViewFields();
    // Recomputes and shows what the Report holds and which steps are usable.
    void RefreshReportStatus();
    const ReportStatus &status() const { return shown; }

    QPushButton *payerButton, *yearButton, *payeesButton, *supplierButton, *refButton, *reviewButton,
        *generateButton, *changeYearButton, *loadEmpdupeButton, *originalEmpdupeButton, *helpButton,
        *outlineButton;
    QLabel *payerLabel, *supplierLabel, *generateNote;
    QLineEdit *yearBox, *payeesBox, *toBeCheckedBox, *refBox;

Q_SIGNALS:
    // The document's contents or modified flag changed: the frame refreshes its title.
    void reportChanged();
    // Step 7 and the EMPDUPE loading are handled by the frame.
    void generateRequested();
    void loadEmpdupeRequested();

private:
    void onPayer();
    void onSupplier();
    void onYear();
    void onChangeYear();
    void onPayees();
    void onRefNo();
    void onDataReview();
    void onOriginalEmpdupe();
    void onOutline();
    void openHelp();
    void afterStep();

    ReportDocument &document;
    Preferences &preferences;
    UserDialogs &dialogs;
    PayerList *payerList;
    ReportStatus shown;
    // One sort column and direction for both payee lists, kept while the program runs.
    PayeeListSort payeeSort;
};

} // namespace tallyfen
