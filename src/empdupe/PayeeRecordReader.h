#pragma once

#include "RecordLayouts.h"
#include "model/Payee.h"

#include <QStringView>

namespace tallyfen {

// A payee as one record of an EMPDUPE file gives it, with what could not be read.
struct PayeeRecordReading
{
    Payee payee;
    // Amounts that were not whole numbers and now hold 999999.
    int invalidAmounts = 0;
    // False for an ETP record of a version that carries no taxable and tax-free components.
    bool components = true;
};

// Copied: the payee's texts are its own. Borrowed: they point into the record, which must then
// outlive the payee and every copy of it; a payee that is checked and dropped at once is read
// that way without a copy of each text.
enum class PayeeTexts { Copied, Borrowed };

// Reads the fields of one payee record of the given layout (one found by payeeLayout()): texts
// without trailing blanks and with double spaces collapsed, the TFN without spaces, amounts by
// ParseAmount. Positions beyond the end of the record read as empty fields. The Payee ID,
// DataSource and Checked are left for the caller.
PayeeRecordReading readPayeeRecord(QStringView record, const RecordLayout &layout,
                                   PayeeTexts texts = PayeeTexts::Copied);

// The text without the blanks at its end, as every text field of the file is read.
QStringView withoutTrailingBlanks(QStringView text);

} // namespace tallyfen
