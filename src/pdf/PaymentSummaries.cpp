#include "PaymentSummaries.h"

#include "FormFiller.h"
#include "PaymentSummaryFields.h"
#include "PaymentSummaryTemplates.h"
#include "common/SaveWholeFile.h"
#include "common/WriteAccess.h"
#include "model/Report.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace tallyfen {

namespace {

const QString folderCaption = QStringLiteral("Please select a folder for saving Payment Summaries:");

} // namespace

const QString PaymentSummaries::payerNotInListMessage =
    QStringLiteral("The current Payer in this Report is not in the Payer List. \n"
                   "Please Add this Payer to the Payer List or select a different Payer.");

PaymentSummaries::PaymentSummaries(const Report &report, const PaymentSummaryOptions &options,
                                   UserDialogs &dialogs)
    : report(report), options(options), dialogs(dialogs)
{
}

QString PaymentSummaries::batchDateText(QDate date)
{
    return date.toString(QStringLiteral("d/M/yyyy"));
}

QString PaymentSummaries::singleDateText(QDate date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

Outcome PaymentSummaries::generateAll(const AskBatchSettings &askSettings, Progress *progress)
{
    if (report.PayerNotInList() == 2) {
        dialogs.showMessage(payerNotInListMessage);
        return Outcome::Refused;
    }
    const std::optional<BatchSettings> settings = askSettings();
    if (!settings)
        return Outcome::Cancelled;

    generated = 0;
    failed = 0;
    const QString folder = dialogs.folderName(folderCaption, options.pdfFolder);
    if (folder.isEmpty())
        return Outcome::Cancelled;
    // A folder not made yet is made, as the user expects of a folder named for the output; its
    // parent must exist, so that a mistyped path does not grow a tree of folders.
    if (!QFileInfo::exists(folder))
        QDir().mkdir(folder);
    switch (probeWriteAccess(folder)) {
    case WriteAccess::Granted:
        break;
    case WriteAccess::Denied:
        dialogs.showMessage(QStringLiteral("Sorry1 - you do not seem to have write access to this \n"
                                           "folder, please try a different location."));
        return Outcome::Refused;
    case WriteAccess::Failed:
        dialogs.showMessage(QStringLiteral("Sorry3 - you do not seem to have write access to this \n"
                                           "folder, please try a different location."));
        return Outcome::Refused;
    }

    const QString signingDate = batchDateText(settings->signingDate);
    const qint64 total = report.Payees.count();
    qint64 done = 0;
    bool stopped = false;
    QSet<QString> made;
    for (const auto &[id, payee] : report.Payees) {
        if (progress && !progress->advance(done++, total)) {
            stopped = true;
            break;
        }
        // Skipping names taken in this run (name00, name01, ...) as far as needed means an
        // earlier payee's file is never replaced.
        const QString path = PaymentSummaryName::freePath(
            folder, PaymentSummaryName::build(settings->pattern, payee, report), made);
        made.insert(path);
        QString reason;
        switch (makeFile(payee, path, signingDate, &reason)) {
        case Made::Written:
            ++generated;
            break;
        case Made::FillFailed:
            ++failed;
            showFillFailure(payee);
            break;
        case Made::WriteFailed:
            // A file that cannot be written (a full disk, a folder gone) stops the run: every
            // later file would fail the same way.
            ++failed;
            dialogs.showMessage(QStringLiteral("%1 could not be written: %2.\n\n%3 Payment Summaries are "
                                               "complete; the run was stopped.")
                                    .arg(QDir::toNativeSeparators(path), reason, QString::number(generated)));
            return Outcome::Failed;
        }
    }
    // A stopped run keeps the files it made, and says how many there are.
    dialogs.showMessage(QString::number(generated) + QLatin1String(" Payment Summaries Generated"),
                        UserDialogs::Icon::Information);
    return stopped ? Outcome::Cancelled : Outcome::Done;
}

Outcome PaymentSummaries::generateOne(qint32 payeeID, const AskSigningDate &askDate)
{
    const Payee *payee = report.Payees.find(payeeID);
    if (!payee)
        return Outcome::Refused;
    const std::optional<QDate> date = askDate();
    if (!date)
        return Outcome::Cancelled;
    FileBox box;
    box.proposedName = QStringLiteral("Payment_Summary");
    box.defaultExtension = QStringLiteral("pdf");
    box.filter = QStringLiteral("PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*||");
    box.overwritePrompt = true;
    box.startFolder = options.pdfFolder;
    const QString path = dialogs.saveFileName(box);
    if (path.isEmpty())
        return Outcome::Cancelled;

    switch (makeFile(*payee, path, singleDateText(*date))) {
    case Made::Written:
        dialogs.showMessage(QStringLiteral("Payment Summary Saved."), UserDialogs::Icon::Information);
        return Outcome::Done;
    case Made::FillFailed:
        showFillFailure(*payee);
        return Outcome::Failed;
    case Made::WriteFailed:
        break;
    }
    dialogs.showMessage(
        QStringLiteral("PDF Payment Summary not Saved. \nCheck that you have write permission."
                       "\n\nTry a different location."));
    return Outcome::Failed;
}

PaymentSummaries::Made PaymentSummaries::makeFile(const Payee &payee, const QString &path,
                                                  const QString &signingDate, QString *reason)
{
    const int id = PaymentSummaryTemplates::templateId(payee, report.ReportYearNumber);
    auto cached = templates.find(id);
    if (cached == templates.end())
        cached = templates.insert(id, PaymentSummaryTemplates::bytes(id));

    QByteArray pdf;
    const FormValues values = PaymentSummaryFields::forPayee(payee, report, signingDate, options.printZero);
    if (!FormFiller::fill(*cached, values, &pdf))
        return Made::FillFailed;

    if (saveWholeFile(
            path, [&pdf](QIODevice &file) { return writeAll(file, pdf); }, reason) != SaveResult::Saved)
        return Made::WriteFailed;
    return Made::Written;
}

void PaymentSummaries::showFillFailure(const Payee &payee)
{
    QChar ref = u'a';
    if (payee.PayeeType == QLatin1String("BUS"))
        ref = u'b';
    else if (payee.PayeeType == QLatin1String("ETP"))
        ref = u'c';
    dialogs.showMessage(
        QStringLiteral("An unknown error has occurred during \nthe file save process - Ref #1032") + ref +
        u'.');
}

} // namespace tallyfen
