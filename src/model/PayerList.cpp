#include "PayerList.h"

#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "PayerItems.h"
#include "Report.h"
#include "common/InputFile.h"
#include "common/SaveWholeFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

namespace tallyfen {

const QString PayerList::fileName = QStringLiteral("LivePayerList.mpl");

const PayerListEntry *PayerList::find(const QString &key) const &
{
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : &it->second;
}

PayerList::ReadResult PayerList::readEntries(const QString &path, const EntryCallback &entry,
                                             QString *problem)
{
    QFile file;
    switch (openInputFile(file, path, InputLimit::payerList, problem)) {
    case InputOpen::Opened:
        break;
    case InputOpen::CannotOpen:
        return ReadResult::CannotOpen;
    case InputOpen::NotRegular:
    case InputOpen::TooLarge:
        return ReadResult::Refused;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return ReadResult::CannotOpen;
    return readEntryBytes(bytes, entry);
}

PayerList::ReadResult PayerList::readEntryBytes(QByteArrayView bytes, const EntryCallback &entry)
{
    ArchiveReader ar(bytes);
    qint32 count = 0;
    ar.value(count);
    for (qint32 i = 0; i < count && ar.ok(); ++i) {
        QString key;
        PayerListEntry payer;
        ar.value(key);
        for (QString PayerListEntry::*text : PayerListEntry::texts())
            ar.value(payer.*text);
        ar.value(payer.Date);
        if (ar.ok())
            entry(key, payer);
    }
    if (!ar.ok())
        return ReadResult::ReadFailure;
    return ar.atEnd() ? ReadResult::Read : ReadResult::TrailingBytes;
}

PayerList::ReadResult PayerList::load(const QString &path, QString *problem)
{
    if (!QFile::exists(path))
        return ReadResult::CannotOpen;
    Container read;
    const ReadResult result = readEntries(
        path, [&](const QString &key, const PayerListEntry &payer) { read.insert_or_assign(key, payer); },
        problem);
    if (result != ReadResult::CannotOpen && result != ReadResult::Refused)
        entries = std::move(read);
    return result;
}

QString PayerList::damageText(const QString &path, ReadResult result, int entriesRead)
{
    return QStringLiteral("The Payer List file %1 is damaged: %2. %3 entries could be read.")
        .arg(QDir::toNativeSeparators(path),
             result == ReadResult::TrailingBytes ? QStringLiteral("more bytes follow its last entry")
                                                 : QStringLiteral("it ends before its last entry"),
             QString::number(entriesRead));
}

static bool writeTo(QIODevice &device, const PayerList &list)
{
    ArchiveWriter ar(device);
    ar.value(qint32(list.count()));
    for (const auto &[key, payer] : list) {
        ar.value(key);
        for (QString PayerListEntry::*text : PayerListEntry::texts())
            ar.value(payer.*text);
        ar.value(payer.Date);
    }
    return ar.flush();
}

QByteArray PayerList::toBytes() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeTo(buffer, *this);
    return bytes;
}

bool PayerList::write(const QString &path, QString *reason) const
{
    return saveWholeFile(
               path, [this](QIODevice &file) { return writeTo(file, *this); }, reason) == SaveResult::Saved;
}

void PayerList::copyIntoReport(const QString &key, const PayerListEntry &payer, Report &report)
{
    report.PayerKey() = key;
    report.PayerRef = payer.Ref;
    for (const auto &[item, field] : PayerItemFields)
        report.Payer[item] = payer.*field;
    report.PayerDate() = payer.Date;
}

void PayerList::checkReportPayer(Report &report, const QString &folder, UserDialogs &dialogs)
{
    if (report.PayerKey().isEmpty())
        return;
    report.PayerNotInList() = 0;
    if (load(folder + u'/' + fileName) == ReadResult::ReadFailure) {
        report.PayerNotInList() = 2;
        dialogs.showMessage(QStringLiteral("Unable to load Payer data from file"));
        return;
    }
    const PayerListEntry *payer = find(report.PayerKey());
    if (!payer) {
        report.PayerNotInList() = 2;
        dialogs.showMessage(QStringLiteral(
            "This Payer in this file is not in the current Payer List. \r\n\r\nYou must add this Payer to "
            "the Payer "
            "List or select a Payer from the current Payer List if you intend to generate any files."));
        return;
    }
    if (payer->ABN != report.Payer[PayerABN]) {
        report.Payer[PayerABN] = payer->ABN;
        dialogs.showMessage(QStringLiteral("The Payer's ABN has been changed as per the current Payer List"),
                            UserDialogs::Icon::Information);
    }
}

} // namespace tallyfen
