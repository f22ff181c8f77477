#include "SaveWholeFile.h"

#include "WriteAccess.h"

#include <QFileInfo>
#include <QSaveFile>

namespace tallyfen {

namespace {

bool accessDenied(const QString &path)
{
    const QFileInfo file(path);
    return probeWriteAccess(file.absolutePath()) == WriteAccess::Denied ||
           (file.exists() && !file.isWritable());
}

} // namespace

SaveResult saveWholeFile(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    // Unbuffered, so that a short write (a full disk) shows in what write() returns: through the
    // buffer it would go unnoticed and the cut file would be committed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return accessDenied(path) ? SaveResult::AccessDenied : SaveResult::NotCreated;
    if (!write(file)) {
        file.cancelWriting();
        return SaveResult::WriteFailed;
    }
    return file.commit() ? SaveResult::Saved : SaveResult::WriteFailed;
}

bool writeAll(QIODevice &device, QByteArrayView bytes)
{
    return device.write(bytes.data(), bytes.size()) == bytes.size();
}

QString writeAccessMessage()
{
    return QStringLiteral(
        "Sorry1 - you do not seem to have write access to this \nfolder, please try a different "
        "location.");
}

} // namespace tallyfen
