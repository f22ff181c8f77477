#include "FileLock.h"

#include "SaveWholeFile.h"
#include "UserDialogs.h"
#include "WriteAccess.h"

#include <QDir>
#include <QFileInfo>

#include <chrono>

namespace tallyfen {

QString FileLock::lockPathFor(const QString &path)
{
    // A link shares the lock of the file it points to, which is the file a save replaces.
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    return (canonical.isEmpty() ? file.absoluteFilePath() : canonical) + QStringLiteral(".lock");
}

FileLock::FileLock(const QString &path) : guarded(path), lock(lockPathFor(path))
{
    // Long enough that no real read-change-save, even of the largest Report, outlives it.
    lock.setStaleLockTime(std::chrono::minutes(staleAfterMinutes));
}

bool FileLock::acquire(UserDialogs &dialogs)
{
    // QLockFile guards the removal of a stale lock with a second lock, NAME.lock.rmlock; a
    // holder killed in that moment leaves it behind, and nothing else would ever remove it.
    const QString removalLock = lock.fileName() + QStringLiteral(".rmlock");
    if (QFileInfo::exists(removalLock)) {
        QLockFile stale(removalLock);
        if (stale.tryLock(0))
            stale.unlock();
    }
    if (lock.tryLock(std::chrono::seconds(waitSeconds)))
        return true;
    const QString name = QDir::toNativeSeparators(guarded);
    if (lock.error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host;
        QString program;
        QString holder;
        if (lock.getLockInfo(&pid, &host, &program))
            holder = QStringLiteral(" by %1 (process %2) on %3").arg(program, QString::number(pid), host);
        dialogs.showMessage(QStringLiteral("%1 is in use%2, so it cannot be changed now.\n\nTry again when "
                                           "it is free. If that program is no longer running, remove %3.")
                                .arg(name, holder, QDir::toNativeSeparators(lock.fileName())));
        return false;
    }
    if (lock.error() == QLockFile::PermissionError ||
        probeWriteAccess(QFileInfo(lock.fileName()).absolutePath()) == WriteAccess::Denied) {
        dialogs.showMessage(writeAccessMessage());
        return false;
    }
    dialogs.showMessage(QStringLiteral("%1 cannot be changed: the lock file %2 could not be made.")
                            .arg(name, QDir::toNativeSeparators(lock.fileName())));
    return false;
}

} // namespace tallyfen
