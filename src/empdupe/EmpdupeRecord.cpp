#include "EmpdupeRecord.h"

#include <algorithm>

namespace tallyfen {

EmpdupeRecord::EmpdupeRecord()
{
    chars.fill(u' ');
}

void EmpdupeRecord::alpha(int position, int width, QStringView text)
{
    // A surrogate half alone has no UTF-8 form: it would be written as some other character.
    if (text.size() > width || !text.isValidUtf16())
        noteMisfit(position);
    char16_t *to = chars.data() + position - 1;
    const qsizetype used = std::min<qsizetype>(text.size(), width);
    std::copy_n(text.utf16(), used, to);
    std::fill(to + used, to + width, u' ');
}

void EmpdupeRecord::numeric(int position, int width, qint64 value)
{
    char buffer[24];
    int length = 0;
    quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    do {
        buffer[length++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        buffer[length++] = '-';
    if (value < 0 || length > width)
        noteMisfit(position);
    std::reverse(buffer, buffer + length);
    char16_t *to = chars.data() + position - 1;
    const int padding = std::max(0, width - length);
    std::fill(to, to + padding, u'0');
    std::copy_n(buffer, width - padding, to + padding);
}

void EmpdupeRecord::digits(int position, int width, QStringView text)
{
    if (text.size() > width)
        noteMisfit(position);
    char16_t *to = chars.data() + position - 1;
    const qsizetype used = std::min<qsizetype>(text.size(), width);
    const qsizetype padding = width - used;
    std::fill(to, to + padding, u'0');
    std::copy_n(text.utf16(), used, to + padding);
}

void EmpdupeRecord::date(int position, QStringView day, QStringView month, QStringView year)
{
    digits(position, 2, day);
    digits(position + 2, 2, month);
    digits(position + 4, 4, year);
}

void EmpdupeRecord::constant(int position, std::string_view text)
{
    std::copy(text.begin(), text.end(), chars.data() + position - 1);
}

QStringView EmpdupeRecord::field(int position, int width) const
{
    return QStringView(chars.data() + position - 1, width);
}

QString EmpdupeRecord::text() const
{
    return QString(reinterpret_cast<const QChar *>(chars.data()), Length);
}

void EmpdupeRecord::appendUtf8(QByteArray &out) const
{
    const QStringView text(chars.data(), Length);
    // Narrowed in one plain loop that the compiler can vectorise; redone the long way only when
    // a character turns out not to be ASCII.
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char *to = out.data() + start;
    const char16_t *from = text.utf16();
    char16_t seen = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        seen |= from[i];
        to[i] = char(from[i]);
    }
    if (seen >= 0x80) {
        out.resize(start);
        out.append(text.toUtf8());
    }
}

} // namespace tallyfen
