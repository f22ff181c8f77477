#include "SaveWholeFile.h"

#include "WriteAccess.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace tallyfen {

namespace {

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool accessDenied(const QString &path)
{
    const QFileInfo file(path);
    return probeWriteAccess(file.absolutePath()) == WriteAccess::Denied ||
           (file.exists() && !file.isWritable());
}

// Where the finished file is named just before it replaces the old one: hidden, marked as
// ours, and the same for every save of one file, so that a save killed in that moment leaves
// the only name the next save removes.
QByteArray finishedName(const QFileInfo &target)
{
    return QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                             QStringLiteral(".tallyfen-saving"));
}

// Writes into a file with no name in the target's folder, and gives it a name only once it is
// whole and on the disk, for the moment before it replaces the old file. Nothing is returned
// when the folder's filesystem has no such files.
std::optional<SaveResult> saveThroughUnnamedFile(const QFileInfo &target,
                                                 const std::function<bool(QIODevice &)> &write,
                                                 QString &reason)
{
    const int fd =
        ::open(QFile::encodeName(target.absolutePath()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0)
        return std::nullopt;
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    // A file that is replaced keeps its permissions.
    struct stat old = {};
    if (::stat(QFile::encodeName(target.absoluteFilePath()).constData(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    errno = 0;
    if (!write(file)) {
        // A short write leaves the device without an error of its own; errno then says why.
        reason = errno != 0 ? systemError() : file.errorString();
        return SaveResult::WriteFailed;
    }
    if (::fsync(fd) != 0) {
        reason = systemError();
        return SaveResult::WriteFailed;
    }
    const QByteArray named = finishedName(target);
    ::unlink(named.constData());
    const QByteArray handle = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, handle.constData(), AT_FDCWD, named.constData(), AT_SYMLINK_FOLLOW) != 0) {
        reason = systemError();
        return SaveResult::WriteFailed;
    }
    file.close();
    if (::rename(named.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        reason = systemError();
        ::unlink(named.constData());
        return SaveResult::WriteFailed;
    }
    return SaveResult::Saved;
}

} // namespace

// Both ways write unbuffered, so that a short write (a full disk) shows in what write() returns:
// through a buffer it would go unnoticed and the cut file would be committed.
SaveResult saveWholeFile(const QString &path, const std::function<bool(QIODevice &)> &write, QString *reason)
{
    QString failure;
    const SaveResult result = [&] {
        // A link is followed, so that the file it points to is replaced and the link stays.
        QFileInfo target(path);
        if (target.isSymLink() && target.exists())
            target = QFileInfo(target.canonicalFilePath());
        if (target.isDir()) {
            failure = QStringLiteral("it is a folder");
            return SaveResult::NotCreated;
        }
        if (target.exists() && !target.isFile()) {
            failure = QStringLiteral("it is not a regular file");
            return SaveResult::NotCreated;
        }
        if (target.exists() && !target.isWritable()) {
            failure = QString::fromLocal8Bit(std::strerror(EACCES));
            return SaveResult::AccessDenied;
        }
        if (const std::optional<SaveResult> saved = saveThroughUnnamedFile(target, write, failure))
            return *saved;

        // Elsewhere the temporary file has a name while it is written.
        QSaveFile file(target.absoluteFilePath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            failure = file.errorString();
            return accessDenied(path) ? SaveResult::AccessDenied : SaveResult::NotCreated;
        }
        if (!write(file)) {
            failure = file.errorString();
            file.cancelWriting();
            return SaveResult::WriteFailed;
        }
        if (file.commit())
            return SaveResult::Saved;
        failure = file.errorString();
        return SaveResult::WriteFailed;
    }();
    if (reason)
        *reason = failure;
    return result;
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
