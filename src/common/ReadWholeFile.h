#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tallyfen {

// The bytes of a file, or nothing when it cannot be opened or read to its end.
std::optional<QByteArray> readWholeFile(const QString &path);

} // namespace tallyfen
