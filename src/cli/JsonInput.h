#pragma once

#include <QJsonObject>

#include <optional>

class QTextStream;

namespace tallyfen {

// A JSON object read from a file named on the command line, or nothing with the reason written
// to err.
std::optional<QJsonObject> readJsonObject(const QString &path, QTextStream &err);

// The text of a key, or nothing with the reason written to err when the value is not a string.
std::optional<QString> jsonText(const QJsonObject &object, const QString &key, QTextStream &err);

} // namespace tallyfen
