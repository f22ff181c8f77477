#include "FileStamp.h"

#include <QFile>

#include <sys/stat.h>

namespace tallyfen {

static FileStamp stampOf(const struct stat &status)
{
    return {quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size),
            qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

FileStamp FileStamp::of(const QString &path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return stampOf(status);
}

FileStamp FileStamp::ofDescriptor(int fd)
{
    struct stat status = {};
    if (::fstat(fd, &status) != 0)
        return {};
    return stampOf(status);
}

} // namespace tallyfen
