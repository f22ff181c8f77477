#pragma once

#include "CPayers.h"
#include "Report.h"

#include <array>
#include <utility>

namespace tallyfen {

// Which field of a Payer List entry each payer item of a Report copies. The Ref and the date are
// kept apart: the Report holds them outside its payer items.
inline constexpr std::array<std::pair<PayerItem, QString CPayers::*>, PayerItemCount> PayerItemFields = {{
    {PayerName, &CPayers::LegalName},
    {PayerABN, &CPayers::ABN},
    {PayerTradingName, &CPayers::TradingName},
    {PayerBranch, &CPayers::Branch},
    {PayerAddressLine1, &CPayers::AddressLine1},
    {PayerAddressLine2, &CPayers::AddressLine2},
    {PayerSuburb, &CPayers::Suburb},
    {PayerState, &CPayers::State},
    {PayerPostcode, &CPayers::PCode},
    {PayerCountry, &CPayers::Country},
    {PayerContact, &CPayers::ContactName},
    {PayerPhone, &CPayers::ContactTelephone},
    {PayerFax, &CPayers::FaxNo},
}};

// The Payer List entry field behind a payer item.
constexpr QString CPayers::*payerField(PayerItem item)
{
    return PayerItemFields[item].second;
}

// The loaded EMPDUPE file's payer sits in the Report's source-file slots from this one on, in the
// order of the payer items.
inline constexpr int EmpdupePayerSlot = 24;

} // namespace tallyfen
