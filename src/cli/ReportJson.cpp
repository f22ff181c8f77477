#include "ReportJson.h"

#include "JsonWriter.h"
#include "model/Report.h"

#include <QTextStream>

namespace tallyfen {

void writeReportJson(const Report &report, QTextStream &out)
{
    JsonWriter json(out);
    json.begin('{');
    json.field("PayerKey", report.PayerKey());
    json.field("PayerRef", report.PayerRef);
    for (int i = 0; i < PayerItemCount; ++i)
        json.field(payerItemName(PayerItem(i)), report.Payer[i]);
    json.field("PayerDate", report.PayerDate());
    for (int i = 0; i < SupplierItemCount; ++i)
        json.field(supplierItemName(SupplierItem(i)), report.Supplier[i]);
    json.field("ReportYear", report.ReportYear);
    json.field("PriorYear", report.PriorYear);
    json.field("ReportYearNumber", report.ReportYearNumber);
    json.field("Inb2012Only", report.Inb2012Only());
    json.field("FileReference", report.FileReference());
    json.field("HighestPayeeID", report.HighestPayeeID());
    json.field("PayeeCount", report.PayeeCount());
    json.field("CheckedCount", report.CheckedCount());
    json.field("PayeeCountText", report.PayeeCountText());
    json.field("EmpdupeFileOnly", report.EmpdupeFileOnly());
    json.field("LoadedFromEmpdupe", report.LoadedFromEmpdupe());
    json.field("LoadedFileVersion", report.LoadedFileVersion());
    json.field("LoadedRecordCount", report.LoadedRecordCount());
    json.field("PayerNotInList", report.PayerNotInList());
    json.field("AddOrigin", report.AddOrigin());
    json.array("PayerSnapshot", report.PayerSnapshot);
    json.array("SupplierSnapshot", report.SupplierSnapshot);
    json.array("IntSlots", report.IntSlots);
    json.array("TextSlots", report.TextSlots);
    json.array("EmpdupeSlots", report.EmpdupeSlots);
    json.array("ReservedTexts", report.ReservedTexts);
    json.array("Dates", report.Dates);

    json.key("payees");
    json.begin('[');
    for (const auto &entry : report.Payees) {
        json.begin('{');
        for (const Payee::Field &field : Payee::fields()) {
            if (field.isText())
                json.field(field.name, entry.second.*field.text);
            else
                json.field(field.name, qint64(entry.second.*field.number));
        }
        json.end('}');
    }
    json.end(']');
    json.end('}');
    json.flush();
    out << '\n';
}

} // namespace tallyfen
