#pragma once

#include "model/Payee.h"

#include <QList>
#include <QStringList>

namespace tallyfen {

class Report;

// The seven column texts of a payee in the payee lists: Payee ID, Emp No, Type, Surname,
// Given Name, TFN/ABN (grouped) and Checked.
QStringList payeeListRow(const Payee &record);
// One of those texts: column 0 to 6.
QString payeeListCell(const Payee &record, int column);
constexpr int payeeListColumnCount = 7;

// The identifier a list shows: the ABN of a Voluntary Agreement BUS payee, else the TFN;
// eleven-character ABNs grouped 2-3-3-3, nine-character TFNs 3-3-3.
QString shownIdentifier(const Payee &record);

// What Copy puts on the clipboard: the fixed header, an empty line, then the rows in the order
// given, TAB-separated, each line ended by CR LF.
QString payeeListCopyText(const QList<QStringList> &rows);

// What every fill of a payee list counts: PayeeCount, CheckedCount (payees whose Checked is
// "Yes") and PayeeCountText.
void recountPayees(Report &report);

} // namespace tallyfen
