#include "WriteAccess.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tallyfen {

WriteAccess probeWriteAccess(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/mytemp.foo"));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == EACCES || errno == EPERM || errno == EROFS ? WriteAccess::Denied
                                                                   : WriteAccess::Failed;
    ::close(fd);
    ::unlink(path.constData());
    return WriteAccess::Granted;
}

} // namespace tallyfen
