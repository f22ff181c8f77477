#pragma once

#include <QStringList>

namespace tallyfen {

class Report;

// Whether the lodgement file may be made from a Report: Payer, Supplier and Year set, at least
// one payee, and every payee checked. Counted from the payees themselves, never from the
// stored counters, which a Report file can carry stale.
struct GenerationReadiness
{
    bool payerSet = false;
    bool supplierSet = false;
    bool yearSet = false;
    qsizetype payeeCount = 0;
    qsizetype uncheckedCount = 0; // payees whose Checked is not "Yes"

    bool ready() const;
    // One line for each thing that keeps the Report from being ready.
    QStringList problems() const;
};

GenerationReadiness generationReadiness(const Report &report);

} // namespace tallyfen
