#include "SummaryText.h"

#include "EmpdupeRecord.h"

#include <charconv>
#include <cstring>
#include <span>
#include <string_view>

namespace tallyfen::SummaryText {

namespace {

// One line of the summary: the label, then the text of a record field.
struct Line
{
    std::string_view label;
    int position;
    int width;
    bool trimmed = false; // names and the e-mail are listed without their trailing blanks
};

constexpr std::string_view rule = "_____________________________________________________________";
constexpr qsizetype Length = EmpdupeRecord::Length;
// The text gathers in pieces of about this size before it is handed on.
constexpr qsizetype PieceSize = 1 << 20;

// The most bytes a list of lines can take.
constexpr qsizetype room(std::span<const Line> lines)
{
    qsizetype bytes = 0;
    for (const Line &line : lines)
        bytes += qsizetype(line.label.size()) + line.width;
    return bytes;
}

QByteArrayView valueOf(QByteArrayView record, const Line &line)
{
    QByteArrayView value = record.sliced(line.position - 1, line.width);
    if (line.trimmed) {
        while (!value.isEmpty() && value.back() == ' ')
            value.chop(1);
    }
    return value;
}

// Writes straight into room made at the end of the text; the text is cut back to what was
// written when the writer goes.
class BlockWriter
{
public:
    BlockWriter(QByteArray &text, qsizetype room) : text(text)
    {
        const qsizetype start = text.size();
        text.resize(start + room);
        at = text.data() + start;
    }
    ~BlockWriter() { text.resize(at - text.constData()); }

