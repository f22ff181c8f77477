#include "ArchiveReader.h"

#include "common/Windows1252.h"

#include <QtEndian>

namespace tallyfen {

bool ArchiveReader::take(qsizetype count, const char *&out)
{
    if (!good || count < 0 || count > data.size() - pos)
        return good = false;
    out = data.data() + pos;
    pos += count;
    return true;
}

bool ArchiveReader::takeByte(quint8 &byte)
{
    const char *p;
    if (!take(1, p))
        return false;
    byte = quint8(*p);
    return true;
}

bool ArchiveReader::takeWord(quint16 &word)
{
    const char *p;
    if (!take(2, p))
        return false;
    word = qFromLittleEndian<quint16>(p);
    return true;
}

bool ArchiveReader::takeDword(quint32 &dword)
{
    const char *p;
    if (!take(4, p))
        return false;
    dword = qFromLittleEndian<quint32>(p);
    return true;
}

bool ArchiveReader::value(qint32 &number)
{
    quint32 raw;
    if (!takeDword(raw))
        return false;
    number = qint32(raw);
    return true;
}

bool ArchiveReader::value(qint64 &date)
{
    const char *p;
    if (!take(8, p))
        return false;
    date = qFromLittleEndian<qint64>(p);
    return true;
}

bool ArchiveReader::value(QString &text)
{
    bool wide = false;
    quint32 length = 0;
    // The length scheme: a byte below FF, else FF and a word below FFFF, else FF FFFF and a
    // dword. The word FFFE in place of a length marks a UTF-16 text; its length follows.
    for (int round = 0; round < 2; ++round) {
        quint8 byte;
        if (!takeByte(byte))
            return false;
        if (byte < 0xff) {
            length = byte;
            break;
        }
        quint16 word;
        if (!takeWord(word))
            return false;
        if (word == 0xfffe) {
            if (wide)
                return good = false;
            wide = true;
            continue;
        }
        if (word < 0xffff) {
            length = word;
            break;
        }
        if (!takeDword(length))
            return false;
        break;
    }

    const char *p;
    if (!take(qsizetype(length) * (wide ? 2 : 1), p))
        return false;
    if (!wide) {
        text = fromWindows1252(QByteArrayView(p, length));
        return true;
    }
    text = sharedText(p, length);
    return true;
}

QString ArchiveReader::sharedText(const char *utf16le, quint32 length)
{
    static constexpr quint32 longestShared = 12;
    const qsizetype bytes = qsizetype(length) * 2;
    if (length == 0)
        return QString();
    if (length > longestShared || Q_BYTE_ORDER != Q_LITTLE_ENDIAN) {
        QString text(qsizetype(length), Qt::Uninitialized);
        qFromLittleEndian<char16_t>(utf16le, length, text.data());
        return text;
    }
    QString &slot = shared[qHash(QByteArrayView(utf16le, bytes)) % sharedSlots];
    if (slot.size() != qsizetype(length) || memcmp(slot.utf16(), utf16le, bytes) != 0)
        slot = QString(reinterpret_cast<const QChar *>(utf16le), qsizetype(length));
    return slot;
}

} // namespace tallyfen
