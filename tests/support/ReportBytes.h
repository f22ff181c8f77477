#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

namespace tallyfen {

// Builds Report-file bytes value by value, written straight from the file layout and
// independent of the program's own writer, so that tests can compare the two and craft files
// in the older forms.
struct ReportBytes
{
    QByteArray bytes;

    ReportBytes &i32(qint32 value)
    {
        char raw[4];
        qToLittleEndian(value, raw);
        bytes.append(raw, 4);
        return *this;
    }
    ReportBytes &i64(qint64 value)
    {
        char raw[8];
        qToLittleEndian(value, raw);
        bytes.append(raw, 8);
        return *this;
    }
    ReportBytes &length(quint32 n)
    {
        if (n < 0xff) {
            bytes.append(char(n));
        } else if (n < 0xfffe) {
            bytes.append(char(0xff));
            bytes.append(char(n & 0xff));
            bytes.append(char(n >> 8));
        } else {
            bytes.append("\xff\xff\xff", 3);
            for (int i = 0; i < 4; ++i)
                bytes.append(char((n >> (8 * i)) & 0xff));
        }
        return *this;
    }
    // The tagged UTF-16 form the program writes.
    ReportBytes &text(const QString &value)
    {
        bytes.append("\xff\xfe\xff", 3);
        length(quint32(value.size()));
        for (QChar c : value) {
            bytes.append(char(c.unicode() & 0xff));
            bytes.append(char(c.unicode() >> 8));
        }
        return *this;
    }
    // The untagged 8-bit form older files carry.
    ReportBytes &text8(const QByteArray &value)
    {
        length(quint32(value.size()));
        bytes.append(value);
        return *this;
    }
    ReportBytes &texts(int count, const QString &value = QString())
    {
        for (int i = 0; i < count; ++i)
            text(value);
        return *this;
    }
    ReportBytes &ints(int count, qint32 value = 0)
    {
        for (int i = 0; i < count; ++i)
            i32(value);
        return *this;
    }

    // An empty Report up to and including the payee count, with the given signature and year.
    static ReportBytes emptyHead(const QString &signature, const QString &year, const QString &priorYear,
                                 qint32 yearNumber, qint32 payeeCount)
    {
        ReportBytes b;
        b.text(signature).ints(172).texts(40 + 27 + 27 + 19 + 1 + 13 + 6 + 1 + 1);
        b.i64(0).i64(0).i64(0);
        b.text(year).text(priorYear).i32(yearNumber).i32(payeeCount);
        return b;
    }
};

} // namespace tallyfen
