#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace tallyfen {

class EmpdupeRecord;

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
// counts and totals. Lines end in CR LF and labels are separated from values by a tab. The
// text is kept as UTF-8, the form in which it is saved.
namespace SummaryText {

// "Contents of EMPDUPE File." with the file's path and the time it was generated.
QByteArray head(const QString &filePath, const QDateTime &generatedAt);
// The supplier and payer sections, from the four header records that carry them.
void appendSupplierAndPayer(QByteArray &body, const EmpdupeRecord &identRegister1,
                            const EmpdupeRecord &identRegister2, const EmpdupeRecord &identRegister3,
                            const EmpdupeRecord &identity);
void appendPayeeHeader(QByteArray &body);
// One payee block; number is the payee's place in the file, from 1.
void appendInb(QByteArray &body, int number, const EmpdupeRecord &record);
void appendEtp(QByteArray &body, int number, const EmpdupeRecord &record);
void appendBus(QByteArray &body, int number, const EmpdupeRecord &record);
// Report details, per-type totals and grand totals.
void appendClosing(QByteArray &body, const QString &specificationVersion, const EmpdupeRecord &software,
                   const FileTotals &totals);

} // namespace SummaryText

} // namespace tallyfen
