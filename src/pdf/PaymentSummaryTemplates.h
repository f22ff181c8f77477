#pragma once

#include <QByteArray>
#include <QString>

namespace tallyfen {

class Payee;

// The blank forms the program carries, one per payee type, original or amended, and era.
class PaymentSummaryTemplates
{
public:
    // The template number for a payee in a Report year, or 0 when there is none (an
    // OriginalAmended other than "O" or "A", or an unknown payee type).
    static int templateId(const Payee &payee, qint32 reportYearNumber);
    // The template's PDF, or an empty array for an unknown number.
    static QByteArray bytes(int templateId);
};

} // namespace tallyfen
