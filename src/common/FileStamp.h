#pragma once

#include <QString>

namespace tallyfen {

// What identifies one version of a file on disk. Every save replaces a file by a new one, so a
// file saved by anyone since the stamp was taken has another stamp.
struct FileStamp
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNanoseconds = 0;

    // The stamp of the file a path names now; an empty stamp when there is none.
    static FileStamp of(const QString &path);
    // The stamp of an open file.
    static FileStamp ofDescriptor(int fd);

    bool isEmpty() const { return size < 0; }
    bool operator==(const FileStamp &) const = default;
};

} // namespace tallyfen
