#include "CharacterSet.h"

namespace tallyfen {

void CharacterSet::AddRange(uchar low, uchar high)
{
    for (int c = low; c <= high; ++c)
        AddChar(uchar(c));
}

void CharacterSet::AddChar(uchar c)
{
    if (present.test(c))
        return;
    present.set(c);
    codes.append(char(c));
}

qsizetype CharacterSet::FindInvalidChar(QStringView text, qsizetype start) const
{
    start = std::max<qsizetype>(start, 1);
    if (start > text.size())
        return 0;
    for (qsizetype i = start - 1; i < text.size(); ++i) {
        if (!Contains(text[i].unicode()))
            return i + 1;
    }
    return 0;
}

static void addChars(CharacterSet &set, const char *chars)
{
    for (; *chars; ++chars)
        set.AddChar(uchar(*chars));
}

// The sets never change, so each is built once and shared.
const CharacterSet &CharacterSet::TextCharSet()
{
    static const CharacterSet set = [] {
        CharacterSet s;
        s.AddRange('a', 'z');
        s.AddRange('A', 'Z');
        s.AddChar(' ');
        s.AddRange('0', '9');
        addChars(s, "!@#$%^&*()_+-={}[]|\\:;'<>?,/~`");
        return s;
    }();
    return set;
}

const CharacterSet &CharacterSet::PhoneCharSet()
{
    static const CharacterSet set = [] {
        CharacterSet s;
        s.AddChar(' ');
        s.AddRange('0', '9');
        addChars(s, "+()-");
        return s;
    }();
    return set;
}

const CharacterSet &CharacterSet::FileRefCharSet()
{
    static const CharacterSet set = [] {
        CharacterSet s;
        s.AddRange('a', 'z');
        s.AddRange('A', 'Z');
        s.AddChar(' ');
        s.AddRange('0', '9');
        addChars(s, "()&/'\"-#");
        return s;
    }();
    return set;
}

} // namespace tallyfen
