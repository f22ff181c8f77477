#pragma once

#include "FormValues.h"

#include <QString>

namespace tallyfen {

class Payee;
class Report;

// The texts printed on one payee's payment summary: which form field gets which value.
class PaymentSummaryFields
{
public:
    // FirstName, SecondName when there is one, and Surname.
    static QString fullName(const Payee &payee);
    // A nine-character TFN in three groups of three; anything else as it is.
    static QString spacedTfn(const QString &tfn);
    // An eleven-character ABN as 2, 3, 3 and 3 characters; anything else as it is.
    static QString spacedAbn(const QString &abn);
    static bool isVoluntaryAgreement(const Payee &payee);

    // Every field that gets a value, for the payee's type (empty for an unknown type).
    // printZero is the preference: "Yes" prints every amount, "No" only amounts above 0, any
    // other value none.
    static FormValues forPayee(const Payee &payee, const Report &report, const QString &signingDate,
                               const QString &printZero);
};

} // namespace tallyfen
