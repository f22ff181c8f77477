#include "ArchiveWriter.h"

#include <QIODevice>
#include <QtEndian>

namespace tallyfen {

static constexpr qsizetype spillSize = 1 << 20;

ArchiveWriter::ArchiveWriter(QIODevice &device) : device(device)
{
    buffer.reserve(spillSize + 4096);
}

void ArchiveWriter::spill()
{
    if (buffer.size() >= spillSize)
        flush();
}

bool ArchiveWriter::flush()
{
    if (good && !buffer.isEmpty())
        good = device.write(buffer) == buffer.size();
    buffer.clear();
    return good;
}

bool ArchiveWriter::value(qint32 number)
{
    char bytes[4];
    qToLittleEndian<qint32>(number, bytes);
    buffer.append(bytes, 4);
    spill();
    return good;
}

bool ArchiveWriter::value(qint64 date)
{
    char bytes[8];
    qToLittleEndian<qint64>(date, bytes);
    buffer.append(bytes, 8);
    spill();
    return good;
}

bool ArchiveWriter::value(const QString &text)
{
    const qsizetype length = text.size();
    char head[10] = {char(0xff), char(0xfe), char(0xff)};
    qsizetype headSize = 3;
    if (length < 0xff) {
        head[headSize++] = char(length);
    } else if (length < 0xfffe) {
        head[headSize++] = char(0xff);
        qToLittleEndian<quint16>(quint16(length), head + headSize);
        headSize += 2;
    } else {
        head[headSize++] = char(0xff);
        head[headSize++] = char(0xff);
        head[headSize++] = char(0xff);
        qToLittleEndian<quint32>(quint32(length), head + headSize);
        headSize += 4;
    }
    buffer.append(head, headSize);
    const qsizetype at = buffer.size();
    buffer.resize(at + length * 2);
    qToLittleEndian<char16_t>(text.utf16(), length, buffer.data() + at);
    spill();
    return good;
}

} // namespace tallyfen
