// Feeds arbitrary bytes to the Report file reader: it must never crash, hang or allocate
// beyond what the input holds.
#include "common/SilentDialogs.h"
#include "model/Report.h"
#include "model/ReportFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    tallyfen::Report report;
    tallyfen::SilentDialogs dialogs;
    tallyfen::ReportFile::readBytes(QByteArrayView(data, qsizetype(size)), report, dialogs);
    return 0;
}
