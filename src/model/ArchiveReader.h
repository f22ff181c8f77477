#pragma once

#include <QByteArrayView>
#include <QString>

#include <memory>

namespace tallyfen {

// Reads the value encodings of the program's binary files (Report and Payer List): 32-bit
// integers, 64-bit dates and length-tagged texts, all little-endian. Once a read fails every
// later read fails too, so a caller may read a whole row and check ok() once.
class ArchiveReader
{
public:
    static constexpr bool isReading = true;

    explicit ArchiveReader(QByteArrayView bytes) : data(bytes) {}

    bool ok() const { return good; }
    bool atEnd() const { return pos >= data.size(); }

    bool value(qint32 &number);
    bool value(qint64 &date);
    // A text in either form: tagged UTF-16, or 8-bit Windows-1252 without the tag.
    bool value(QString &text);

private:
    bool take(qsizetype count, const char *&out);
    bool takeByte(quint8 &byte);
    bool takeWord(quint16 &word);
    bool takeDword(quint32 &dword);

    QString sharedText(const char *utf16le, quint32 length);

    QByteArrayView data;
    qsizetype pos = 0;
    bool good = true;
    // Short texts repeat from payee to payee (types, states, dates, "Yes"); equal ones share
    // one buffer, which keeps a large Report small and quick to read.
    static constexpr int sharedSlots = 4096;
    std::unique_ptr<QString[]> shared{new QString[sharedSlots]};
};

} // namespace tallyfen
