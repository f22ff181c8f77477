#include "Report.h"

#include <QFileInfo>

namespace tallyfen {

static const char *const payerNames[PayerItemCount] = {
    "PayerName",         "PayerABN",    "PayerTradingName", "PayerBranch",   "PayerAddressLine1",
    "PayerAddressLine2", "PayerSuburb", "PayerState",       "PayerPostcode", "PayerCountry",
    "PayerContact",      "PayerPhone",  "PayerFax"};

static const char *const supplierNames[SupplierItemCount] = {
    "SupplierName",           "SupplierABN",           "SupplierStreetLine1",
    "SupplierStreetLine2",    "SupplierStreetSuburb",  "SupplierStreetState",
    "SupplierStreetPostcode", "SupplierStreetCountry", "SupplierPostalLine1",
    "SupplierPostalLine2",    "SupplierPostalSuburb",  "SupplierPostalState",
    "SupplierPostalPostcode", "SupplierPostalCountry", "SupplierContact",
    "SupplierPhone",          "SupplierFax",           "SupplierEmail",
    "SupplierGatewayID"};

const char *payerItemName(PayerItem item)
{
    return payerNames[item];
}

const char *supplierItemName(SupplierItem item)
{
    return supplierNames[item];
}

void Report::reset()
{
    const qint32 keptYearNumber = ReportYearNumber;
    *this = Report();
    ReportYearNumber = keptYearNumber;
}

void Report::rememberSourceFile(const QString &path)
{
    const QFileInfo info(path);
    SourcePath() = info.absoluteFilePath();
    SourceFileName() = info.fileName();
    SourceFolder() = info.absolutePath();
}

qint64 Report::offeredPayeeID() const
{
    // Wider than a Payee ID, so that an imported ID at the top of the range cannot wrap around.
    return qint64(HighestPayeeID()) + 1;
}

void Report::storePayee(const Payee &record)
{
    Payees.store(record);
    HighestPayeeID() = std::max(HighestPayeeID(), record.PayeeID);
}

QString newPayeeIDProblem(qint64 payeeID, const PayeeMap &payees)
{
    if (payeeID == 0)
        return QStringLiteral("You must provide a unique Payee ID number.");
    if (payeeID > highestAllowedPayeeID)
        return QStringLiteral("The unique Payee ID number must be less than 10 digits.");
    if (payees.contains(qint32(payeeID)))
        return QStringLiteral("This Unique Payee ID already exists - please choose another.");
    return {};
}

} // namespace tallyfen
