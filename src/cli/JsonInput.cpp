#include "JsonInput.h"

#include "common/ReadWholeFile.h"

#include <QJsonDocument>
#include <QTextStream>

namespace tallyfen {

std::optional<QJsonObject> readJsonObject(const QString &path, QTextStream &err)
{
    QString refused;
    const std::optional<QByteArray> bytes = readWholeFile(path, InputLimit::json, &refused);
    if (!bytes) {
        if (refused.isEmpty())
            err << "Cannot read " << path << ".\n";
        else
            err << refused << '\n';
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        err << path << " is not JSON: " << error.errorString() << " at character " << error.offset << ".\n";
        return std::nullopt;
    }
    if (!document.isObject()) {
        err << path << " must hold one JSON object.\n";
        return std::nullopt;
    }
    return document.object();
}

std::optional<QString> jsonText(const QJsonObject &object, const QString &key, QTextStream &err)
{
    const QJsonValue value = object.value(key);
    if (!value.isString()) {
        err << "The value of " << key << " must be a text in double quotes.\n";
        return std::nullopt;
    }
    return value.toString();
}

} // namespace tallyfen
