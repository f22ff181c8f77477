#include "MainView.h"

#include "ChangeYearDialog.h"
#include "DataReviewDialog.h"
#include "FileReferenceDialog.h"
#include "HowToUseDialog.h"
#include "OriginalEmpdupeDialog.h"
#include "PayeeListDialog.h"
#include "PayerDialog.h"
#include "ScreenHelp.h"
#include "ReadOnlyLook.h"
#include "SupplierDialog.h"
#include "YearDialog.h"
#include "app/PayerMaintenance.h"
#include "app/Preferences.h"
#include "app/ReportDocument.h"
#include "app/YearChoice.h"
#include "model/Report.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyfen {

static const QColor reportBlue(0, 0, 255);

static void makeBlue(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, reportBlue);
    palette.setColor(QPalette::Text, reportBlue);
    widget->setPalette(palette);
}

MainView::MainView(ReportDocument &document, Preferences &preferences, UserDialogs &dialogs,
                   PayerList *payerList, QWidget *parent)
    : QWidget(parent), document(document), preferences(preferences), dialogs(dialogs), payerList(payerList)
{
    auto button = [this](const char *text, const char *tip) {
        auto *b = new QPushButton(QLatin1String(text), this);
        // The blanks only indent the caption; a screen reader should not say them.
        b->setAccessibleName(b->text().trimmed());
        if (tip)
            b->setToolTip(QLatin1String(tip));
        return b;
    };
    auto box = [this] {
        auto *edit = new QLineEdit(this);
        makeReadOnly(*edit);
        makeBlue(edit);
        return edit;
    };
    auto label = [this](const QString &text = QString()) {
        auto *l = new QLabel(text, this);
        l->setWordWrap(true);
        return l;
    };
    // A box is named by its label, without the colon.
    auto labelFor = [](QLineEdit *box, const QString &text, QWidget *parent) {
        auto *l = new QLabel(text, parent);
        l->setBuddy(box);
        box->setAccessibleName(text.endsWith(u':') ? text.chopped(1) : text);
        return l;
    };

    payerButton = button("     1. Payer", "Click to Select/View/Add/Edit a Payer");
    yearButton = button("     2. Year", "Click to choose a Date for this Report");
    payeesButton = button("     3. Payees", "Click to View/Add/Edit a Payee for this Report");
    supplierButton = button("     4. Supplier", "Click to View/Add/Edit a Supplier for this Report");
    refButton =
        button("     5. Ref No.", "Click to Add a Supplier File Reference Number (optional) for this Report");
    reviewButton =
        button("     6. Data Review",
               "Click to Review Payee Data for this Report - only required if Payees to be Checked > 0");
    generateButton =
        button("     7. Generate Files",
               "Click to Generate Files based on this Report - Button disabled until above steps "
               "completed");
    changeYearButton = button("Change Year", nullptr);
    loadEmpdupeButton =
        button("Load Data from existing EMPDUPE File", "Click to Load data from an existing EMPDUPE file");
    originalEmpdupeButton =
        button("Original EMPDUPE File Details", "Click to Load data from an existing EMPDUPE file");
    helpButton = button("Help", "Click to open online help in browser window");
    outlineButton = button("How to use Tallyfen", "Click to view an outline of the Tallyfen process");
    payerButton->setEnabled(payerList != nullptr);
    for (QPushButton *step :
         {payerButton, yearButton, payeesButton, supplierButton, refButton, reviewButton, generateButton})
        step->setStyleSheet(QStringLiteral("text-align: left; padding: 4px 8px;"));

    payerLabel = label();
    supplierLabel = label();
    makeBlue(payerLabel);
    makeBlue(supplierLabel);
    generateNote = label(QStringLiteral("Button is disabled until above steps are completed."));
    yearBox = box();
    payeesBox = box();
    toBeCheckedBox = box();
    refBox = box();
    // The Ref No. box has no label of its own: the step beside it names it.
    refBox->setAccessibleName(QStringLiteral("Ref No."));

    auto *title = new QLabel(QStringLiteral("Payment Summaries and EMPDUPE"), this);
    auto *subtitle = new QLabel(QStringLiteral("(Payment Summary Annual Report - PSAR)"), this);
    QFont big = font();
    big.setBold(true);
    big.setPointSizeF(font().pointSizeF() * 1.6);
    title->setFont(big);
    subtitle->setFont(big);

    auto *group = new QGroupBox(QStringLiteral("This Report"), this);
    // Only the title is blue; a blue palette would pass on to every label in the box.
    group->setStyleSheet(QStringLiteral("QGroupBox::title { color: rgb(0, 0, 255); }"));
    auto *grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);
    auto addRow = [&](int row, QPushButton *step, QWidget *beside) {
        grid->addWidget(step, row, 0, Qt::AlignTop);
        if (beside)
            grid->addWidget(beside, row, 1);
    };
    addRow(0, payerButton, payerLabel);

    auto *yearRow = new QWidget(group);
    auto *yearLayout = new QHBoxLayout(yearRow);
    yearLayout->setContentsMargins(0, 0, 0, 0);
    yearLayout->addWidget(labelFor(yearBox, QStringLiteral("Year ended 30 June:"), yearRow));
    yearLayout->addWidget(yearBox);
    yearLayout->addWidget(changeYearButton);
    addRow(1, yearButton, yearRow);

    auto *payeesRow = new QWidget(group);
    auto *payeesLayout = new QGridLayout(payeesRow);
    payeesLayout->setContentsMargins(0, 0, 0, 0);
    payeesLayout->addWidget(labelFor(payeesBox, QStringLiteral("Payees included:"), payeesRow), 0, 0);
    payeesLayout->addWidget(payeesBox, 0, 1);
    payeesLayout->addWidget(labelFor(toBeCheckedBox, QStringLiteral("Payees to be Checked:"), payeesRow), 1,
                            0);
    payeesLayout->addWidget(toBeCheckedBox, 1, 1);
    addRow(2, payeesButton, payeesRow);
    addRow(3, supplierButton, supplierLabel);
    addRow(4, refButton, refBox);
    addRow(5, reviewButton, nullptr);
    addRow(6, generateButton, generateNote);

    auto *bottom = new QGridLayout;
    bottom->addWidget(loadEmpdupeButton, 0, 0, 1, 3);
    bottom->addWidget(originalEmpdupeButton, 0, 0, 1, 3);
    bottom->setColumnStretch(0, 1);
    bottom->addWidget(helpButton, 1, 1);
    bottom->addWidget(outlineButton, 1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addWidget(subtitle, 0, Qt::AlignHCenter);
    layout->addWidget(group);
    layout->addLayout(bottom);
    layout->addStretch(1);

    // Tab reads the view as it is seen: each step, then what stands beside it, then the buttons
    // under the box.
    const QWidgetList reading = {payerButton,       yearButton,
                                 yearBox,           changeYearButton,
                                 payeesButton,      payeesBox,
                                 toBeCheckedBox,    supplierButton,
                                 refButton,         refBox,
                                 reviewButton,      generateButton,
                                 loadEmpdupeButton, originalEmpdupeButton,
                                 helpButton,        outlineButton};
    for (int i = 1; i < reading.size(); ++i)
        setTabOrder(reading.at(i - 1), reading.at(i));

    connect(payerButton, &QPushButton::clicked, this, &MainView::onPayer);
    connect(supplierButton, &QPushButton::clicked, this, &MainView::onSupplier);
    connect(yearButton, &QPushButton::clicked, this, &MainView::onYear);
    connect(changeYearButton, &QPushButton::clicked, this, &MainView::onChangeYear);
    connect(payeesButton, &QPushButton::clicked, this, &MainView::onPayees);
    connect(refButton, &QPushButton::clicked, this, &MainView::onRefNo);
    connect(reviewButton, &QPushButton::clicked, this, &MainView::onDataReview);
    connect(generateButton, &QPushButton::clicked, this, [this] {
        CommitViewFields();
        Q_EMIT generateRequested();
        afterStep();
    });
    connect(loadEmpdupeButton, &QPushButton::clicked, this, [this] {
        Q_EMIT loadEmpdupeRequested();
        afterStep();
    });
    connect(originalEmpdupeButton, &QPushButton::clicked, this, &MainView::onOriginalEmpdupe);
    connect(helpButton, &QPushButton::clicked, this, &MainView::openHelp);
    connect(outlineButton, &QPushButton::clicked, this, &MainView::onOutline);
    RefreshReportStatus();
}

