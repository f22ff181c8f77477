#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>

namespace tallyfen {

// Counts and totals of the payee records written, in 64 bits so that many large amounts cannot
// wrap around.
struct FileTotals
{
    int payees = 0;
    int inb = 0;
    int etp = 0;
    int bus = 0;
    qint64 inbGross = 0;
    qint64 inbTax = 0;
    qint64 etpTaxable = 0;
    qint64 etpTax = 0;
    qint64 busGross = 0;
    qint64 busTax = 0;
};

// The summary of an EMPDUPE file: every field as written, listed label by label, then the
// counts and totals. Lines end in CR LF and labels are separated from values by a tab. The text
// is UTF-8, the form in which it is saved.
namespace SummaryText {

// "Contents of EMPDUPE File." with the file's path and the time it was generated.
QByteArray head(const QString &filePath, const QDateTime &generatedAt);
// Everything after the head, read from the records of a file that holds only ASCII. The text is
// handed to sink piece by piece, so that the summary of a large file is never held whole.
// Returns false as soon as sink does.
bool writeBody(QByteArrayView file, const FileTotals &totals,
               const std::function<bool(QByteArrayView)> &sink);

} // namespace SummaryText

} // namespace tallyfen
