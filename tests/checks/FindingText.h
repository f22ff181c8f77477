#pragma once

#include "checks/Finding.h"

#include <QStringList>

namespace tallyfen {

// The distinct fields of the findings, sorted and joined by spaces.
inline QString fieldSet(const Findings &findings)
{
    QStringList fields;
    for (const Finding &finding : findings)
        fields.append(QLatin1String(finding.field));
    fields.sort();
    fields.removeDuplicates();
    return fields.join(u' ');
}

// The distinct findings as "field:E", "field:W" or "field:A" (999999), sorted, space-joined.
inline QString findingSet(const Findings &findings)
{
    QStringList texts;
    for (const Finding &finding : findings) {
        const char kind = finding.severity == Finding::Severity::Error     ? 'E'
                          : finding.severity == Finding::Severity::Warning ? 'W'
                                                                           : 'A';
        texts.append(QStringLiteral("%1:%2").arg(QLatin1String(finding.field)).arg(QLatin1Char(kind)));
    }
    texts.sort();
    texts.removeDuplicates();
    return texts.join(u' ');
}

} // namespace tallyfen
