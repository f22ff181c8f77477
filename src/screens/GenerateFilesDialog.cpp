#include "GenerateFilesDialog.h"

#include "DialogButtonRow.h"
#include "PaymentSummariesDialog.h"
#include "QtProgress.h"
#include "ScreenHelp.h"
#include "WindowSize.h"
#include "empdupe/EmpdupeSummary.h"
#include "empdupe/GenerateEmpdupe.h"

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyfen {

GenerateFilesDialog::GenerateFilesDialog(const Report &report, EmpdupeSummary &summary, UserDialogs &dialogs,
                                         const QString &savedFilesFolder,
                                         const PaymentSummaryOptions &pdfOptions, const QString &helpPage,
                                         QWidget *parent)
    : QDialog(parent), report(report), summary(summary), dialogs(dialogs), savedFilesFolder(savedFilesFolder),
      pdfOptions(pdfOptions), helpPage(helpPage)
{
    setWindowTitle(QStringLiteral("Tallyfen - Generate Files"));
    makeRoomForTitle(*this);

    empdupeFile = new QPushButton(QStringLiteral("EMPDUPE File"), this);
    empdupeFile->setObjectName(QStringLiteral("empdupeFile"));
    empdupeFile->setToolTip(
        QStringLiteral("Click here to Generate the EMPDUPE.A01 file that you upload to the ATO"));
    empdupeFile->setAutoDefault(false);
    connect(empdupeFile, &QPushButton::clicked, this, &GenerateFilesDialog::onEmpdupeFile);

    summaryFile = new QPushButton(QStringLiteral("Summary of\nEMPDUPE File"), this);
    summaryFile->setObjectName(QStringLiteral("summary"));
    summaryFile->setToolTip(
        QStringLiteral("Click here to Generate a Summary.txt of all the data in the EMPDUPE.A01 file"));
    summaryFile->setAutoDefault(false);
    connect(summaryFile, &QPushButton::clicked, this, &GenerateFilesDialog::onSummary);

    paymentSummaries = new QPushButton(QStringLiteral("Payment Summaries"), this);
    paymentSummaries->setObjectName(QStringLiteral("paymentSummaries"));
    paymentSummaries->setToolTip(
        QStringLiteral("Click here to Generate a PDF Payment Summary for every Payee"));
    paymentSummaries->setAutoDefault(false);
    connect(paymentSummaries, &QPushButton::clicked, this, &GenerateFilesDialog::onPaymentSummaries);

    auto *buttons = new DialogButtonRow(*this);
    buttons->addHelp(helpPage, dialogs);
    QPushButton *close =
        buttons->addDismissive(QStringLiteral("Close"), QStringLiteral("Click to close this dialog"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(empdupeFile);
    layout->addWidget(summaryFile);
    layout->addWidget(paymentSummaries);
    layout->addStretch();
    layout->addWidget(buttons);
}

void GenerateFilesDialog::onEmpdupeFile()
{
    if (payeesPassTheirChecks(report, dialogs))
        GenerateEmpdupe(report, savedFilesFolder, summary, dialogs);
}

void GenerateFilesDialog::onPaymentSummaries()
{
    QtProgress progress(QStringLiteral("Making Payment Summaries..."), dialogs, this);
    PaymentSummaries run(report, pdfOptions, progress.messages());
    run.generateAll(
        [this] {
            return PaymentSummariesDialog::ask(
                this, [this] { openScreenHelp(QApplication::activeModalWidget(), helpPage, dialogs); });
        },
        &progress);
}

void GenerateFilesDialog::onSummary()
{
    summary.SaveEmpdupeSummary(savedFilesFolder, dialogs);
}

} // namespace tallyfen
