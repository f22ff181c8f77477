#pragma once

#include <QString>
#include <QTextStream>

#include <charconv>

namespace tallyfen {

// JSON written by hand rather than through QJsonObject, so that keys keep the order they are
// written in and a large document streams out without being built in memory first. The text is
// gathered in a buffer and handed to the stream in large pieces, and wholly once the outermost
// bracket closes: a Report of 250,000 payees makes 18 million keys and values, and the stream's
// cost per call would dominate.
class JsonWriter
{
public:
    explicit JsonWriter(QTextStream &out) : out(out) { buffer.reserve(FlushSize + 4096); }
    ~JsonWriter() { flush(); }

    void begin(char bracket)
    {
        separate();
        buffer += QLatin1Char(bracket);
        first = true;
        ++depth;
    }
    void end(char bracket)
    {
        buffer += QLatin1Char(bracket);
        first = false;
        if (--depth == 0 || buffer.size() >= FlushSize)
            flush();
    }
    // Keys are plain ASCII names: the Report's items, the payee fields and fixed words.
    void key(const char *name)
    {
        separate();
        buffer += QLatin1Char('"');
        buffer += QLatin1StringView(name);
        buffer += QLatin1StringView("\":");
        first = true;
    }
    void item(const QString &text)
    {
        separate();
        string(text);
    }
    void item(qint32 number) { item(qint64(number)); }
    void item(qint64 number)
    {
        separate();
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, number);
        buffer += QLatin1StringView(digits, written.ptr - digits);
    }
    template <class T> void field(const char *name, const T &value)
    {
        key(name);
        item(value);
    }
    template <class Array> void array(const char *name, const Array &values)
    {
        key(name);
        begin('[');
        for (const auto &value : values)
            item(value);
        end(']');
    }

private:
    void flush()
    {
        out << buffer;
        buffer.clear();
    }

    static constexpr qsizetype FlushSize = 1 << 20;

    static bool needsEscape(char16_t c) { return c < 0x20 || c == u'"' || c == u'\\'; }

    void separate()
    {
        if (!first)
            buffer += QLatin1Char(',');
        first = false;
    }
    // Runs of characters that need no escape are copied whole.
    void string(const QString &text)
    {
        buffer += QLatin1Char('"');
        const char16_t *const data = reinterpret_cast<const char16_t *>(text.constData());
        const qsizetype size = text.size();
        qsizetype runStart = 0;
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t c = data[i];
            if (!needsEscape(c))
                continue;
            buffer += QStringView(data + runStart, i - runStart);
            runStart = i + 1;
            escape(c);
        }
        buffer += QStringView(data + runStart, size - runStart);
        buffer += QLatin1Char('"');
    }
    void escape(char16_t c)
    {
        switch (c) {
        case u'"':
            buffer += QLatin1StringView("\\\"");
            break;
        case u'\\':
            buffer += QLatin1StringView("\\\\");
            break;
        case u'\n':
            buffer += QLatin1StringView("\\n");
            break;
        case u'\r':
            buffer += QLatin1StringView("\\r");
            break;
        case u'\t':
            buffer += QLatin1StringView("\\t");
            break;
        default:
            buffer += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
        }
    }

    QTextStream &out;
    QString buffer;
    bool first = true;
    int depth = 0;
};

} // namespace tallyfen
