#include "WriteAccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tallyfen {

WriteAccess probeWriteAccess(const QString &folder)
{
    // Created exclusively under a random name: a file the user keeps in the folder, even one
    // called mytemp.foo, is never opened, truncated or removed by the probe.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString name = QStringLiteral("/mytemp-%1-%2.foo")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
        const QByteArray path = QFile::encodeName(folder + name);
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(path.constData());
            return WriteAccess::Granted;
        }
        if (errno != EEXIST)
            return errno == EACCES || errno == EPERM || errno == EROFS ? WriteAccess::Denied
                                                                       : WriteAccess::Failed;
    }
    return WriteAccess::Failed;
}

} // namespace tallyfen
