// Feeds arbitrary bytes to the loading of an EMPDUPE file: it must never crash, hang or believe
// a record count beyond the records the input holds.
#include "common/SilentDialogs.h"
#include "empdupe/LoadEmpdupeFile.h"
#include "model/Report.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    tallyfen::Report report;
    tallyfen::SilentDialogs dialogs;
    tallyfen::loadEmpdupeBytes(report, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)),
                               dialogs);
    return 0;
}
