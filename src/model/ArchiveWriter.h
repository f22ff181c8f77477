#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace tallyfen {

// Writes the value encodings of the program's binary files through a buffer that is handed to
// the device in large pieces. Texts are always written tagged as UTF-16.
class ArchiveWriter
{
public:
    static constexpr bool isReading = false;

    explicit ArchiveWriter(QIODevice &device);

    bool ok() const { return good; }
    // Hands what is buffered to the device; false when the device refused any of it.
    bool flush();

    bool value(qint32 number);
    bool value(qint64 date);
    bool value(const QString &text);

private:
    void spill();

    QIODevice &device;
    QByteArray buffer;
    bool good = true;
};

} // namespace tallyfen
