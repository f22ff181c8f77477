#include "InputFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallyfen {

namespace {

// The limits are whole MiB or GiB, and said so.
QString limitText(qint64 bytes)
{
    return bytes % (1LL << 30) == 0 ? QStringLiteral("%1 GiB").arg(bytes >> 30)
                                    : QStringLiteral("%1 MiB").arg(bytes >> 20);
}

InputOpen judge(const struct stat &status, const QString &path, qint64 limit, QString &problem)
{
    const QString name = QDir::toNativeSeparators(path);
    if (S_ISDIR(status.st_mode)) {
        problem = QStringLiteral("%1 is a folder, not a file.").arg(name);
        return InputOpen::NotRegular;
    }
    if (!S_ISREG(status.st_mode)) {
        problem =
            QStringLiteral("%1 is not a regular file (it is a device, pipe or socket), so it is not read.")
                .arg(name);
        return InputOpen::NotRegular;
    }
    if (status.st_size > limit) {
        problem = QStringLiteral(
                      "%1 is too large to read: it holds %2 bytes, and a file of this kind holds at most %3.")
                      .arg(name, QString::number(status.st_size), limitText(limit));
        return InputOpen::TooLarge;
    }
    return InputOpen::Opened;
}

InputOpen cannotOpen(const QString &path, int error, QString &problem)
{
    problem = QStringLiteral("%1 cannot be opened: %2.")
                  .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(error)));
    return InputOpen::CannotOpen;
}

} // namespace

QString inputProblem(const QString &path, qint64 limit)
{
    QString problem;
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        cannotOpen(path, errno, problem);
    else
        judge(status, path, limit, problem);
    return problem;
}

InputOpen openInputFile(QFile &file, const QString &path, qint64 limit, QString *problem)
{
    QString unused;
    QString &said = problem ? *problem : unused;
    // Opened without waiting, so that a pipe with no writer does not block before it is refused;
    // what the path names is judged by the open file, which cannot be swapped after the check.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return cannotOpen(path, errno, said);
    struct stat status = {};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        return cannotOpen(path, error, said);
    }
    if (const InputOpen judged = judge(status, path, limit, said); judged != InputOpen::Opened) {
        ::close(fd);
        return judged;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return cannotOpen(path, EIO, said);
    }
    return InputOpen::Opened;
}

} // namespace tallyfen
