#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

class QIODevice;

namespace tallyfen {

enum class SaveResult { Saved, AccessDenied, NotCreated, WriteFailed };

// Writes a file through a temporary file that replaces the old one only once everything is
// written: a failure leaves any earlier file as it was. write is handed the open file and
// returns false when something could not be written. Only a regular file is replaced: a folder,
// device, pipe or socket of that name is left alone (NotCreated). On failure, reason (when given)
// says what failed in the system's words.
SaveResult saveWholeFile(const QString &path, const std::function<bool(QIODevice &)> &write,
                         QString *reason = nullptr);
// Writes all the bytes, or returns false.
bool writeAll(QIODevice &device, QByteArrayView bytes);

// Said when a folder or file refuses writing.
QString writeAccessMessage();

} // namespace tallyfen
