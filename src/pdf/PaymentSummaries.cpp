#include "PaymentSummaries.h"

#include "FormFiller.h"
#include "PaymentSummaryFields.h"
#include "PaymentSummaryTemplates.h"
#include "common/SaveWholeFile.h"
#include "model/Report.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tallyfen {

namespace {

enum class FolderAccess { Writable, Denied, Failed };

// Proves write access by making and removing a probe file, as the other folders of the program
// are proved. A probe file that is there already is somebody's: it is left untouched.
FolderAccess probeFolder(const QString &folder)
{
    const QByteArray probe = QFile::encodeName(folder + QLatin1String("/mytemp.foo"));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) {
        if (errno == EEXIST && ::access(probe.constData(), W_OK) == 0)
            return FolderAccess::Writable;
        return errno == EACCES || errno == EPERM ? FolderAccess::Denied : FolderAccess::Failed;
    }
    ::close(fd);
    ::unlink(probe.constData());
    return FolderAccess::Writable;
}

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
    switch (probeFolder(folder)) {
    case FolderAccess::Writable:
        break;
    case FolderAccess::Denied:
        dialogs.showMessage(QStringLiteral("Sorry1 - you do not seem to have write access to this \n"
                                           "folder, please try a different location."));
        return Outcome::Refused;
    case FolderAccess::Failed:
        dialogs.showMessage(QStringLiteral("Sorry3 - you do not seem to have write access to this \n"
                                           "folder, please try a different location."));
        return Outcome::Refused;
    }

    const QString signingDate = batchDateText(settings->signingDate);
    const qint64 total = report.Payees.count();
    qint64 done = 0;
    bool stopped = false;
    for (const auto &[id, payee] : report.Payees) {
        if (progress && !progress->advance(done++, total)) {
            stopped = true;
            break;
        }
        // Skipping taken names (name00, name01, ...) as far as needed means an earlier payee's
        // file is never replaced.
        const QString path =
            PaymentSummaryName::freePath(folder, PaymentSummaryName::build(settings->pattern, payee, report));
        switch (makeFile(payee, path, signingDate)) {
        case Made::Written:
            ++generated;
            break;
        case Made::FillFailed:
        case Made::WriteFailed:
            ++failed;
            showFillFailure(payee);
            break;
        }
    }
    // A stopped run keeps the files it made, and says how many there are.
    dialogs.showMessage(QString::number(generated) + QLatin1String(" Payment Summaries Generated"),
                        UserDialogs::Icon::Information);
    return stopped ? Outcome::Cancelled : Outcome::Done;
}

Outcome PaymentSummaries::generateOne(qint32 payeeID, const AskSigningDate &askDate)
{
    const CCards *payee = report.Payees.find(payeeID);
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

PaymentSummaries::Made PaymentSummaries::makeFile(const CCards &payee, const QString &path,
                                                  const QString &signingDate)
{
    const int id = PaymentSummaryTemplates::templateId(payee, report.ReportYearNumber);
    auto cached = templates.find(id);
    if (cached == templates.end())
        cached = templates.insert(id, PaymentSummaryTemplates::bytes(id));

    QByteArray pdf;
    const FormValues values = PaymentSummaryFields::forPayee(payee, report, signingDate, options.printZero);
    if (!FormFiller::fill(*cached, values, &pdf))
        return Made::FillFailed;

    if (saveWholeFile(path, [&pdf](QIODevice &file) { return writeAll(file, pdf); }) != SaveResult::Saved)
        return Made::WriteFailed;
    return Made::Written;
}

void PaymentSummaries::showFillFailure(const CCards &payee)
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
