#pragma once

#include <QCommandLineOption>
#include <QList>

class QCommandLineParser;
class QTextStream;

namespace tallyfen {

// tallyfen-cli payment-summaries REPORT --folder DIR: every payee's payment summary.
QList<QCommandLineOption> paymentSummariesOptions();
int paymentSummariesCommand(const QCommandLineParser &parser, QTextStream &err);

// tallyfen-cli payment-summary REPORT --payee ID --output FILE: one payee's payment summary.
QList<QCommandLineOption> paymentSummaryOptions();
int paymentSummaryCommand(const QCommandLineParser &parser, QTextStream &err);

} // namespace tallyfen
