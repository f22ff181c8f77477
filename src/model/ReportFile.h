#pragma once

#include "common/UserDialogs.h"

#include <QByteArrayView>
#include <QString>

namespace tallyfen {

class Report;
struct FileStamp;

// The Report file: one flat sequence of values in a fixed order, written and read by the same
// routine.
class ReportFile
{
public:
    enum class ReadResult {
        Loaded,       // every value read
        LoadedInPart, // reading stopped early; what was read is kept and the user was told
        WrongFormat,  // the signature is not ours; the user was told
        CannotOpen,   // the file could not be opened at all; nothing was shown
        Refused,      // not a regular file, or too large to be a Report; the user was told
    };

    static const QString signature;

    // Reads into a Report that the caller has reset, showing the file's load messages. stamp,
    // when given, receives the stamp of the file that was read.
    static ReadResult read(const QString &path, Report &report, UserDialogs &dialogs,
                           FileStamp *stamp = nullptr);
    static ReadResult readBytes(QByteArrayView bytes, Report &report, UserDialogs &dialogs);

    // Writes the whole file or nothing; on failure returns false and sets error to a message
    // for the user that says what failed.
    static bool write(const QString &path, const Report &report, QString *error);
    static QByteArray toBytes(const Report &report);

    static QString yearNote();
};

} // namespace tallyfen
