#pragma once

#include "CliCommand.h"

namespace tallyfen {

// new, save-as and show: a Report file as a whole.
CliCommand newCommand();
CliCommand saveAsCommand();
CliCommand showCommand();

} // namespace tallyfen
