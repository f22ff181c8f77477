#pragma once

#include <QString>
#include <QStringList>

namespace tallyfen {

// Why a path must not be written as an output, or an empty text when it may. Outputs go to new
// names or regular files only: never to a folder, a device, a pipe or a socket, and never onto
// a file the same command reads (the same file under any name, links included).
QString outputProblem(const QString &path, const QStringList &inputs);

} // namespace tallyfen
