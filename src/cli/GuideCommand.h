#pragma once

#include "CliCommand.h"

namespace tallyfen {

// help [TOPIC]: a section of the user guide as text, or the list of its sections.
CliCommand guideCommand();

} // namespace tallyfen
