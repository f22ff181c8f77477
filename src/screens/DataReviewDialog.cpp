#include "DataReviewDialog.h"

#include "PayeeListPanel.h"
#include "PayeeScreens.h"
#include "ScreenHelp.h"
#include "WindowSize.h"
#include "app/PayeeListActions.h"
#include "app/Preferences.h"
#include "app/ReportDocument.h"
#include "model/Report.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tallyfen {

DataReviewDialog::DataReviewDialog(ReportDocument &document, const Preferences &preferences,
                                   PayeeListSort &sort, UserDialogs &dialogs, QWidget *parent)
    : QDialog(parent), document(document), preferences(preferences), dialogs(dialogs)
{
    setWindowTitle(QStringLiteral("Payee Data Review - All Payees must show Checked = Yes"));
    list = new PayeeListPanel(document.report(), sort, PayeeListModel::Headings::DataReview, dialogs, this);
    actions = std::make_unique<PayeeListActions>(document, list->model(), sort, dialogs);

    empdupeOnlyBox =
        new QCheckBox(QStringLiteral("I do not need Payment Summaries - EMPDUPE file only"), this);
    empdupeOnlyBox->setObjectName(QStringLiteral("empdupeOnly"));
    empdupeOnlyBox->setChecked(document.report().EmpdupeFileOnly() != 0);
    empdupeOnlyBox->setEnabled(false);

    auto button = [this](const QString &text, const QString &name, const QString &tip) {
        auto *pushButton = new QPushButton(text, this);
        pushButton->setObjectName(name);
        pushButton->setAutoDefault(false);
        pushButton->setToolTip(tip);
        return pushButton;
    };
    checkPayeeButton = button(QStringLiteral("Check Payee"), QStringLiteral("checkPayee"),
                              QStringLiteral("Click to open selected Payee to Save and set Checked to Yes"));
    checkAllButton = button(QStringLiteral("Check All"), QStringLiteral("checkAll"),
                            QStringLiteral("Click to check every Payee and set Checked to Yes or Error"));
    helpButton = button(QStringLiteral("Help"), QStringLiteral("help"),
                        QStringLiteral("Click to open online help in browser window"));
    closeButton = button(QStringLiteral("Close"), QStringLiteral("close"),
                         QStringLiteral("Click to close this dialog"));
    checkPayeeButton->setDefault(true);

    connect(checkPayeeButton, &QPushButton::clicked, this, &DataReviewDialog::onCheckPayee);
    // Enter or a double click opens the payee of that row, ticked or not.
    connect(list, &PayeeListPanel::rowOpened, this,
            [this](int row) { openPayee(list->model().payeeIDAt(row)); });
    connect(checkAllButton, &QPushButton::clicked, this, [this] {
        actions->checkAll();
        list->selectFirstError();
    });
    connectHelp(helpButton, preferences.helpPage(), dialogs);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *commands = new QVBoxLayout;
    commands->addWidget(checkPayeeButton);
    commands->addWidget(checkAllButton);
    commands->addStretch();
    commands->addWidget(helpButton);
    commands->addWidget(closeButton);
    auto *layout = new QGridLayout(this);
    layout->addWidget(list, 0, 0);
    layout->addWidget(empdupeOnlyBox, 1, 0, Qt::AlignLeft);
    layout->addLayout(commands, 0, 1, 2, 1);
    layout->setColumnStretch(0, 1);
    resizeWithinScreen(*this, {1000, 520});

    setTabOrder(list->table(), list->errorsOnlyBox());
    setTabOrder(list->errorsOnlyBox(), checkPayeeButton);
    setTabOrder(checkPayeeButton, checkAllButton);
    setTabOrder(checkAllButton, helpButton);
    setTabOrder(helpButton, closeButton);
    list->refill();
}

DataReviewDialog::~DataReviewDialog() = default;

void DataReviewDialog::onCheckPayee()
{
    if (const std::optional<qint32> payeeID = actions->payeeToCheck())
        openPayee(*payeeID);
}

void DataReviewDialog::openPayee(qint32 payeeID)
{
    if (openStoredPayee(this, document.report(), preferences, dialogs, payeeID)) {
        document.setModified();
        list->refill();
    }
}

void DataReviewDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!noticeChecked) {
        noticeChecked = true;
        list->showLoadingNotice();
    }
}

} // namespace tallyfen
