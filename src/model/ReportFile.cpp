#include "ReportFile.h"

#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "Report.h"
#include "ReportLayout.h"
#include "common/FileStamp.h"
#include "common/InputFile.h"
#include "common/SaveWholeFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

namespace tallyfen {

const QString ReportFile::signature = QStringLiteral("tallyfendata4");

static const QString cautionTail = QStringLiteral(
    "\r\n\r\nProceed with caution.\r\n\r\nOstrel recommends you check the Payer and Supplier Details and run "
    "the Check All function from the Payee List before Generating any files.");

QString ReportFile::yearNote()
{
    return QStringLiteral("Note: This Version supports the 2012 year for INB type payment summaries only.");
}

ReportFile::ReadResult ReportFile::readBytes(QByteArrayView bytes, Report &report, UserDialogs &dialogs)
{
    ArchiveReader ar(bytes);
    QString fileSignature;
    ar.value(fileSignature);
    if (ar.ok()) {
        if (fileSignature != signature && fileSignature != QLatin1String("tallyfendata2") &&
            fileSignature != QLatin1String("tallyfendata1")) {
            dialogs.showMessage(QStringLiteral("Wrong Format, cannot open this file."));
            return ReadResult::WrongFormat;
        }
        serializeReport(ar, report);
    }
    // Bytes after the last value mean the file is not what it was saved as (two files joined,
    // or something appended): what was read is kept, and the Report is treated as read in part.
    const bool trailing = ar.ok() && !ar.atEnd();

    const bool is2012 = report.ReportYear == QLatin1String("2012");
    report.Inb2012Only() = is2012 ? 1 : 0;
    if (is2012)
        dialogs.showMessage(yearNote(), UserDialogs::Icon::Information);

    if (ar.ok() && !trailing)
        return ReadResult::Loaded;

    QString message;
    if (trailing)
        message = QStringLiteral("This file is damaged: it holds more bytes than its Report. The Report "
                                 "was read in full, but whatever follows it was not.");
    else if (fileSignature == signature)
        message = QStringLiteral("Although this is a Release 4 file, an error occurred on loading the data.");
    else if (fileSignature == QLatin1String("tallyfendata2"))
        message = QStringLiteral("Although this is a Release 2 file, an error occurred on loading the data.");
    else if (fileSignature == QLatin1String("tallyfendata1"))
        message =
            QStringLiteral("This file was created in an earlier version of Tallyfen and an error occurred "
                           "on loading the data.");
    else
        message = QStringLiteral("An unknown error occurred on loading the data from this file.");
    dialogs.showMessage(message + cautionTail);
    return ReadResult::LoadedInPart;
}

ReportFile::ReadResult ReportFile::read(const QString &path, Report &report, UserDialogs &dialogs,
                                        FileStamp *stamp)
{
    QFile file;
    QString problem;
    switch (openInputFile(file, path, InputLimit::report, &problem)) {
    case InputOpen::Opened:
        break;
    case InputOpen::CannotOpen:
        return ReadResult::CannotOpen;
    case InputOpen::NotRegular:
    case InputOpen::TooLarge:
        dialogs.showMessage(problem);
        return ReadResult::Refused;
    }
    if (stamp)
        *stamp = FileStamp::ofDescriptor(file.handle());
    if (file.size() == 0)
        return readBytes(QByteArrayView(), report, dialogs);
    // Mapping avoids a second copy of a large Report in memory.
    if (const uchar *mapped = file.map(0, file.size()))
        return readBytes(QByteArrayView(mapped, file.size()), report, dialogs);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return ReadResult::CannotOpen;
    return readBytes(bytes, report, dialogs);
}

static bool writeTo(QIODevice &device, const Report &report)
{
    ArchiveWriter ar(device);
    ar.value(ReportFile::signature);
    serializeReport(ar, report);
    return ar.flush();
}

QByteArray ReportFile::toBytes(const Report &report)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeTo(buffer, report);
    return bytes;
}

bool ReportFile::write(const QString &path, const Report &report, QString *error)
{
    QString reason;
    const SaveResult result = saveWholeFile(
        path, [&](QIODevice &file) { return writeTo(file, report); }, &reason);
    if (result == SaveResult::Saved)
        return true;
    if (error)
        *error = result == SaveResult::AccessDenied
                     ? writeAccessMessage()
                     : QStringLiteral("The Report could not be saved to %1: %2.")
                           .arg(QDir::toNativeSeparators(path), reason);
    return false;
}

} // namespace tallyfen
