#pragma once

#include "pdf/PaymentSummaries.h"

#include <QDialog>

class QPushButton;

namespace tallyfen {

class EmpdupeSummary;
class Report;
class UserDialogs;

// Generate Files: writes the EMPDUPE lodgement file of the open Report and saves its summary.
class GenerateFilesDialog : public QDialog
{
    Q_OBJECT

public:
    // The summary outlives the dialog so that it can still be saved after the dialog is reopened.
    GenerateFilesDialog(const Report &report, EmpdupeSummary &summary, UserDialogs &dialogs,
                        const QString &savedFilesFolder, const PaymentSummaryOptions &pdfOptions = {},
                        const QString &helpPage = QString(), QWidget *parent = nullptr);

private:
    void onEmpdupeFile();
    void onSummary();
    void onPaymentSummaries();

    const Report &report;
    EmpdupeSummary &summary;
    UserDialogs &dialogs;
    QString savedFilesFolder;
    PaymentSummaryOptions pdfOptions;
    QString helpPage;
    QPushButton *empdupeFile;
    QPushButton *summaryFile;
    QPushButton *paymentSummaries;
};

} // namespace tallyfen
