#include "RecordLayouts.h"

#include <algorithm>

namespace tallyfen {

namespace {

constexpr const RecordLayout *payeeLayouts[] = {&DinbLayout,          &DempLayout,         &DlvpLayout,
                                                &DempBefore110Layout, &DempBefore80Layout, &DbusLayout,
                                                &DlhoLayout,          &DaipLayout};

} // namespace

const RecordLayout *payeeLayout(std::string_view identifier, int version)
{
    version = std::max(version, 0);
    if (identifier == "DETP")
        identifier = "DEMP";
    for (const RecordLayout *layout : payeeLayouts) {
        if (layout->identifier == identifier && version >= layout->firstVersion &&
            version <= layout->lastVersion)
            return layout;
    }
    // A version newer than any known reads as the newest layout.
    if (version > NewestVersion)
        return payeeLayout(identifier, NewestVersion);
    return nullptr;
}

const AcceptedVersions *acceptedVersions(int financialYear)
{
    for (const AcceptedVersions &row : AcceptedVersionsByYear) {
        if (financialYear >= row.firstYear && financialYear <= row.lastYear)
            return &row;
    }
    return nullptr;
}

bool isCurrentPayeeLayout(const RecordLayout &layout)
{
    return &layout == &DinbLayout || &layout == &DempLayout || &layout == &DlvpLayout;
}

} // namespace tallyfen
