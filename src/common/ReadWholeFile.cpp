#include "ReadWholeFile.h"

#include <QFile>

namespace tallyfen {

std::optional<QByteArray> readWholeFile(const QString &path, qint64 limit, QString *problem)
{
    QFile file;
    QString refused;
    switch (openInputFile(file, path, limit, &refused)) {
    case InputOpen::Opened: {
        QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return std::nullopt;
        return bytes;
    }
    case InputOpen::CannotOpen:
        return std::nullopt;
    case InputOpen::NotRegular:
    case InputOpen::TooLarge:
        break;
    }
    if (problem)
        *problem = refused;
    return std::nullopt;
}

} // namespace tallyfen
