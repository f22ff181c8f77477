#include "EntryField.h"

namespace tallyfen {

QStringList EntryField::inputNames() const
{
    if (kind != Kind::DateParts)
        return {name};
    return {name + QStringLiteral("Day"), name + QStringLiteral("Month"), name + QStringLiteral("Year")};
}

QString accessibleLabel(const QString &label)
{
    // A label of two lines ("Contact Name:" over "(Authorised Signatory)") reads as one.
    QStringList lines;
    for (QString line : label.split(u'\n')) {
        line = line.trimmed();
        if (line.endsWith(u':'))
            line.chop(1);
        lines.append(line.trimmed());
    }
    return lines.join(u' ').trimmed();
}

} // namespace tallyfen
