// Feeds arbitrary bytes to the tab-delimited import of each payee type: it must never crash or
// hang, whatever the quotes, line ends and field counts.
#include "common/SilentDialogs.h"
#include "model/Report.h"
#include "transfer/ImportPayees.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    tallyfen::SilentDialogs dialogs;
    for (auto type :
         {tallyfen::PayeeFileType::INB, tallyfen::PayeeFileType::ETP, tallyfen::PayeeFileType::BUS}) {
        tallyfen::Report report;
        tallyfen::importPayeeBytes(report, type, bytes, dialogs);
    }
    return 0;
}
