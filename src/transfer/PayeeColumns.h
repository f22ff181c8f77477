#pragma once

#include "model/Payee.h"

#include <QString>

#include <span>

namespace tallyfen {

// The three payment summary types that have a tab-delimited file of their own.
enum class PayeeFileType { INB, ETP, BUS };

// One column of a tab-delimited payee file. Import and export share these tables, so the file
// that the export writes is the file the import reads.
struct PayeeColumn
{
    enum Kind {
        Text,             // tidied
        UpperText,        // tidied, then upper-cased
        Number,           // read with ParseAmount
        PayeeIDKey,       // the Payee ID, a number with rules of its own
        TypeCode,         // "INB", "ETP" or "BUS"; ignored on import
        IncomeTypeLetter, // INB: S, P or H
        TfnText,          // tidied, blanks removed
        BusIdentifier,    // BUS: the ABN under a voluntary agreement, else the TFN
        FbtExemptFlag,    // INB: not trimmed, a blank when empty, upper-cased
    };
    const char *heading;
    Kind kind;
    QString Payee::*text = nullptr;
    qint32 Payee::*number = nullptr;
};

std::span<const PayeeColumn> payeeColumns(PayeeFileType type);
// "INB", "ETP" or "BUS".
QString payeeTypeCode(PayeeFileType type);

// BUS payees under a voluntary agreement are known by their ABN; every other payee by its TFN.
bool isVoluntaryAgreement(const QString &busPaymentType);

} // namespace tallyfen
