#pragma once

#include "EmpdupeRecord.h"

#include <QString>

namespace tallyfen {

class Payee;
class Report;

// The amounts a payee record added to the totals: Gross (or the ETP taxable component) and the
// tax withheld, as stored, before any cutting to the field width.
struct PayeeAmounts
{
    qint32 gross = 0;
    qint32 tax = 0;
};

struct PayeeRecord
{
    EmpdupeRecord record;
    PayeeAmounts amounts;
};

// Software product text of the SOFTWARE record.
inline constexpr const char *SoftwareProduct = "COMMERCIAL Ostrel Tallyfen";

// Version of the ATO's layout that a file for the financial year follows.
QString SpecificationVersion(int financialYear);
// The financial year whose rules a Report's file follows: 2012 while the Report is INB only.
int empdupeYear(const Report &report);
// The 9-character TFN field of a payee record.
QString PayeeTfnText(const QString &tfn);

EmpdupeRecord identRegister1(const Report &report);
EmpdupeRecord identRegister2(const Report &report);
EmpdupeRecord identRegister3(const Report &report);
EmpdupeRecord identity(const Report &report);
EmpdupeRecord software(const Report &report);
PayeeRecord dinb(const Report &report, const Payee &payee);
PayeeRecord demp(const Payee &payee);
PayeeRecord dlvp(const Payee &payee);
EmpdupeRecord fileTotal(int recordCount);

} // namespace tallyfen
