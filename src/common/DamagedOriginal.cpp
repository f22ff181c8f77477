#include "DamagedOriginal.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace tallyfen {

QString keepDamagedOriginal(const QString &path)
{
    const QString base = path + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // QFile::copy never replaces a file, so a second copy within the same second gets a number.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString copy = attempt == 0 ? base : base + u'-' + QString::number(attempt);
        if (QFileInfo::exists(copy))
            continue;
        return QFile::copy(path, copy) ? copy : QString();
    }
    return {};
}

} // namespace tallyfen
