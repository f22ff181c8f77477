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
    QString name = label.trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    return name.trimmed();
}

} // namespace tallyfen