void MainView::CommitViewFields()
{
    Report &report = document.report();
    if (refBox->text() != report.FileReference() || yearBox->text() != report.ReportYear) {
        report.FileReference() = refBox->text();
        report.ReportYear = yearBox->text();
        document.setModified();
    }
}

void MainView::RefreshReportStatus()
{
    shown = tallyfen::RefreshReportStatus(document.report(), document.title());
    // Qt labels show "&" as it is, so the doubling that decides the tall variant is undone.
    auto show = [](QLabel *label, const QString &text, bool tall) {
        label->setText(QString(text).replace(QStringLiteral("&&"), QStringLiteral("&")));
        label->setMinimumHeight(label->fontMetrics().lineSpacing() * (tall ? 4 : 2));
    };
    show(payerLabel, shown.payerText, shown.payerTall);
    show(supplierLabel, shown.supplierText, shown.supplierTall);
    payeesBox->setText(shown.payeesIncluded);
    toBeCheckedBox->setText(shown.payeesToBeChecked);
    yearBox->setText(shown.year);
    refBox->setText(shown.fileReference);
    generateButton->setEnabled(shown.generateEnabled);
    generateNote->setVisible(shown.generateNoteVisible);
    yearButton->setEnabled(shown.yearEnabled);
    loadEmpdupeButton->setVisible(shown.loadEmpdupeVisible);
    loadEmpdupeButton->setEnabled(shown.loadEmpdupeEnabled);
    originalEmpdupeButton->setVisible(shown.originalEmpdupeVisible);
}

