#include "SummaryText.h"

#include "EmpdupeRecord.h"
#include "RecordLayouts.h"

#include <charconv>
#include <cstring>
#include <span>
#include <string_view>

namespace tallyfen::SummaryText {

namespace {

// One line of the summary: the label, then the text of a record field.
struct Line
{
    consteval Line(std::string_view label, const LayoutField &field, bool trimmed = false)
        : label(label), position(field.position), width(field.width), trimmed(trimmed)
    {
    }

    std::string_view label;
    int position;
    int width;
    bool trimmed; // names and the e-mail are listed without their trailing blanks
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
    {"\r\nSupplier ABN = \t", IdentRegister1Layout.at("SupplierABN")},
    {"\r\nReport end date = \t", IdentRegister1Layout.at("ReportEndDate")},
};

constexpr Line supplierData2[] = {
    {"\r\nSupplier name = \t", IdentRegister2Layout.at("SupplierName"), true},
    {"\r\nSupplier contact name = \t", IdentRegister2Layout.at("SupplierContact")},
    {"\r\nSupplier contact telephone = \t", IdentRegister2Layout.at("SupplierPhone")},
    {"\r\nSupplier facsimile = \t", IdentRegister2Layout.at("SupplierFax")},
    {"\r\nSupplier file reference = \t", IdentRegister2Layout.at("FileReference")},
};

constexpr Line supplierData3[] = {
    {"\r\nStreet address line 1 = \t", IdentRegister3Layout.at("SupplierStreetLine1")},
    {"\r\nStreet address line 2 = \t", IdentRegister3Layout.at("SupplierStreetLine2")},
    {"\r\nSuburb, town or city = \t", IdentRegister3Layout.at("SupplierStreetSuburb")},
    {"\r\nState or territory = \t", IdentRegister3Layout.at("SupplierStreetState")},
    {"\r\nPostcode = \t", IdentRegister3Layout.at("SupplierStreetPostcode")},
    {"\r\nCountry = \t", IdentRegister3Layout.at("SupplierStreetCountry")},
    {"\r\nPostal address line 1 = \t", IdentRegister3Layout.at("SupplierPostalLine1")},
    {"\r\nPostal address line 2 = \t", IdentRegister3Layout.at("SupplierPostalLine2")},
    {"\r\nSuburb, town or city = \t", IdentRegister3Layout.at("SupplierPostalSuburb")},
    {"\r\nState or territory = \t", IdentRegister3Layout.at("SupplierPostalState")},
    {"\r\nPostcode = \t", IdentRegister3Layout.at("SupplierPostalPostcode")},
    {"\r\nCountry = \t", IdentRegister3Layout.at("SupplierPostalCountry")},
    {"\r\nSupplier E-mail = \t", IdentRegister3Layout.at("SupplierEmail"), true},
};

constexpr Line payerIdentity[] = {
    {"\r\nPayer ABN or WPN = \t", IdentityLayout.at("PayerABN")},
    {"\r\nBranch Number = \t", IdentityLayout.at("PayerBranch")},
    {"\r\nFinancial Year = \t", IdentityLayout.at("FinancialYear")},
    {"\r\nPayer business name = \t", IdentityLayout.at("PayerName"), true},
    {"\r\nPayer trading name = \t", IdentityLayout.at("PayerTradingName"), true},
    {"\r\nPayer address line 1 = \t", IdentityLayout.at("PayerAddressLine1")},
    {"\r\nPayer address line 2 = \t", IdentityLayout.at("PayerAddressLine2")},
    {"\r\nSuburb, town or city = \t", IdentityLayout.at("PayerSuburb")},
    {"\r\nState or territory = \t", IdentityLayout.at("PayerState")},
    {"\r\nPostcode = \t", IdentityLayout.at("PayerPostcode")},
    {"\r\nCountry = \t", IdentityLayout.at("PayerCountry")},
    {"\r\nContact name = \t", IdentityLayout.at("PayerContact")},
    {"\r\nContact telephone = \t", IdentityLayout.at("PayerPhone")},
    {"\r\nContact facsimile = \t", IdentityLayout.at("PayerFax")},
};

// The INB block lists RESC after RFBT and the amendment indicator near the end, unlike the record.
constexpr Line inbLines[] = {
    {"\r\nIncome Type = \t", DinbLayout.at("IncomeType")},
    {"\r\nPayee TFN = \t", DinbLayout.at("TFN")},
    {"\r\nPayee surname = \t", DinbLayout.at("Surname")},
    {"\r\nPayee first name = \t", DinbLayout.at("FirstName")},
    {"\r\nPayee second name = \t", DinbLayout.at("SecondName")},
    {"\r\nPayee date of birth = \t", DinbLayout.at("DateOfBirth")},
    {"\r\nPayee address line 1 = \t", DinbLayout.at("AddressLine1")},
    {"\r\nPayee address line 2 = \t", DinbLayout.at("AddressLine2")},
    {"\r\nSuburb, town or city = \t", DinbLayout.at("Suburb")},
    {"\r\nState or territory = \t", DinbLayout.at("State")},
    {"\r\nPostcode = \t", DinbLayout.at("Postcode")},
    {"\r\nCountry = \t", DinbLayout.at("Country")},
    {"\r\nPayment Start Date = \t", DinbLayout.at("PeriodStart")},
    {"\r\nPayment End Date = \t", DinbLayout.at("PeriodEnd")},
    {"\r\nTax Withheld = \t", DinbLayout.at("TaxWithheld")},
    {"\r\nGross Payments = \t", DinbLayout.at("Gross")},
    {"\r\nTotal Allowances = \t", DinbLayout.at("TotalAllowances")},
    {"\r\nLump Sum A = \t", DinbLayout.at("LumpSumA")},
    {"\r\nLump Sum B  = \t", DinbLayout.at("LumpSumB")},
    {"\r\nLump Sum D = \t", DinbLayout.at("LumpSumD")},
    {"\r\nLump Sum E = \t", DinbLayout.at("LumpSumE")},
    {"\r\nCDEP = \t", DinbLayout.at("CDEP")},
    {"\r\nRFBT = \t", DinbLayout.at("RFBT")},
    {"\r\nRESC = \t", DinbLayout.at("RESC")},
    {"\r\nGiving = \t", DinbLayout.at("WorkplaceGiving")},
    {"\r\nUnion = \t", DinbLayout.at("UnionFeesAmount")},
    {"\r\nExempt Foreign emp income = \t", DinbLayout.at("ExemptForeignIncome")},
    {"\r\nDeductible Amount of Annuity = \t", DinbLayout.at("AnnuityDeductible")},
    {"\r\nLump Sum A Type = \t", DinbLayout.at("LumpSumAType")},
    {"\r\nAmend Indicator = \t", DinbLayout.at("OriginalAmended")},
    {"\r\nFBT Exempt Indicator = \t", DinbLayout.at("FbtExempt")},
};

constexpr Line etpLines[] = {
    {"\r\nPayee TFN = \t", DempLayout.at("TFN")},
    {"\r\nPayee surname = \t", DempLayout.at("Surname")},
    {"\r\nPayee first name = \t", DempLayout.at("FirstName")},
    {"\r\nPayee second name = \t", DempLayout.at("SecondName")},
    {"\r\nPayee date of birth = \t", DempLayout.at("DateOfBirth")},
    {"\r\nPayee address line 1 = \t", DempLayout.at("AddressLine1")},
    {"\r\nPayee address line 2 = \t", DempLayout.at("AddressLine2")},
    {"\r\nSuburb, town or city = \t", DempLayout.at("Suburb")},
    {"\r\nState or territory = \t", DempLayout.at("State")},
    {"\r\nPostcode = \t", DempLayout.at("Postcode")},
    {"\r\nCountry = \t", DempLayout.at("Country")},
    {"\r\nPayment Date = \t", DempLayout.at("PaymentDate")},
    {"\r\nPayment Type Code = \t", DempLayout.at("EtpPaymentType")},
    {"\r\nTax Withheld = \t", DempLayout.at("TaxWithheld")},
    {"\r\nTaxable Component = \t", DempLayout.at("EtpTaxableComponent")},
    {"\r\nTaxFree Component = \t", DempLayout.at("EtpTaxFreeComponent")},
    {"\r\nAmend Indicator = \t", DempLayout.at("OriginalAmended")},
};

constexpr Line busLines[] = {
    {"\r\nPayee TFN = \t", DlvpLayout.at("TFN")},
    {"\r\nPayee ABN = \t", DlvpLayout.at("ABN")},
    {"\r\nPayment Type = \t", DlvpLayout.at("BusPaymentType")},
    {"\r\nPayee surname = \t", DlvpLayout.at("Surname")},
    {"\r\nPayee first name = \t", DlvpLayout.at("FirstName")},
    {"\r\nPayee second name = \t", DlvpLayout.at("SecondName")},
    {"\r\nPayee date of birth = \t", DlvpLayout.at("DateOfBirth")},
    {"\r\nPayee address line 1 = \t", DlvpLayout.at("AddressLine1")},
    {"\r\nPayee address line 2 = \t", DlvpLayout.at("AddressLine2")},
    {"\r\nSuburb, town or city = \t", DlvpLayout.at("Suburb")},
    {"\r\nState or territory = \t", DlvpLayout.at("State")},
    {"\r\nPostcode = \t", DlvpLayout.at("Postcode")},
    {"\r\nCountry = \t", DlvpLayout.at("Country")},
    {"\r\nPayment Start Date = \t", DlvpLayout.at("PeriodStart")},
    {"\r\nPayment End Date = \t", DlvpLayout.at("PeriodEnd")},
    {"\r\nTax Withheld = \t", DlvpLayout.at("TaxWithheld")},
    {"\r\nGross or Attrib = \t", DlvpLayout.at("Gross")},
    {"\r\nRESC = \t", DlvpLayout.at("RESC")},
    {"\r\nAmend Indicator = \t", DlvpLayout.at("OriginalAmended")},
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
    constexpr LayoutField version = IdentRegister1Layout.at("SpecificationVersion");
    constexpr LayoutField product = SoftwareLayout.at("SoftwareProduct");
    text.append(file.sliced(version.position - 1, version.width));
    text.append("\r\nSoftware Product =  \t");
    text.append(file.sliced(4 * Length + product.position - 1, product.width));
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
