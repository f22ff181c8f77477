#pragma once

#include "Payee.h"

#include <map>

namespace tallyfen {

// The payees of a Report, keyed by Payee ID; every walk visits them in ascending Payee ID.
// Records go in and out by value: callers edit a copy and store it back.
class PayeeMap
{
public:
    using Container = std::map<qint32, Payee>;

    const Payee *find(qint32 payeeID) const;
    bool contains(qint32 payeeID) const { return payees.count(payeeID) != 0; }
    // Stores the record under its own PayeeID, replacing any record already there.
    void store(const Payee &record);
    void store(Payee &&record);
    void remove(qint32 payeeID) { payees.erase(payeeID); }
    void clear() { payees.clear(); }
    int count() const { return int(payees.size()); }
    bool isEmpty() const { return payees.empty(); }
    bool operator==(const PayeeMap &) const = default;
    qint32 largestID() const { return payees.empty() ? 0 : payees.rbegin()->first; }

    Container::const_iterator begin() const { return payees.begin(); }
    Container::const_iterator end() const { return payees.end(); }
    // For operations that rewrite fields of every payee in place (the key never changes).
    Container::iterator begin() { return payees.begin(); }
    Container::iterator end() { return payees.end(); }

private:
    Container payees;
};

} // namespace tallyfen