void MainView::afterStep()
{
    RefreshReportStatus();
    Q_EMIT reportChanged();
}

void MainView::onPayer()
{
    CommitViewFields();
    PayerMaintenance maintenance(*payerList, preferences, document.report());
    PayerDialog payer(maintenance, document.report(), dialogs, preferences.helpPage(), this);
    payer.exec();
    if (payer.changedReport())
        document.setModified();
    afterStep();
}

void MainView::onSupplier()
{
    CommitViewFields();
    SupplierDialog supplier(document.report(), preferences.store(), dialogs, preferences.helpPage(), this);
    supplier.exec();
    if (supplier.changedReport())
        document.setModified();
    afterStep();
}

void MainView::onYear()
{
    CommitViewFields();
    if (payerChosenForYear(document.report(), dialogs)) {
        YearDialog choose(document.report(), dialogs, preferences.helpPage(), this);
        if (choose.exec() == QDialog::Accepted)
            document.setModified();
    }
    afterStep();
}

void MainView::onChangeYear()
{
    CommitViewFields();
    Report &report = document.report();
    if (!payerChosenForYear(report, dialogs)) {
        afterStep();
        return;
    }
    report.YearChoiceValue() = 0;
    ChangeYearDialog confirm(this);
    if (confirm.exec() == QDialog::Accepted) {
        beginYearChange(report);
        YearDialog choose(report, dialogs, preferences.helpPage(), this);
        if (choose.exec() == QDialog::Accepted)
            finishYearChange(report);
        else
            cancelYearChange(report);
        document.setModified();
    }
    afterStep();
}

void MainView::onPayees()
{
    CommitViewFields();
    if (requireReportYear(document.report(), dialogs)) {
        PayeeListDialog payees(document, preferences, payeeSort, dialogs, this);
        payees.exec();
    }
    afterStep();
}

void MainView::onDataReview()
{
    CommitViewFields();
    DataReviewDialog review(document, preferences, payeeSort, dialogs, this);
    review.exec();
    afterStep();
}

void MainView::onRefNo()
{
    CommitViewFields();
    FileReferenceDialog reference(document.report(), dialogs, this);
    if (reference.exec() == QDialog::Accepted)
        document.setModified();
    afterStep();
}

void MainView::onOriginalEmpdupe()
{
    OriginalEmpdupeDialog(document.report(), this).exec();
    afterStep();
}

void MainView::onOutline()
{
    CommitViewFields();
    HowToUseDialog(dialogs, preferences.helpPage(), this).exec();
    afterStep();
}

void MainView::openHelp()
{
    openScreenHelp(window(), preferences.helpPage(), dialogs);
}

} // namespace tallyfen
