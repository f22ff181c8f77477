#pragma once

#include "Finding.h"

#include <QString>
#include <QStringView>

namespace tallyfen {

class CharacterSet;

// The words the rules use to say what a field holds and what it must hold. Each rule builds its
// message where it runs; these keep the wording of the common parts the same everywhere.

// "is empty" or "holds "text"".
QString holds(QStringView text);
QString holds(qint64 number);
// A field that must not be empty: "is empty; it is required".
QString requiredMessage();
// A text longer than its field can carry: "holds 41 characters; must be at most 38".
QString tooLongMessage(QStringView text, int maxLength);
// The first character of text that the set refuses, by position, and what the set allows.
QString invalidCharacterMessage(QStringView text, const CharacterSet &allowed);
// The codes joined by ", " for "must be one of ...".
template <typename Codes> QString codeList(const Codes &codes)
{
    QString list;
    for (QStringView code : codes) {
        if (!list.isEmpty())
            list += QStringLiteral(", ");
        list += code.toString();
    }
    return list;
}

// What a payee screen labels a field, without its colon ("Surname", "Date of Birth",
// "Gross or Attrib" on the BUS screen, "Accrued in 2023" for a Report year of 2024); a date part
// has the label of its date. The field name itself when the screens show no such field.
QString payeeFieldLabel(const QString &field, QStringView payeeType, int reportYear);
QString payeeFindingLabel(const Finding &finding, QStringView payeeType, int reportYear);

// The first finding of the field, or null.
const Finding *firstFindingOf(const Findings &findings, const char *field);

// "Label: message", as the lists, the screens and the command line show a finding.
QString explainFinding(const QString &label, const Finding &finding);
QString explainPayeeFinding(const Finding &finding, QStringView payeeType, int reportYear);

// A finding of Check All for a payee whose type is none of "INB", "ETP" and "BUS".
Finding unknownPayeeTypeFinding(const QString &payeeType);

} // namespace tallyfen
