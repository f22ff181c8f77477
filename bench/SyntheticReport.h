#pragma once

#include "model/Report.h"

namespace tallyfen {

// A Report with the given number of payees of all three types, filled as a payroll would fill
// them, for timing the operations on large Reports. The same seed gives the same Report.
Report makeSyntheticReport(int payeeCount, quint32 seed = 1);

// Peak resident memory of this process so far, in MiB.
double peakMemoryMiB();

} // namespace tallyfen
