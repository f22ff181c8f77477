#pragma once

#include "Report.h"

namespace tallyfen {

namespace reportLayout {

template <class Archive, class Array> void values(Archive &ar, Array &array)
{
    for (auto &item : array)
        ar.value(item);
}

template <class Archive, class Record> void payeeFields(Archive &ar, Record &record)
{
    for (const Payee::Field &field : Payee::fields()) {
        if (field.isText())
            ar.value(record.*field.text);
        else
            ar.value(record.*field.number);
    }
}

} // namespace reportLayout

// Rows 2 to 18 of the Report file, after the signature: one routine for both directions, so that
// reading and writing cannot drift apart. Report is const for writing.
template <class Archive, class R> void serializeReport(Archive &ar, R &report)
{
    reportLayout::values(ar, report.IntSlots);
    reportLayout::values(ar, report.TextSlots);
    reportLayout::values(ar, report.PayerSnapshot);
    reportLayout::values(ar, report.SupplierSnapshot);
    reportLayout::values(ar, report.Supplier);
    ar.value(report.ReservedTexts[0]);
    reportLayout::values(ar, report.Payer);
    for (int i = 1; i < Report::ReservedTextCount; ++i)
        ar.value(report.ReservedTexts[i]);
    ar.value(report.PayerRef);
    reportLayout::values(ar, report.Dates);
    ar.value(report.ReportYear);
    ar.value(report.PriorYear);
    ar.value(report.ReportYearNumber);

    if constexpr (Archive::isReading) {
        qint32 count = 0;
        ar.value(count);
        // The count is not trusted for allocation: records are read until it is reached or
        // the bytes run out.
        for (qint32 i = 0; i < count && ar.ok(); ++i) {
            Payee record;
            reportLayout::payeeFields(ar, record);
            if (ar.ok())
                report.Payees.store(std::move(record));
        }
    } else {
        ar.value(qint32(report.Payees.count()));
        for (const auto &entry : report.Payees)
            reportLayout::payeeFields(ar, entry.second);
    }
    reportLayout::values(ar, report.EmpdupeSlots);
}

} // namespace tallyfen
