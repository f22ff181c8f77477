// Feeds arbitrary bytes to the Payer List file reader: it must never crash, hang or allocate
// beyond what the input holds.
#include "model/PayerList.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    tallyfen::PayerList list;
    tallyfen::PayerList::readEntryBytes(
        QByteArrayView(data, qsizetype(size)),
        [&list](const QString &key, const tallyfen::PayerListEntry &payer) { list.store(key, payer); });
    return 0;
}
