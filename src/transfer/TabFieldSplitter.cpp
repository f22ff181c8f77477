#include "TabFieldSplitter.h"

namespace tallyfen {

const QList<QStringView> &TabFieldSplitter::split(QStringView line, qsizetype maxFields)
{
    parts.clear();
    unquoted.clear();
    openQuote = false;
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n && parts.size() <= maxFields) {
        if (line[i] != u'"') {
            qsizetype end = i;
            while (end < n && line[end] != u'\t' && line[end] != u'\r')
                ++end;
            parts.append(line.mid(i, end - i));
            i = end < n ? end + 1 : n;
            continue;
        }
        const qsizetype start = i + 1;
        qsizetype quote = line.indexOf(u'"', start);
        // Most quoted fields hold no doubled quote and can stay a view of the line.
        if (quote >= 0 && (quote + 1 >= n || line[quote + 1] != u'"')) {
            parts.append(line.mid(start, quote - start));
        } else {
            QString text;
            qsizetype from = start;
            while (quote >= 0 && quote + 1 < n && line[quote + 1] == u'"') {
                text += line.mid(from, quote + 1 - from);
                from = quote + 2;
                quote = line.indexOf(u'"', from);
            }
            text += line.mid(from, (quote < 0 ? n : quote) - from);
            unquoted.push_back(std::move(text));
            parts.append(unquoted.back());
        }
        if (quote < 0) {
            openQuote = true;
            break;
        }
        // The character after the closing quote (normally the TAB) belongs to no field.
        i = quote + 1 < n ? quote + 2 : n;
    }
    return parts;
}

} // namespace tallyfen
