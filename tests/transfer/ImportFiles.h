#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tallyfen {

// Import files for tests: 19 header lines, then the payee lines given, each ended by the line
// end given.
inline QByteArray importFile(const QList<QByteArray> &lines, const QByteArray &lineEnd = "\r\n")
{
    QByteArray bytes;
    for (int i = 1; i <= 19; ++i)
        bytes += "header line " + QByteArray::number(i) + lineEnd;
    for (const QByteArray &line : lines)
        bytes += line + lineEnd;
    return bytes;
}

// A payee line of count fields: the values given by column number (1-based), every other empty.
inline QByteArray payeeLine(int count, const QList<std::pair<int, QByteArray>> &values)
{
    QList<QByteArray> fields(count);
    for (const auto &[column, value] : values)
        fields[column - 1] = value;
    return fields.join('\t');
}

} // namespace tallyfen
