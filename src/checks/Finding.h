#pragma once

#include <QList>
#include <QString>

namespace tallyfen {

// One failed rule: the field whose marker a screen shows, how bad it is, and what the field
// holds and must hold.
struct Finding
{
    enum class Severity {
        Error,
        Warning,
        // An amount holding the 999999 marker: a warning on a screen ("Check $999999"), always
        // a failure in Check All.
        InvalidAmount,
    };

    const char *field; // a field name of the record checked, AmountValidation or PayeeType
    Severity severity;
    // What the field holds and what it must hold, in words that follow its label
    // ("Surname: is empty; it is required").
    QString message;
    // The box a payee screen shows as the rule meets it, when the rule has one of its own.
    QString notice = {};

    // The marker beside the amounts that shows the plausibility warnings.
    static constexpr const char *AmountValidation = "AmountValidation";

    bool isError() const { return severity == Severity::Error; }
    // Check All fails a payee on these whatever Ignore Warnings holds.
    bool failsAlways() const { return severity != Severity::Warning; }
};

using Findings = QList<Finding>;

} // namespace tallyfen
