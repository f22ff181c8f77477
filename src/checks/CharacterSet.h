#pragma once

#include <QByteArray>
#include <QStringView>

#include <bitset>

namespace tallyfen {

// A set of allowed single-byte characters, kept in the order they were added.
class CharacterSet
{
public:
    // Adds every code from low to high that is not yet present; nothing when low > high.
    void AddRange(uchar low, uchar high);
    void AddChar(uchar c);
    bool Contains(char16_t c) const { return c < 256 && present.test(c); }
    // 1-based position of the first character from start on that is not in the set, or 0 when
    // every character is allowed (or start lies beyond the text).
    qsizetype FindInvalidChar(QStringView text, qsizetype start = 1) const;
    const QByteArray &characters() const { return codes; }

    static const CharacterSet &TextCharSet();
    static const CharacterSet &PhoneCharSet();
    static const CharacterSet &FileRefCharSet();

private:
    QByteArray codes;
    std::bitset<256> present;
};

} // namespace tallyfen
