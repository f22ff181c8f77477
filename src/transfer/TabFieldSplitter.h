#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <deque>

namespace tallyfen {

// Splits one line of a tab-delimited payee file into its fields. A field that begins with a
// double quote runs to the next single double quote (a doubled one stands for one) and the
// character after the closing quote is skipped; any other field runs to the next TAB or CR.
// The fields stay valid until the next split.
class TabFieldSplitter
{
public:
    // Stops once the line has proved to hold more than maxFields fields: the rest of an
    // over-long line is never split, so a huge line costs no more than a few fields.
    const QList<QStringView> &split(QStringView line, qsizetype maxFields);
    const QList<QStringView> &fields() const { return parts; }
    // True when the last field opened a quote that the line did not close.
    bool endsInsideQuotes() const { return openQuote; }

private:
    QList<QStringView> parts;
    // Quoted fields with doubled quotes, which need a text of their own.
    std::deque<QString> unquoted;
    bool openQuote = false;
};

} // namespace tallyfen
