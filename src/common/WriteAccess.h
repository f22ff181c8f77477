#pragma once

#include <QString>

namespace tallyfen {

enum class WriteAccess { Granted, Denied, Failed };

// Proves write access to a folder by creating a probe file of a name no one else uses, and
// removing it again. Denied means the system refused for lack of permission; Failed is any other
// reason (no such folder, disk full, ...).
WriteAccess probeWriteAccess(const QString &folder);

} // namespace tallyfen
