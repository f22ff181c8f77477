#include "ReportJson.h"

#include "model/Report.h"

#include <QTextStream>

namespace tallyfen {

namespace {

// Written by hand rather than through QJsonObject so that the keys keep the Report's order.
class JsonWriter
{
public:
    explicit JsonWriter(QTextStream &out) : out(out) {}

    void begin(char bracket)
    {
        separate();
        out << bracket;
        first = true;
    }
    void end(char bracket)
    {
        out << bracket;
        first = false;
    }
    void key(const char *name)
    {
        separate();
        out << '"' << name << "\":";
        first = true;
    }
    void item(const QString &text)
    {
        separate();
        string(text);
    }
    void item(qint32 number) { item(qint64(number)); }
    void item(qint64 number)
    {
        separate();
        out << number;
    }
    template <class T> void field(const char *name, const T &value)
    {
        key(name);
        item(value);
    }
    template <class Array> void array(const char *name, const Array &values)
    {
        key(name);
        begin('[');
        for (const auto &value : values)
            item(value);
        end(']');
    }

private:
    void separate()
    {
        if (!first)
            out << ',';
        first = false;
    }
    void string(const QString &text)
    {
        out << '"';
        for (QChar c : text) {
            switch (c.unicode()) {
            case '"':
                out << "\\\"";
                break;
            case '\\':
                out << "\\\\";
                break;
            case '\n':
                out << "\\n";
                break;
            case '\r':
                out << "\\r";
                break;
            case '\t':
                out << "\\t";
                break;
            default:
                if (c.unicode() < 0x20)
                    out << QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                else
                    out << c;
            }
        }
        out << '"';
    }

    QTextStream &out;
    bool first = true;
};

} // namespace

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
    out << '\n';
}

} // namespace tallyfen
