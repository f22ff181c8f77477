#include "JsonInput.h"

#include <QFile>
#include <QJsonDocument>
#include <QTextStream>

namespace tallyfen {

std::optional<QJsonObject> readJsonObject(const QString &path, QTextStream &err)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "Cannot read " << path << ".\n";
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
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
