#pragma once

#include <QDateTime>
#include <QString>

namespace tallyfen {

class Report;

// A second, deliberately plain reading of the EMPDUPE layouts and summary: every record is built
// by appending its fields one after another in the order of the layout tables, so that a field at
// a wrong position or width in the program's own writer shows up as a difference.
namespace ReferenceEmpdupe {

// The file text, or an empty text when a 2012 Report holds an ETP or BUS payee.
QString fileText(const Report &report);
QString summaryText(const Report &report, const QString &path, const QDateTime &generatedAt);

} // namespace ReferenceEmpdupe

} // namespace tallyfen
