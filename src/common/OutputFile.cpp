#include "OutputFile.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace tallyfen {

QString outputProblem(const QString &path, const QStringList &inputs)
{
    struct stat target = {};
    if (::stat(QFile::encodeName(path).constData(), &target) != 0)
        return {};
    const QString name = QDir::toNativeSeparators(path);
    if (S_ISDIR(target.st_mode))
        return QStringLiteral("%1 is a folder: name a file to write.").arg(name);
    if (!S_ISREG(target.st_mode))
        return QStringLiteral(
                   "%1 is not a regular file (it is a device, pipe or socket), so nothing is written "
                   "to it.")
            .arg(name);
    for (const QString &input : inputs) {
        struct stat read = {};
        if (::stat(QFile::encodeName(input).constData(), &read) == 0 && read.st_dev == target.st_dev &&
            read.st_ino == target.st_ino)
            return QStringLiteral("%1 is the file being read (%2), so it cannot also be written.")
                .arg(name, QDir::toNativeSeparators(input));
    }
    return {};
}

} // namespace tallyfen
