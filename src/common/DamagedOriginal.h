#pragma once

#include <QString>

namespace tallyfen {

// Copies a damaged file beside itself, as NAME.damaged-YYYYMMDD-HHMMSS, before a save replaces
// it, so that what could not be read is never lost. Returns the copy's path, or an empty text
// when no copy could be made (and then nothing must be saved over the file).
QString keepDamagedOriginal(const QString &path);

} // namespace tallyfen
