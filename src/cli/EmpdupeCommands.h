#pragma once

#include <QCommandLineOption>
#include <QList>

class QCommandLineParser;
class QTextStream;

namespace tallyfen {

// generate REPORT [--output FILE] [--summary FILE]: the lodgement file of a Report that is
// ready for it, and its summary.
QList<QCommandLineOption> generateOptions();
int generateCommand(const QCommandLineParser &parser, QTextStream &err);

// strip-line-breaks IN OUT: an EMPDUPE file without its CR and LF bytes.
QList<QCommandLineOption> stripLineBreaksOptions();
int stripLineBreaksCommand(const QCommandLineParser &parser, QTextStream &err);

} // namespace tallyfen
