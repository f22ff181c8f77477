#pragma once

#include <QString>

class QFile;

namespace tallyfen {

// The largest file of each kind that is read, from the largest real case, a Report of 1,000,000
// payees: its Report file stays under 4 GiB, its import file (one tab line of at most about 700
// characters a payee) and its EMPDUPE file (628 characters a payee) under 1 GiB. A Payer List
// or a JSON object has no payees, and a few hundred MB is far more than any holds.
namespace InputLimit {
inline constexpr qint64 report = 4LL << 30;
inline constexpr qint64 payeeFile = 1LL << 30;
inline constexpr qint64 empdupe = 1LL << 30;
inline constexpr qint64 payerList = 256LL << 20;
inline constexpr qint64 json = 256LL << 20;
inline constexpr qint64 largest = report;
} // namespace InputLimit

enum class InputOpen { Opened, CannotOpen, NotRegular, TooLarge };

// Opens a file that is to be read whole. Only a regular file no larger than limit is opened: a
// pipe would block, a device or a huge file would never end or fill the memory. Unless the file
// was opened, problem receives a message that names the path and what is wrong (for CannotOpen
// the system's reason).
InputOpen openInputFile(QFile &file, const QString &path, qint64 limit, QString *problem = nullptr);

// The check alone, for a command that names its inputs before it starts: an empty text, or the
// message.
QString inputProblem(const QString &path, qint64 limit);

} // namespace tallyfen
