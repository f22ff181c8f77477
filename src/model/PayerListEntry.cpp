#include "PayerListEntry.h"

namespace tallyfen {

const std::array<QString PayerListEntry::*, PayerListEntry::TextCount> &PayerListEntry::texts()
{
    static const std::array<QString PayerListEntry::*, TextCount> fields = {
        &PayerListEntry::Ref,          &PayerListEntry::LegalName,
        &PayerListEntry::TradingName,  &PayerListEntry::ABN,
        &PayerListEntry::Reserved1,    &PayerListEntry::Reserved2,
        &PayerListEntry::Reserved3,    &PayerListEntry::Branch,
        &PayerListEntry::AddressLine1, &PayerListEntry::AddressLine2,
        &PayerListEntry::Suburb,       &PayerListEntry::State,
        &PayerListEntry::PCode,        &PayerListEntry::Country,
        &PayerListEntry::ContactName,  &PayerListEntry::ContactTelephone,
        &PayerListEntry::FaxNo};
    return fields;
}

} // namespace tallyfen
