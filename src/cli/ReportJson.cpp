#include "ReportJson.h"

#include "model/Report.h"

#include <QTextStream>

#include <charconv>

namespace tallyfen {

namespace {

// Written by hand rather than through QJsonObject so that the keys keep the Report's order. The
// text is gathered in one buffer and handed to the stream in large pieces: a Report of 250,000
// payees makes 18 million keys and values, and the stream's per-call cost would dominate.
class JsonWriter
{
public:
    explicit JsonWriter(QTextStream &out) : out(out) { buffer.reserve(FlushSize + 4096); }
    ~JsonWriter() { flush(); }

    void begin(char bracket)
    {
        separate();
        buffer += QLatin1Char(bracket);
        first = true;
    }
    void end(char bracket)
    {
        buffer += QLatin1Char(bracket);
        first = false;
        if (buffer.size() >= FlushSize)
            flush();
    }
    // Keys are the plain ASCII names of the Report's items and the payee fields.
    void key(const char *name)
    {
        separate();
        buffer += QLatin1Char('"');
        buffer += QLatin1StringView(name);
        buffer += QLatin1StringView("\":");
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
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, number);
        buffer += QLatin1StringView(digits, written.ptr - digits);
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
    void flush()
    {
        out << buffer;
        buffer.clear();
    }

private:
    static constexpr qsizetype FlushSize = 1 << 20;

    static bool needsEscape(char16_t c) { return c < 0x20 || c == u'"' || c == u'\\'; }

    void separate()
    {
        if (!first)
            buffer += QLatin1Char(',');
        first = false;
    }
    // Runs of characters that need no escape are copied whole.
    void string(const QString &text)
    {
        buffer += QLatin1Char('"');
        const char16_t *const data = reinterpret_cast<const char16_t *>(text.constData());
        const qsizetype size = text.size();
        qsizetype runStart = 0;
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t c = data[i];
            if (!needsEscape(c))
                continue;
            buffer += QStringView(data + runStart, i - runStart);
            runStart = i + 1;
            escape(c);
        }
        buffer += QStringView(data + runStart, size - runStart);
        buffer += QLatin1Char('"');
    }
    void escape(char16_t c)
    {
        switch (c) {
        case u'"':
            buffer += QLatin1StringView("\\\"");
            break;
        case u'\\':
            buffer += QLatin1StringView("\\\\");
            break;
        case u'\n':
            buffer += QLatin1StringView("\\n");
            break;
        case u'\r':
            buffer += QLatin1StringView("\\r");
            break;
        case u'\t':
            buffer += QLatin1StringView("\\t");
            break;
        default:
            buffer += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
        }
    }

    QTextStream &out;
    QString buffer;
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
    json.flush();
    out << '\n';
}

} // namespace tallyfen
