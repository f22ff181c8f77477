#pragma once

#include <QByteArrayView>
#include <QString>

#include <initializer_list>

namespace tallyfen {

enum class SaveResult { Saved, AccessDenied, NotCreated, WriteFailed };

// Writes the parts one after another as the whole content of the file, through a temporary file
// that replaces the old one only once everything is written: a failure leaves any earlier file
// as it was.
SaveResult saveWholeFile(const QString &path, std::initializer_list<QByteArrayView> parts);

// Said when a folder or file refuses writing.
QString writeAccessMessage();

} // namespace tallyfen
