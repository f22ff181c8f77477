#include "PayeeMap.h"

namespace tallyfen {

const CCards *PayeeMap::find(qint32 payeeID) const
{
    auto it = payees.find(payeeID);
    return it == payees.end() ? nullptr : &it->second;
}

void PayeeMap::store(const CCards &record)
{
    payees.insert_or_assign(record.PayeeID, record);
}

void PayeeMap::store(CCards &&record)
{
    const qint32 id = record.PayeeID;
    payees.insert_or_assign(id, std::move(record));
}

} // namespace tallyfen
