#include "ReportFile.h"

#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "Report.h"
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

namespace {

template <class Archive, class Array> void values(Archive &ar, Array &array)
{
    for (auto &item : array)
        ar.value(item);
}

template <class Archive, class Record> void payeeFields(Archive &ar, Record &record)
{
    for (const CCards::Field &field : CCards::fields()) {
        if (field.isText())
            ar.value(record.*field.text);
        else
            ar.value(record.*field.number);
    }
}

// Rows 2 to 18 of the file, after the signature. Report is const for writing.
template <class Archive, class R> void serialize(Archive &ar, R &report)
{
    values(ar, report.IntSlots);
    values(ar, report.TextSlots);
    values(ar, report.PayerSnapshot);
    values(ar, report.SupplierSnapshot);
    values(ar, report.Supplier);
    ar.value(report.ReservedTexts[0]);
    values(ar, report.Payer);
    for (int i = 1; i < Report::ReservedTextCount; ++i)
        ar.value(report.ReservedTexts[i]);
    ar.value(report.PayerRef);
    values(ar, report.Dates);
    ar.value(report.ReportYear);
    ar.value(report.PriorYear);
    ar.value(report.ReportYearNumber);

    if constexpr (Archive::isReading) {
        qint32 count = 0;
        ar.value(count);
        // The count is not trusted for allocation: records are read until it is reached or
        // the bytes run out.
        for (qint32 i = 0; i < count && ar.ok(); ++i) {
            CCards record;
            payeeFields(ar, record);
            if (ar.ok())
                report.Payees.store(std::move(record));
        }
    } else {
        ar.value(qint32(report.Payees.count()));
        for (const auto &entry : report.Payees)
            payeeFields(ar, entry.second);
    }
    values(ar, report.EmpdupeSlots);
}

} // namespace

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
        serialize(ar, report);
    }

    const bool is2012 = report.ReportYear == QLatin1String("2012");
    report.Inb2012Only() = is2012 ? 1 : 0;
    if (is2012)
        dialogs.showMessage(yearNote(), UserDialogs::Icon::Information);

    if (ar.ok())
        return ReadResult::Loaded;

    QString message;
    if (fileSignature == signature)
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

ReportFile::ReadResult ReportFile::read(const QString &path, Report &report, UserDialogs &dialogs)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::CannotOpen;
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
    serialize(ar, report);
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
    const SaveResult result = saveWholeFile(path, [&](QIODevice &file) { return writeTo(file, report); });
    if (result == SaveResult::Saved)
        return true;
    if (error)
        *error =
            result == SaveResult::AccessDenied
                ? writeAccessMessage()
                : QStringLiteral("The Report could not be saved to %1.").arg(QDir::toNativeSeparators(path));
    return false;
}

} // namespace tallyfen
