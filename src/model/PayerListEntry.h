#pragma once

#include <QString>

#include <array>

namespace tallyfen {

// One entry of the Payer List. The order of the fields is the order of the Payer List file.
class PayerListEntry
{
public:
    QString Ref;
    QString LegalName;
    QString TradingName;
    QString ABN;
    QString Reserved1;
    QString Reserved2;
    QString Reserved3;
    QString Branch;
    QString AddressLine1;
    QString AddressLine2;
    QString Suburb;
    QString State;
    QString PCode;
    QString Country;
    QString ContactName;
    QString ContactTelephone;
    QString FaxNo;
    qint64 Date = 0;

    bool operator==(const PayerListEntry &) const = default;

    // The entry's key in the Payer List: the ABN immediately followed by the branch.
    QString key() const { return ABN + Branch; }

    static constexpr int TextCount = 17;
    static const std::array<QString PayerListEntry::*, TextCount> &texts();
};

} // namespace tallyfen
