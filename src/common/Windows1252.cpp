#include "Windows1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace tallyfen {

namespace {

// Every byte of the code page stands for one UTF-16 unit, so one table, taken once from the
// system's codec, decodes at memory speed and any length: making a codec per text was slow, and
// the codec itself gives up on inputs of 512 MiB and more.
const std::array<char16_t, 256> &decodingTable()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> units{};
        QStringDecoder decoder("windows-1252");
        for (int byte = 0; byte < 256; ++byte) {
            const char c = char(byte);
            const QString unit = decoder.decode(QByteArrayView(&c, 1));
            units[byte] = unit.size() == 1 ? unit.at(0).unicode() : char16_t(QChar::ReplacementCharacter);
        }
        return units;
    }();
    return table;
}

} // namespace

QString fromWindows1252(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return QString();
    const std::array<char16_t, 256> &table = decodingTable();
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char c : bytes)
        *out++ = table[uchar(c)];
    return text;
}

QByteArray toWindows1252(QStringView text)
{
    QStringEncoder encoder("windows-1252");
    return encoder.encode(text);
}

} // namespace tallyfen
