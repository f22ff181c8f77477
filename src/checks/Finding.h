#pragma once

#include <QList>
#include <QString>

namespace tallyfen {

// One failed rule: the field whose marker a screen shows, how bad it is, and the message that
// goes with it when the rule has one.
struct Finding
{
    enum class Severity {
        Error,
        Warning,
        // An amount holding the 999999 marker: a warning on a screen ("Check $999999"), always
        // a failure in Check All.
        InvalidAmount,
    };

    const char *field; // a field name of the record checked, or AmountValidation
    Severity severity;
    QString message;

    // The marker beside the amounts that shows the plausibility warnings.
    static constexpr const char *AmountValidation = "AmountValidation";

    bool isError() const { return severity == Severity::Error; }
};

using Findings = QList<Finding>;

} // namespace tallyfen
