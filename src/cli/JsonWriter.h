#pragma once

#include <QString>
#include <QTextStream>

#include <algorithm>

namespace tallyfen {

// JSON written by hand rather than through QJsonObject, so that keys keep the order they are
// written in and a large document streams out without being built in memory first.
class JsonWriter
{
public:
    explicit JsonWriter(QTextStream &out) : out(out) {}

    void begin(char bracket)
    {
        separate();
        out << bracket;
        first = true;
    }
    void end(char bracket)
    {
        out << bracket;
        first = false;
    }
    void key(const char *name)
    {
        separate();
        out << '"' << name << "\":";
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
        out << number;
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
    void separate()
    {
        if (!first)
            out << ',';
        first = false;
    }
    void string(const QString &text)
    {
        out << '"';
        // Most texts need no escape and go out whole.
        const bool plain = std::none_of(text.cbegin(), text.cend(), [](QChar c) {
            return c.unicode() < 0x20 || c == u'"' || c == u'\\';
        });
        if (plain) {
            out << text << '"';
            return;
        }
        for (QChar c : text) {
            switch (c.unicode()) {
            case '"':
                out << "\\\"";
                break;
            case '\\':
                out << "\\\\";
                break;
            case '\n':
                out << "\\n";
                break;
            case '\r':
                out << "\\r";
                break;
            case '\t':
                out << "\\t";
                break;
            default:
                if (c.unicode() < 0x20)
                    out << QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                else
                    out << c;
            }
        }
        out << '"';
    }

    QTextStream &out;
    bool first = true;
};

} // namespace tallyfen
