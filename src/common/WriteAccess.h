#pragma once

#include <QString>

namespace tallyfen {

enum class WriteAccess { Granted, Denied, Failed };

// Proves write access to a folder by creating and deleting the file "mytemp.foo" in it. Denied
// means the system refused for lack of permission; Failed is any other reason (no such folder,
// disk full, ...).
WriteAccess probeWriteAccess(const QString &folder);

} // namespace tallyfen
