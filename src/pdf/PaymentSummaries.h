#pragma once

#include "PaymentSummaryName.h"
#include "common/Progress.h"
#include "common/UserDialogs.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>

namespace tallyfen {

class Payee;
class Report;

// The preferences a run reads: "Print Zero" and the "Path Payee PDF Files" folder.
struct PaymentSummaryOptions
{
    QString printZero = QStringLiteral("Yes");
    QString pdfFolder;
};

// What the Payment Summaries dialog returns for a batch run.
struct BatchSettings
{
    QDate signingDate;
    NamePattern pattern;
};

// Makes payment summary PDFs from the open Report: for every payee into one folder, or for a
// single payee into a chosen file. The questions of the dialogs are asked through callbacks so
// that the desktop program can show its screens and the command line answer from arguments.
class PaymentSummaries
{
public:
    using AskBatchSettings = std::function<std::optional<BatchSettings>()>;
    using AskSigningDate = std::function<std::optional<QDate>()>;

    PaymentSummaries(const Report &report, const PaymentSummaryOptions &options, UserDialogs &dialogs);

    // Refused when the Payer is not in the Payer List or the folder cannot be written;
    // Cancelled when the dialog or the folder box is cancelled, or when progress said stop (the
    // files made are kept and counted); Failed when a file could not be written, which stops
    // the run (the files made are kept and counted); Done otherwise, even when some payees
    // could not be filled (see failedCount). A folder that does not exist yet is made.
    Outcome generateAll(const AskBatchSettings &askSettings, Progress *progress = nullptr);
    // Cancelled when the dialog or the save box is cancelled, Failed when the file was not
    // made, Refused when there is no such payee.
    Outcome generateOne(qint32 payeeID, const AskSigningDate &askDate);

    int generatedCount() const { return generated; }
    int failedCount() const { return failed; }

    // The signing date as printed: 5/7/2022 in a batch run, 05/07/2022 for a single payee.
    static QString batchDateText(QDate date);
    static QString singleDateText(QDate date);

    static const QString payerNotInListMessage;

private:
    enum class Made { Written, FillFailed, WriteFailed };
    Made makeFile(const Payee &payee, const QString &path, const QString &signingDate,
                  QString *reason = nullptr);
    void showFillFailure(const Payee &payee);

    const Report &report;
    PaymentSummaryOptions options;
    UserDialogs &dialogs;
    QHash<int, QByteArray> templates;
    int generated = 0;
    int failed = 0;
};

} // namespace tallyfen
