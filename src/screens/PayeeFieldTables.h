#pragma once

#include "EntryField.h"

#include <QStringList>

namespace tallyfen {

// The field tables of the three payee screens. The labels of the INB Lump Sum E accrual boxes
// carry the years before the Report year; allowance and organisation names are offered from
// the preferences' lists.
QList<EntryGroup> inbFieldTable(int reportYear, const QStringList &allowanceNames,
                                const QStringList &organisationNames);
QList<EntryGroup> etpFieldTable();
QList<EntryGroup> busFieldTable();

// Titles the screens refer to.
extern const QString otherNilGroupTitle;

} // namespace tallyfen
