#pragma once

class QTextStream;

namespace tallyfen {

class Report;

// Writes the whole Report as one JSON object: every item by its name, the snapshots and raw
// slots as arrays, and the payees in ascending Payee ID keyed by their field names.
void writeReportJson(const Report &report, QTextStream &out);

} // namespace tallyfen
