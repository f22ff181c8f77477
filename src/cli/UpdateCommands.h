#pragma once

#include "CliCommand.h"

namespace tallyfen {

// check-update: the Help menu's check for a newer version.
CliCommand checkUpdateCommand();

} // namespace tallyfen
