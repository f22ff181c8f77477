#pragma once

#include <QLockFile>
#include <QString>

namespace tallyfen {

class UserDialogs;

// Keeps other programs, and other runs of this one, from changing a shared file (a Report, the
// Payer List) while this one reads, changes and saves it. The lock is a file beside the shared
// one, NAME.lock, that names the program, process and host holding it. A lock left by a holder
// that died is taken over: at once on the same host (its process is gone, or the host was
// restarted), after staleAfterMinutes when it comes from another host of a network share.
class FileLock
{
public:
    static constexpr int waitSeconds = 5;
    static constexpr int staleAfterMinutes = 15;

    explicit FileLock(const QString &path);
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Waits a short time for another holder to finish. On failure tells the user which file is
    // in use and by whom, or why the lock could not be made, and returns false.
    bool acquire(UserDialogs &dialogs);
    bool isHeld() const { return lock.isLocked(); }
    // The file the lock guards, as given.
    QString path() const { return guarded; }

    static QString lockPathFor(const QString &path);

private:
    QString guarded;
    QLockFile lock;
};

} // namespace tallyfen
