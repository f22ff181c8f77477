#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <string_view>

namespace tallyfen {

// One fixed-length record of an EMPDUPE file. Every field is written at its own position and
// width, so a value of the wrong length can never move the fields after it. A value that does
// not fit its field (too long, a negative number, a character no file can carry) is noted
// rather than silently cut: a record that is not whole() must not be written to a file.
class EmpdupeRecord
{
public:
    static constexpr int Length = 628;

    // A record of spaces; the filler of every layout is whatever no field overwrote.
    EmpdupeRecord();

    // Positions are 1-based, as in the ATO's layouts.
    // Alphanumeric: padded on the right with spaces.
    void alpha(int position, int width, QStringView text);
    // Numeric: the decimal text of a value of at least 0, padded on the left with "0".
    void numeric(int position, int width, qint64 value);
    // Digits held as text (a date part, a branch number): padded on the left with "0" to the
    // width.
    void digits(int position, int width, QStringView text);
    // DDMMCCYY from the three stored date parts.
    void date(int position, QStringView day, QStringView month, QStringView year);
    // A constant of the layout, written as it stands.
    void constant(int position, std::string_view text);

    // False when a value did not fit its field; misfit() is the position of the first such field.
    bool whole() const { return firstMisfit == 0; }
    int misfit() const { return firstMisfit; }

    QStringView field(int position, int width) const;
    QString text() const;
    // Appends the record as UTF-8, with a short way for the ASCII that records normally hold.
    void appendUtf8(QByteArray &out) const;

private:
    void noteMisfit(int position)
    {
        if (firstMisfit == 0)
            firstMisfit = position;
    }

    std::array<char16_t, Length> chars;
    int firstMisfit = 0;
};

} // namespace tallyfen
