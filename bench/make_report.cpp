// Writes a synthetic Report: bench_make_report PAYEES FILE [--one-byte]
// With --one-byte every text is stored in the untagged 8-bit form that older releases wrote.
#include "SyntheticReport.h"
#include "common/SaveWholeFile.h"
#include "common/Windows1252.h"
#include "model/ReportFile.h"
#include "model/ReportLayout.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QtEndian>

using namespace tallyfen;

namespace {

class OneByteArchive
{
public:
    static constexpr bool isReading = false;

    void value(qint32 number) { append(number); }
    void value(qint64 date) { append(date); }
    void value(const QString &text)
    {
        const QByteArray eightBit = toWindows1252(text);
        const qsizetype length = eightBit.size();
        if (length < 0xff) {
            bytes.append(char(length));
        } else if (length < 0xfffe) {
            bytes.append(char(0xff));
            append(quint16(length));
        } else {
            bytes.append("\xff\xff\xff", 3);
            append(quint32(length));
        }
        bytes.append(eightBit);
    }

    QByteArray bytes;

private:
    template <class T> void append(T number)
    {
        char raw[sizeof(T)];
        qToLittleEndian(number, raw);
        bytes.append(raw, sizeof(T));
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    const bool oneByte = args.size() == 4 && args.at(3) == QLatin1String("--one-byte");
    if (args.size() != 3 && !oneByte) {
        err << "Usage: bench_make_report PAYEES FILE [--one-byte]\n";
        return 2;
    }
    const Report report = makeSyntheticReport(args.at(1).toInt());
    if (!oneByte) {
        QString error;
        if (!ReportFile::write(args.at(2), report, &error)) {
            err << error << '\n';
            return 3;
        }
        return 0;
    }
    OneByteArchive archive;
    archive.value(ReportFile::signature);
    serializeReport(archive, report);
    if (saveWholeFile(args.at(2), [&](QIODevice &file) { return writeAll(file, archive.bytes); }) !=
        SaveResult::Saved) {
        err << writeAccessMessage() << '\n';
        return 3;
    }
    return 0;
}
