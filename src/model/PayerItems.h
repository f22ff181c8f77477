#pragma once

#include "PayerListEntry.h"
#include "Report.h"

#include <array>
#include <utility>

namespace tallyfen {

// Which field of a Payer List entry each payer item of a Report copies. The Ref and the date are
// kept apart: the Report holds them outside its payer items.
inline constexpr std::array<std::pair<PayerItem, QString PayerListEntry::*>, PayerItemCount> PayerItemFields =
    {{
        {PayerName, &PayerListEntry::LegalName},
        {PayerABN, &PayerListEntry::ABN},
        {PayerTradingName, &PayerListEntry::TradingName},
        {PayerBranch, &PayerListEntry::Branch},
        {PayerAddressLine1, &PayerListEntry::AddressLine1},
        {PayerAddressLine2, &PayerListEntry::AddressLine2},
        {PayerSuburb, &PayerListEntry::Suburb},
        {PayerState, &PayerListEntry::State},
        {PayerPostcode, &PayerListEntry::PCode},
        {PayerCountry, &PayerListEntry::Country},
        {PayerContact, &PayerListEntry::ContactName},
        {PayerPhone, &PayerListEntry::ContactTelephone},
        {PayerFax, &PayerListEntry::FaxNo},
    }};

// The Payer List entry field behind a payer item.
constexpr QString PayerListEntry::*payerField(PayerItem item)
{
    return PayerItemFields[item].second;
}

// The loaded EMPDUPE file's payer sits in the Report's source-file slots from this one on, in the
// order of the payer items.
inline constexpr int EmpdupePayerSlot = 24;

} // namespace tallyfen
