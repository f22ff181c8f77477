// Feeds the Report file reader the one-byte (Windows-1252) texts that older files carry, at
// sizes up to 16 MiB, which a fuzzer would not reach by mutating whole files. The first byte
// picks how far the text is repeated and whether the file is cut inside it, the second which
// header text carries it (and where the cut falls); the rest is the text.
#include "common/SilentDialogs.h"
#include "model/Report.h"
#include "model/ReportFile.h"
#include "support/ReportBytes.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr qsizetype largest = 16 * 1024 * 1024;
// The header texts between the 172 numbers and the dates.
constexpr int headerTexts = 40 + 27 + 27 + 19 + 1 + 13 + 6 + 1 + 1;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const QByteArrayView piece(data + 2, qsizetype(size - 2));
    const int shift = data[0] & 0x1f;
    const bool cut = data[0] & 0x80;
    const int carrier = data[1] % headerTexts;
    QByteArray text;
    if (!piece.isEmpty()) {
        const qsizetype length = qMin(largest, piece.size() << qMin(shift, 24));
        text.reserve(length);
        while (text.size() < length)
            text.append(piece.first(qMin(piece.size(), length - text.size())));
    }

    tallyfen::ReportBytes b;
    b.text(tallyfen::ReportFile::signature).ints(172);
    qsizetype textStart = 0;
    for (int i = 0; i < headerTexts; ++i) {
        if (i == carrier)
            textStart = b.bytes.size();
        b.text8(i == carrier ? text : QByteArray());
    }
    b.i64(0).i64(0).i64(0);
    b.text8("2024").text8("2023").i32(2024).i32(0);
    if (cut) // somewhere inside the long text, its length already read
        b.bytes.truncate(textStart + 1 + text.size() * data[1] / 256);

    tallyfen::Report report;
    tallyfen::SilentDialogs dialogs;
    tallyfen::ReportFile::readBytes(b.bytes, report, dialogs);
    return 0;
}
