#include "PayeeListDialog.h"

#include "AddPayeeDialog.h"
#include "ExportPayeesDialog.h"
#include "PayeeListPanel.h"
#include "PayeeScreens.h"
#include "QtProgress.h"
#include "ScreenHelp.h"
#include "SinglePaymentSummaryDialog.h"
#include "TotalsDialog.h"
#include "WindowSize.h"
#include "app/PayeeListActions.h"
#include "app/Preferences.h"
#include "app/ReportDocument.h"
#include "model/Report.h"
#include "pdf/PaymentSummaries.h"
#include "transfer/ImportPayees.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tallyfen {

PayeeListDialog::PayeeListDialog(ReportDocument &document, const Preferences &preferences,
                                 PayeeListSort &sort, UserDialogs &dialogs, QWidget *parent)
    : QDialog(parent), document(document), preferences(preferences), dialogs(dialogs)
{
    setWindowTitle(QStringLiteral("Tallyfen - Payees Included in this Report"));
    list = new PayeeListPanel(document.report(), sort, PayeeListModel::Headings::PayeeList, dialogs, this);
    actions = std::make_unique<PayeeListActions>(document, list->model(), sort, dialogs);

    allBox = new QCheckBox(QStringLiteral("All"), this);
    allBox->setObjectName(QStringLiteral("all"));
    allBox->setToolTip(QStringLiteral("Tick or untick every Payee in the list"));
    empdupeOnlyBox =
        new QCheckBox(QStringLiteral("I do not need Payment Summaries - EMPDUPE file only"), this);
    empdupeOnlyBox->setObjectName(QStringLiteral("empdupeOnly"));
    empdupeOnlyBox->setToolTip(QStringLiteral("Tick when only the EMPDUPE file is needed"));
    empdupeOnlyBox->setChecked(document.report().EmpdupeFileOnly() != 0);

    auto button = [this](const QString &text, const QString &name, const QString &tip) {
        auto *pushButton = new QPushButton(text, this);
        pushButton->setObjectName(name);
        pushButton->setAutoDefault(false);
        pushButton->setToolTip(tip);
        return pushButton;
    };
    addButton = button(QStringLiteral("Add"), QStringLiteral("add"),
                       QStringLiteral("Click here to Add one or more Payees to the Payee List"));
    editButton = button(QStringLiteral("Edit"), QStringLiteral("edit"),
                        QStringLiteral("Click here to Edit the selected Payee"));
    deleteButton = button(QStringLiteral("Delete"), QStringLiteral("delete"),
                          QStringLiteral("Click here to Delete the selected Payee"));
    checkAllButton = button(QStringLiteral("Check All"), QStringLiteral("checkAll"),
                            QStringLiteral("Click to check every Payee and set Checked to Yes or Error"));
    unCheckAllButton = button(QStringLiteral("Un-Check All"), QStringLiteral("unCheckAll"),
                              QStringLiteral("Click to set Checked to No for every Payee"));
    totalsButton = button(QStringLiteral("Totals"), QStringLiteral("totals"),
                          QStringLiteral("Click to show the totals of all Payees"));
    singleButton = button(QStringLiteral("Single Payment Summary"), QStringLiteral("single"),
                          QStringLiteral("Click to make the Payment Summary of the ticked Payee"));
    copyButton = button(QStringLiteral("Copy"), QStringLiteral("copy"),
                        QStringLiteral("Click here to Copy the entire Payee List to the Clipboard"));
    exportButton = button(QStringLiteral("Export"), QStringLiteral("export"),
                          QStringLiteral("Click to export the Payees of one type to a tab delimited file"));
    helpButton = button(QStringLiteral("Help"), QStringLiteral("help"),
                        QStringLiteral("Click to open online help in browser window"));
    closeButton = button(QStringLiteral("Close"), QStringLiteral("close"),
                         QStringLiteral("Click to close this dialog"));
    // Enter edits the highlighted payee; on an empty list it adds one.
    auto chooseMainButton = [this] {
        const bool empty = list->model().rowCount() == 0;
        addButton->setDefault(empty);
        editButton->setDefault(!empty);
    };
    connect(&list->model(), &QAbstractItemModel::modelReset, this, chooseMainButton);
    connect(&list->model(), &QAbstractItemModel::rowsInserted, this, chooseMainButton);
    connect(&list->model(), &QAbstractItemModel::rowsRemoved, this, chooseMainButton);

    connect(addButton, &QPushButton::clicked, this, &PayeeListDialog::onAdd);
    connect(editButton, &QPushButton::clicked, this, &PayeeListDialog::onEdit);
    connect(list, &PayeeListPanel::rowOpened, this, [this](int row) {
        list->table()->selectRow(row);
        onEdit();
    });
    connect(deleteButton, &QPushButton::clicked, this, [this] { actions->deleteTicked(); });
    connect(checkAllButton, &QPushButton::clicked, this, [this] {
        actions->checkAll();
        list->selectFirstError();
    });
    connect(unCheckAllButton, &QPushButton::clicked, this, [this] { actions->unCheckAll(); });
    connect(allBox, &QCheckBox::clicked, this, [this](bool ticked) { list->model().setAllTicked(ticked); });
    connect(empdupeOnlyBox, &QCheckBox::clicked, this,
            [this] { empdupeOnlyBox->setChecked(actions->toggleEmpdupeFileOnly()); });
    connect(copyButton, &QPushButton::clicked, this, &PayeeListDialog::onCopy);
    connect(singleButton, &QPushButton::clicked, this, &PayeeListDialog::onSinglePaymentSummary);
    connect(totalsButton, &QPushButton::clicked, this, [this] {
        TotalsDialog totals(this->document.report(), this);
        totals.exec();
    });
    connect(exportButton, &QPushButton::clicked, this, [this] {
        ExportPayeesDialog exporter(this->document.report(),
                                    this->preferences.folder(Preferences::EmpdupeFolder), this->dialogs,
                                    this->preferences.helpPage(), this);
        exporter.exec();
    });
    connectHelp(helpButton, preferences.helpPage(), dialogs);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *commands = new QVBoxLayout;
    for (QPushButton *command : {addButton, editButton, deleteButton, checkAllButton, unCheckAllButton,
                                 totalsButton, singleButton, copyButton, exportButton})
        commands->addWidget(command);
    commands->addStretch();
    commands->addWidget(helpButton);
    commands->addWidget(closeButton);

    auto *layout = new QGridLayout(this);
    layout->addWidget(allBox, 0, 0, Qt::AlignLeft);
    layout->addWidget(list, 1, 0);
    layout->addWidget(empdupeOnlyBox, 2, 0, Qt::AlignLeft);
    layout->addLayout(commands, 0, 1, 3, 1);
    layout->setColumnStretch(0, 1);
    resizeWithinScreen(*this, {1100, 560});

    // Reading order: the list and its boxes, then the commands from the top.
    setTabOrder(allBox, list->table());
    setTabOrder(list->table(), list->errorsOnlyBox());
    setTabOrder(list->errorsOnlyBox(), empdupeOnlyBox);
    QWidget *previous = empdupeOnlyBox;
    for (QPushButton *command :
         {addButton, editButton, deleteButton, checkAllButton, unCheckAllButton, totalsButton, singleButton,
          copyButton, exportButton, helpButton, closeButton}) {
        setTabOrder(previous, command);
        previous = command;
    }
    list->refill();
    chooseMainButton();
    // The first stop is the list itself, never the read-only count above it.
    list->table()->setFocus();
}

