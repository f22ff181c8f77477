#pragma once

#include "model/Report.h"

#include <QByteArray>
#include <QStringList>

namespace tallyfen {

// A second, deliberately plain reading of the import rules: lines cut with QString::split,
// fields taken character by character, every column converted by its number. The messages it
// would show are collected in order.
namespace ReferenceImport {

// columns is 52, 24 or 27.
QStringList run(Report &report, int columns, const QByteArray &file, const QString &path);

} // namespace ReferenceImport

} // namespace tallyfen
