#include "PayeeMap.h"

namespace tallyfen {

const Payee *PayeeMap::find(qint32 payeeID) const
{
    auto it = payees.find(payeeID);
    return it == payees.end() ? nullptr : &it->second;
}

void PayeeMap::store(const Payee &record)
{
    payees.insert_or_assign(record.PayeeID, record);
}

void PayeeMap::store(Payee &&record)
{
    const qint32 id = record.PayeeID;
    payees.insert_or_assign(id, std::move(record));
}

} // namespace tallyfen
