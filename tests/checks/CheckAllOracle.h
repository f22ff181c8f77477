#pragma once

#include "model/Payee.h"

namespace tallyfen {

// A second, deliberately separate reading of the Check All rules, written straight from the
// rule tables, so that randomised payees can be checked against it.
class CheckAllOracle
{
public:
    CheckAllOracle(int reportYear, bool empdupeFileOnly) : year(reportYear), empdupeFileOnly(empdupeFileOnly)
    {
    }

    bool passes(const Payee &record) const;
    // The record Check All writes back for a payee that passes.
    Payee tidied(const Payee &record) const;

private:
    struct Verdict
    {
        bool error = false;
        bool warning = false;
        bool marker = false;
    };
    void common(const Payee &t, Verdict &v) const;
    void inb(const Payee &t, Verdict &v) const;
    void etp(const Payee &t, Verdict &v) const;
    void bus(const Payee &t, Verdict &v) const;
    void dateOfBirth(const Payee &t, bool errorBand, Verdict &v) const;
    bool periodDate(const QString &day, const QString &month, const QString &dateYear, int &key) const;

    int year;
    bool empdupeFileOnly;
};

} // namespace tallyfen
