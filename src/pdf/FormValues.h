#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace tallyfen {

// Field name and value pairs for one form, in the order they are set.
using FormValues = QList<std::pair<QString, QString>>;

} // namespace tallyfen
