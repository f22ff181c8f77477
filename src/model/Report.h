#pragma once

#include "PayeeMap.h"

#include <QString>

#include <array>

namespace tallyfen {

// Payer texts of a Report, in the order the Report file keeps them.
enum PayerItem {
    PayerName,
    PayerABN,
    PayerTradingName,
    PayerBranch,
    PayerAddressLine1,
    PayerAddressLine2,
    PayerSuburb,
    PayerState,
    PayerPostcode,
    PayerCountry,
    PayerContact,
    PayerPhone,
    PayerFax,
    PayerItemCount
};

// Supplier texts of a Report, in the order the Report file keeps them.
enum SupplierItem {
    SupplierName,
    SupplierABN,
    SupplierStreetLine1,
    SupplierStreetLine2,
    SupplierStreetSuburb,
    SupplierStreetState,
    SupplierStreetPostcode,
    SupplierStreetCountry,
    SupplierPostalLine1,
    SupplierPostalLine2,
    SupplierPostalSuburb,
    SupplierPostalState,
    SupplierPostalPostcode,
    SupplierPostalCountry,
    SupplierContact,
    SupplierPhone,
    SupplierFax,
    SupplierEmail,
    SupplierGatewayID,
    SupplierItemCount
};

const char *payerItemName(PayerItem item);
const char *supplierItemName(SupplierItem item);

// The open Report: Payer, Supplier, year, reference and payees, with the working values of the
// screens. Integer and text slots nobody names are carried unchanged from reading to writing.
class Report
{
public:
    static constexpr int IntSlotCount = 172;
    static constexpr int TextSlotCount = 40;
    static constexpr int SnapshotSize = 27;
    static constexpr int EmpdupeSlotCount = 45;
    static constexpr int ReservedTextCount = 8;
    // Index of "checked" in both snapshots.
    static constexpr int SnapshotCheckedIndex = 19;

    std::array<qint32, IntSlotCount> IntSlots{};
    std::array<QString, TextSlotCount> TextSlots;
    std::array<QString, SnapshotSize> PayerSnapshot;
    std::array<QString, SnapshotSize> SupplierSnapshot;
    std::array<QString, SupplierItemCount> Supplier;
    std::array<QString, PayerItemCount> Payer;
    QString PayerRef;
    // The unnamed texts around the Payer: one before it, six and one after it.
    std::array<QString, ReservedTextCount> ReservedTexts;
    // Reserved date, PayerDate, reserved date: seconds since 1970 UTC, 0 for none.
    std::array<qint64, 3> Dates{};
    QString ReportYear;
    QString PriorYear;
    qint32 ReportYearNumber = 0;
    PayeeMap Payees;
    std::array<QString, EmpdupeSlotCount> EmpdupeSlots;
    bool operator==(const Report &) const = default;

    // Empties the Report for New and Open. ReportYearNumber is left alone: it is set whenever
    // a year is chosen.
    void reset();

    // Named integer slots.
    qint32 &HighestPayeeID() { return IntSlots[27]; }
    qint32 HighestPayeeID() const { return IntSlots[27]; }
    qint32 &LoadedRecordCount() { return IntSlots[29]; }
    qint32 LoadedRecordCount() const { return IntSlots[29]; }
    qint32 &LoadedFileVersion() { return IntSlots[30]; }
    qint32 LoadedFileVersion() const { return IntSlots[30]; }
    qint32 &PayerListEdited() { return IntSlots[34]; }
    qint32 PayerListEdited() const { return IntSlots[34]; }
    qint32 &Inb2012Only() { return IntSlots[35]; }
    qint32 Inb2012Only() const { return IntSlots[35]; }
    qint32 &PayeeCount() { return IntSlots[100]; }
    qint32 PayeeCount() const { return IntSlots[100]; }
    qint32 &CheckedCount() { return IntSlots[105]; }
    qint32 CheckedCount() const { return IntSlots[105]; }
    qint32 &PayerNotInList() { return IntSlots[107]; }
    qint32 PayerNotInList() const { return IntSlots[107]; }
    qint32 &EmpdupeFileOnly() { return IntSlots[115]; }
    qint32 EmpdupeFileOnly() const { return IntSlots[115]; }
    qint32 &YearChoiceValue() { return IntSlots[116]; }
    qint32 YearChoiceValue() const { return IntSlots[116]; }

    // Named text slots.
    QString &SourceFolder() { return TextSlots[0]; }
    const QString &SourceFolder() const { return TextSlots[0]; }
    QString &SourcePath() { return TextSlots[2]; }
    const QString &SourcePath() const { return TextSlots[2]; }
    QString &SourceFileName() { return TextSlots[7]; }
    const QString &SourceFileName() const { return TextSlots[7]; }
    QString &AddOrigin() { return TextSlots[8]; }
    const QString &AddOrigin() const { return TextSlots[8]; }
    QString &PayerKey() { return TextSlots[9]; }
    const QString &PayerKey() const { return TextSlots[9]; }
    QString &LastEditedPayerKey() { return TextSlots[13]; }
    const QString &LastEditedPayerKey() const { return TextSlots[13]; }
    QString &FileReference() { return TextSlots[14]; }
    const QString &FileReference() const { return TextSlots[14]; }
    QString &PayeeCountText() { return TextSlots[31]; }
    const QString &PayeeCountText() const { return TextSlots[31]; }

    QString &LoadedFromEmpdupe() { return EmpdupeSlots[0]; }
    const QString &LoadedFromEmpdupe() const { return EmpdupeSlots[0]; }
    // "Yes" once the notice about payees loaded from an EMPDUPE file has been shown, so that it
    // is shown once for the Report, saved and opened again or not. Every load empties it.
    QString &EmpdupeNoticeGiven() { return EmpdupeSlots[44]; }
    const QString &EmpdupeNoticeGiven() const { return EmpdupeSlots[44]; }
    qint64 &PayerDate() { return Dates[1]; }
    qint64 PayerDate() const { return Dates[1]; }

    // The file last imported or loaded as EMPDUPE: its full path, name and folder.
    void rememberSourceFile(const QString &path);

    // Payee IDs: a new payee is offered HighestPayeeID + 1, and storing one raises
    // HighestPayeeID to it.
    qint64 offeredPayeeID() const;
    void storePayee(const Payee &record);
};

// A Payee ID has at most nine digits.
inline constexpr qint32 highestAllowedPayeeID = 999999999;

// The message that refuses a Payee ID typed for a new payee, or an empty text when it is fine.
QString newPayeeIDProblem(qint64 payeeID, const PayeeMap &payees);

} // namespace tallyfen
