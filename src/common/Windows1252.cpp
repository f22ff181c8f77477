#include "Windows1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace tallyfen {

QString fromWindows1252(QByteArrayView bytes)
{
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

QByteArray toWindows1252(QStringView text)
{
    QStringEncoder encoder("windows-1252");
    return encoder.encode(text);
}

} // namespace tallyfen
