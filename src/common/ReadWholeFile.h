#pragma once

#include "InputFile.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tallyfen {

// The bytes of a regular file of at most limit bytes, or nothing when it cannot be opened, is
// not a regular file, is larger, or cannot be read to its end. problem, when given, receives the
// message for a file refused as not regular or too large, and stays empty when the file simply
// could not be opened or read, for which each caller has its own words.
std::optional<QByteArray> readWholeFile(const QString &path, qint64 limit = InputLimit::largest,
                                        QString *problem = nullptr);

} // namespace tallyfen
