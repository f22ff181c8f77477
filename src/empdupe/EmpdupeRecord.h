#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <string_view>

namespace tallyfen {

// One fixed-length record of an EMPDUPE file. Every field is written at its own position and
// width, so a value of the wrong length can never move the fields after it.
class EmpdupeRecord
{
public:
    static constexpr int Length = 628;

    // A record of spaces; the filler of every layout is whatever no field overwrote.
    EmpdupeRecord();

    // Positions are 1-based, as in the ATO's layouts.
    // Alphanumeric: cut to the width, padded on the right with spaces.
    void alpha(int position, int width, QStringView text);
    // Numeric: the decimal text of the value, cut to its first width characters or padded on the
    // left with "0".
    void numeric(int position, int width, qint64 value);
    // Digits held as text (a date part, a branch number): padded on the left with "0" to the
    // width, or cut to its first width characters.
    void digits(int position, int width, QStringView text);
    // DDMMCCYY from the three stored date parts.
    void date(int position, QStringView day, QStringView month, QStringView year);
    // A constant of the layout, written as it stands.
    void constant(int position, std::string_view text);

    QStringView field(int position, int width) const;
    QString text() const;
    // Appends the record as UTF-8, with a short way for the ASCII that records normally hold.
    void appendUtf8(QByteArray &out) const;

private:
    std::array<char16_t, Length> chars;
};

} // namespace tallyfen