PayeeListDialog::~PayeeListDialog() = default;

void PayeeListDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!noticeChecked) {
        noticeChecked = true;
        list->showLoadingNotice();
    }
}

void PayeeListDialog::onAdd()
{
    AddPayeeDialog chooser(dialogs, preferences.helpPage(), this);
    if (chooser.exec() != QDialog::Accepted)
        return;
    const AddPayeeDialog::Choice choice = chooser.choice();
    bool added = false;
    if (choice.way == AddPayeeDialog::Way::ManualEntry) {
        added = openNewPayee(this, document.report(), preferences, dialogs, payeeTypeCode(choice.type),
                             QStringLiteral("Manually Added"));
    } else {
        QtProgress progress(QStringLiteral("Importing Payees..."), dialogs, this);
        added = ImportPayees(document.report(), choice.type, progress.messages(), &progress).imported > 0;
    }
    if (added) {
        document.setModified();
        list->refill();
    }
}

void PayeeListDialog::onEdit()
{
    bool changed = false;
    for (qint32 payeeID : actions->payeesToEdit(list->highlightedRow())) {
        if (openStoredPayee(this, document.report(), preferences, dialogs, payeeID))
            changed = true;
    }
    if (changed) {
        document.setModified();
        list->refill();
    }
}

void PayeeListDialog::onSinglePaymentSummary()
{
    const std::optional<qint32> payeeID = actions->payeeForPaymentSummary();
    if (!payeeID)
        return;
    PaymentSummaries run(document.report(),
                         {preferences.PrintZero(), preferences.folder(Preferences::PdfFolder)}, dialogs);
    run.generateOne(*payeeID, [this] { return SinglePaymentSummaryDialog::ask(this); });
}

void PayeeListDialog::onCopy()
{
    if (const std::optional<QString> text = actions->copyText())
        QGuiApplication::clipboard()->setText(*text);
}

} // namespace tallyfen
