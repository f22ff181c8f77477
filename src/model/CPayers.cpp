#include "CPayers.h"

namespace tallyfen {

const std::array<QString CPayers::*, CPayers::TextCount> &CPayers::texts()
{
    static const std::array<QString CPayers::*, TextCount> fields = {
        &CPayers::Ref,          &CPayers::LegalName,    &CPayers::TradingName, &CPayers::ABN,
        &CPayers::Reserved1,    &CPayers::Reserved2,    &CPayers::Reserved3,   &CPayers::Branch,
        &CPayers::AddressLine1, &CPayers::AddressLine2, &CPayers::Suburb,      &CPayers::State,
        &CPayers::PCode,        &CPayers::Country,      &CPayers::ContactName, &CPayers::ContactTelephone,
        &CPayers::FaxNo};
    return fields;
}

} // namespace tallyfen