    void put(std::string_view part) { put(QByteArrayView(part.data(), part.size())); }
    void put(QByteArrayView part)
    {
        std::memcpy(at, part.data(), part.size());
        at += part.size();
    }
    void putNumber(qint64 value)
    {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        put(QByteArrayView(digits, end - digits));
    }

private:
    QByteArray &text;
    char *at;
};

void appendLines(QByteArray &text, QByteArrayView record, std::span<const Line> lines)
{
    BlockWriter writer(text, room(lines));
    for (const Line &line : lines) {
        writer.put(line.label);
        writer.put(valueOf(record, line));
    }
}

void appendRule(QByteArray &text)
{
    text.append(rule.data(), rule.size());
}

void appendNumber(QByteArray &text, const char *label, qint64 value)
{
    text.append(label);
    text.append(QByteArray::number(value));
}

constexpr Line supplierData1[] = {
    {"\r\nSupplier ABN = \t", 18, 11},
    {"\r\nReport end date = \t", 30, 8},
};

constexpr Line supplierData2[] = {
    {"\r\nSupplier name = \t", 18, 200, true},        {"\r\nSupplier contact name = \t", 218, 38},
    {"\r\nSupplier contact telephone = \t", 256, 15}, {"\r\nSupplier facsimile = \t", 271, 15},
    {"\r\nSupplier file reference = \t", 286, 16},
};

constexpr Line supplierData3[] = {
    {"\r\nStreet address line 1 = \t", 18, 38},
    {"\r\nStreet address line 2 = \t", 56, 38},
    {"\r\nSuburb, town or city = \t", 94, 27},
    {"\r\nState or territory = \t", 121, 3},
    {"\r\nPostcode = \t", 124, 4},
    {"\r\nCountry = \t", 128, 20},
    {"\r\nPostal address line 1 = \t", 148, 38},
    {"\r\nPostal address line 2 = \t", 186, 38},
    {"\r\nSuburb, town or city = \t", 224, 27},
    {"\r\nState or territory = \t", 251, 3},
    {"\r\nPostcode = \t", 254, 4},
    {"\r\nCountry = \t", 258, 20},
    {"\r\nSupplier E-mail = \t", 278, 76, true},
};

constexpr Line payerIdentity[] = {
    {"\r\nPayer ABN or WPN = \t", 12, 11},
    {"\r\nBranch Number = \t", 23, 3},
    {"\r\nFinancial Year = \t", 26, 4},
    {"\r\nPayer business name = \t", 30, 200, true},
    {"\r\nPayer trading name = \t", 230, 200, true},
    {"\r\nPayer address line 1 = \t", 430, 38},
    {"\r\nPayer address line 2 = \t", 468, 38},
    {"\r\nSuburb, town or city = \t", 506, 27},
    {"\r\nState or territory = \t", 533, 3},
    {"\r\nPostcode = \t", 536, 4},
    {"\r\nCountry = \t", 540, 20},
    {"\r\nContact name = \t", 560, 38},
    {"\r\nContact telephone = \t", 598, 15},
    {"\r\nContact facsimile = \t", 613, 15},
};

// The INB block lists RESC after RFBT and the amendment indicator near the end, unlike the record.
constexpr Line inbLines[] = {
    {"\r\nIncome Type = \t", 8, 1},
    {"\r\nPayee TFN = \t", 9, 9},
    {"\r\nPayee surname = \t", 26, 30},
    {"\r\nPayee first name = \t", 56, 15},
    {"\r\nPayee second name = \t", 71, 15},
    {"\r\nPayee date of birth = \t", 18, 8},
    {"\r\nPayee address line 1 = \t", 86, 38},
    {"\r\nPayee address line 2 = \t", 124, 38},
    {"\r\nSuburb, town or city = \t", 162, 27},
    {"\r\nState or territory = \t", 189, 3},
    {"\r\nPostcode = \t", 192, 4},
    {"\r\nCountry = \t", 196, 20},
    {"\r\nPayment Start Date = \t", 216, 8},
    {"\r\nPayment End Date = \t", 224, 8},
    {"\r\nTax Withheld = \t", 232, 8},
    {"\r\nGross Payments = \t", 240, 8},
    {"\r\nTotal Allowances = \t", 248, 8},
    {"\r\nLump Sum A = \t", 256, 8},
    {"\r\nLump Sum B  = \t", 264, 8},
    {"\r\nLump Sum D = \t", 272, 8},
    {"\r\nLump Sum E = \t", 280, 8},
    {"\r\nCDEP = \t", 288, 8},
    {"\r\nRFBT = \t", 304, 8},
    {"\r\nRESC = \t", 313, 8},
    {"\r\nGiving = \t", 322, 8},
    {"\r\nUnion = \t", 330, 8},
    {"\r\nExempt Foreign emp income = \t", 338, 8},
    {"\r\nDeductible Amount of Annuity = \t", 346, 8},
    {"\r\nLump Sum A Type = \t", 321, 1},
    {"\r\nAmend Indicator = \t", 312, 1},
    {"\r\nFBT Exempt Indicator = \t", 354, 1},
};

constexpr Line etpLines[] = {
    {"\r\nPayee TFN = \t", 8, 9},
    {"\r\nPayee surname = \t", 17, 30},
    {"\r\nPayee first name = \t", 47, 15},
    {"\r\nPayee second name = \t", 62, 15},
    {"\r\nPayee date of birth = \t", 207, 8},
    {"\r\nPayee address line 1 = \t", 77, 38},
    {"\r\nPayee address line 2 = \t", 115, 38},
    {"\r\nSuburb, town or city = \t", 153, 27},
    {"\r\nState or territory = \t", 180, 3},
    {"\r\nPostcode = \t", 183, 4},
    {"\r\nCountry = \t", 187, 20},
    {"\r\nPayment Date = \t", 215, 8},
    {"\r\nPayment Type Code = \t", 247, 1},
    {"\r\nTax Withheld = \t", 223, 8},
    {"\r\nTaxable Component = \t", 231, 8},
    {"\r\nTaxFree Component = \t", 239, 8},
    {"\r\nAmend Indicator = \t", 248, 1},
};

constexpr Line busLines[] = {
    {"\r\nPayee TFN = \t", 11, 9},
    {"\r\nPayee ABN = \t", 20, 11},
    {"\r\nPayment Type = \t", 8, 3},
    {"\r\nPayee surname = \t", 39, 30},
    {"\r\nPayee first name = \t", 69, 15},
    {"\r\nPayee second name = \t", 84, 15},
    {"\r\nPayee date of birth = \t", 31, 8},
    {"\r\nPayee address line 1 = \t", 99, 38},
    {"\r\nPayee address line 2 = \t", 137, 38},
    {"\r\nSuburb, town or city = \t", 175, 27},
    {"\r\nState or territory = \t", 202, 3},
    {"\r\nPostcode = \t", 205, 4},
    {"\r\nCountry = \t", 209, 20},
    {"\r\nPayment Start Date = \t", 229, 8},
    {"\r\nPayment End Date = \t", 237, 8},
    {"\r\nTax Withheld = \t", 245, 8},
    {"\r\nGross or Attrib = \t", 253, 8},
    {"\r\nRESC = \t", 261, 8},
    {"\r\nAmend Indicator = \t", 269, 1},
};

void appendBlock(QByteArray &text, int number, std::string_view type, QByteArrayView record,
                 std::span<const Line> lines)
{
    {
        BlockWriter heading(text, 64);
        heading.put(std::string_view("\r\n\r\nPayee No. "));
        heading.putNumber(number);
        heading.put(std::string_view("\r\nPayee Type = \t"));
        heading.put(type);
    }
    appendLines(text, record, lines);
    text.append("\r\n", 2);
}

void appendSupplierAndPayer(QByteArray &text, QByteArrayView file)
{
    text.append("\r\n");
    appendRule(text);
    text.append("\r\n\r\nSupplier Details.\r\n");
    appendLines(text, file.sliced(0, Length), supplierData1);
    appendLines(text, file.sliced(Length, Length), supplierData2);
    appendLines(text, file.sliced(2 * Length, Length), supplierData3);
    text.append("\r\n\r\n");
    appendRule(text);
    text.append("\r\n\r\nPayer Details.\r\n");
    appendLines(text, file.sliced(3 * Length, Length), payerIdentity);
    text.append("\r\n\r\n");
    appendRule(text);
    text.append("\r\n\r\nPayee Details.");
}

void appendClosing(QByteArray &text, QByteArrayView file, const FileTotals &totals)
{
    text.append("\r\n");
    appendRule(text);
    text.append("\r\n\r\nReport Details\r\n\r\nSpecification Version =  \t");
    text.append(file.sliced(40, 10));
    text.append("\r\nSoftware Product =  \t");
    text.append(file.sliced(4 * Length + 11, 80));
    appendNumber(text, "\r\nNo. of Records (Payees + 6) =  \t", qint64(totals.payees) + 6);
    text.append("\r\n");
    appendRule(text);
    appendNumber(text, "\r\n\r\nNumber of INB Payees = \t", totals.inb);
    appendNumber(text, "\r\nINB Gross = \t", totals.inbGross);
    appendNumber(text, "\r\nINB Tax = \t", totals.inbTax);
    appendNumber(text, "\r\n\r\nNumber of ETP Payees = \t", totals.etp);
    appendNumber(text, "\r\nETP Taxable Component = \t", totals.etpTaxable);
    appendNumber(text, "\r\nETP Tax = \t", totals.etpTax);
    appendNumber(text, "\r\n\r\nNumber of BUS Payees = \t", totals.bus);
    appendNumber(text, "\r\nBUS Gross or Attrib = \t", totals.busGross);
    appendNumber(text, "\r\nBUS Tax = \t", totals.busTax);
    appendNumber(text, "\r\n\r\nTotal Number of Payees = \t", totals.payees);
    appendNumber(text, "\r\nTotal Gross and Taxable = \t",
                 totals.inbGross + totals.etpTaxable + totals.busGross);
    appendNumber(text, "\r\nTotal Tax = \t", totals.inbTax + totals.etpTax + totals.busTax);
}

} // namespace

QByteArray head(const QString &filePath, const QDateTime &generatedAt)
{
    QByteArray text("Contents of EMPDUPE File.\r\n\r\nEMPDUPE File Name =");
    text.append(filePath.toUtf8());
    text.append("\r\n\r\nFile Generated =");
    text.append(generatedAt.toString(QStringLiteral("dd/MM/yyyy HH:mm")).toUtf8());
    text.append("\r\n\r\n");
    return text;
}

bool writeBody(QByteArrayView file, const FileTotals &totals, const std::function<bool(QByteArrayView)> &sink)
{
    // Five header records, the payee records, FILE-TOTAL.
    Q_ASSERT(file.size() >= 6 * Length && file.size() % Length == 0);
    QByteArray text;
    text.reserve(PieceSize + 4096);
    appendSupplierAndPayer(text, file);
    int number = 0;
    for (qsizetype at = 5 * Length; at + Length < file.size(); at += Length) {
        const QByteArrayView record = file.sliced(at, Length);
        const QByteArrayView identifier = record.sliced(3, 4);
        if (identifier == "DINB")
            appendBlock(text, ++number, "INB", record, inbLines);
        else if (identifier == "DEMP")
            appendBlock(text, ++number, "ETP", record, etpLines);
        else
            appendBlock(text, ++number, "BUS", record, busLines);
        if (text.size() >= PieceSize) {
            if (!sink(text))
                return false;
            text.resize(0);
        }
    }
    appendClosing(text, file, totals);
    return sink(text);
}

} // namespace tallyfen::SummaryText
