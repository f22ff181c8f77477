#include "PayeeRecordReader.h"

#include "checks/FieldRules.h"
#include "model/PayeeCodes.h"

namespace tallyfen {

namespace {

// Reads the fields of one payee record, counting the amounts that could not be read.
class PayeeFields
{
public:
    PayeeFields(QStringView record, Payee &payee, PayeeTexts texts)
        : record(record), payee(payee), borrowed(texts == PayeeTexts::Borrowed)
    {
    }

    int invalidAmounts = 0;

    qint32 amount(const LayoutField &field)
    {
        const qint32 value = ParseAmount(raw(field));
        if (value == InvalidAmountMarker)
            ++invalidAmounts;
        return value;
    }

    QStringView raw(const LayoutField &field) const { return raw(field.position, field.width); }
    QStringView raw(int position, int width) const { return record.mid(position - 1, width); }
    // Trailing blanks removed and double spaces collapsed.
    QString text(const LayoutField &field) const
    {
        // Most fields are blank or hold no double space; they need no more than one copy.
        const QStringView trimmed = withoutTrailingBlanks(raw(field));
        if (trimmed.isEmpty())
            return QString();
        for (qsizetype i = 1; i < trimmed.size(); ++i) {
            if (trimmed[i] == u' ' && trimmed[i - 1] == u' ')
                return CollapseSpaces(trimmed.toString());
        }
        return textOf(trimmed);
    }
    QString tfn(const LayoutField &field) const { return removeSpaces(text(field)); }

    void date(const LayoutField &field, QString &day, QString &month, QString &year) const
    {
        day = textOf(raw(field.position, 2));
        month = textOf(raw(field.position + 2, 2));
        year = textOf(raw(field.position + 4, 4));
    }

    template <const RecordLayout &Layout> void nameAndAddress()
    {
        payee.Surname = text(Layout.at("Surname"));
        payee.FirstName = text(Layout.at("FirstName"));
        payee.SecondName = text(Layout.at("SecondName"));
        payee.AddressLine1 = text(Layout.at("AddressLine1"));
        payee.AddressLine2 = text(Layout.at("AddressLine2"));
        payee.Suburb = text(Layout.at("Suburb"));
        payee.State = text(Layout.at("State"));
        payee.Postcode = amount(Layout.at("Postcode"));
        payee.Country = text(Layout.at("Country"));
    }

    // Date of birth, then surname to country.
    template <const RecordLayout &Layout> void person()
    {
        date(Layout.at("DateOfBirth"), payee.DobDay, payee.DobMonth, payee.DobYear);
        nameAndAddress<Layout>();
    }

    template <const RecordLayout &Layout> void period()
    {
        date(Layout.at("PeriodStart"), payee.StartDay, payee.StartMonth, payee.StartYear);
        date(Layout.at("PeriodEnd"), payee.EndDay, payee.EndMonth, payee.EndYear);
    }

private:
    QString textOf(QStringView part) const
    {
        return borrowed ? QString::fromRawData(part.data(), part.size()) : part.toString();
    }

    QStringView record;
    Payee &payee;
    const bool borrowed;
};

void readInb(PayeeFields &f, Payee &p)
{
    constexpr const RecordLayout &L = DinbLayout;
    p.PayeeType = QStringLiteral("INB");
    p.IncomeType = incomeTypeOfLetter(f.raw(L.at("IncomeType")).toString().toUpper());
    p.TFN = f.tfn(L.at("TFN"));
    f.person<L>();
    f.period<L>();
    p.TaxWithheld = f.amount(L.at("TaxWithheld"));
    p.Gross = f.amount(L.at("Gross"));
    p.TotalAllowances = f.amount(L.at("TotalAllowances"));
    p.LumpSumA = f.amount(L.at("LumpSumA"));
    p.LumpSumB = f.amount(L.at("LumpSumB"));
    p.LumpSumD = f.amount(L.at("LumpSumD"));
    p.LumpSumE = f.amount(L.at("LumpSumE"));
    p.CDEP = f.amount(L.at("CDEP"));
    p.OtherIncome = f.amount(L.at("OtherIncome"));
    p.RFBT = f.amount(L.at("RFBT"));
    p.OriginalAmended = f.text(L.at("OriginalAmended"));
    p.RESC = f.amount(L.at("RESC"));
    p.LumpSumAType = f.text(L.at("LumpSumAType"));
    p.WorkplaceGiving = f.amount(L.at("WorkplaceGiving"));
    p.UnionFeesAmount = f.amount(L.at("UnionFeesAmount"));
    p.ExemptForeignIncome = f.amount(L.at("ExemptForeignIncome"));
    p.AnnuityDeductible = f.amount(L.at("AnnuityDeductible"));
    p.FbtExempt = f.text(L.at("FbtExempt"));
}

// The ETP record of each version: the amendment indicator is upper-cased.
template <const RecordLayout &Layout> void readEtpLayout(PayeeFields &f, Payee &p)
{
    p.TFN = f.tfn(Layout.at("TFN"));
    f.nameAndAddress<Layout>();
    f.date(Layout.at("DateOfBirth"), p.DobDay, p.DobMonth, p.DobYear);
    f.date(Layout.at("PaymentDate"), p.PaymentDay, p.PaymentMonth, p.PaymentYear);
    p.TaxWithheld = f.amount(Layout.at("TaxWithheld"));
    // Layouts are told apart by their versions: GCC's undefined-behaviour checks stop an
    // address comparison from being a constant expression.
    if constexpr (Layout.firstVersion != DempBefore80Layout.firstVersion) {
        p.EtpTaxableComponent = f.amount(Layout.at("EtpTaxableComponent"));
        p.EtpTaxFreeComponent = f.amount(Layout.at("EtpTaxFreeComponent"));
    }
    if constexpr (Layout.firstVersion == DempLayout.firstVersion)
        p.EtpPaymentType = f.text(Layout.at("EtpPaymentType"));
    p.OriginalAmended = f.text(Layout.at("OriginalAmended")).toUpper();
}

// Returns false when the file's version carries no taxable and tax-free components.
bool readEtp(PayeeFields &f, Payee &p, const RecordLayout &layout)
{
    p.PayeeType = QStringLiteral("ETP");
    if (&layout == &DempLayout)
        readEtpLayout<DempLayout>(f, p);
    else if (&layout == &DempBefore110Layout)
        readEtpLayout<DempBefore110Layout>(f, p);
    else
        readEtpLayout<DempBefore80Layout>(f, p);
    return &layout != &DempBefore80Layout;
}

void readDlvp(PayeeFields &f, Payee &p)
{
    constexpr const RecordLayout &L = DlvpLayout;
    p.BusPaymentType = busPaymentTypeOfCode(f.raw(L.at("BusPaymentType")));
    p.TFN = f.tfn(L.at("TFN"));
    p.ABN = f.text(L.at("ABN"));
    f.person<L>();
    f.period<L>();
    p.TaxWithheld = f.amount(L.at("TaxWithheld"));
    p.Gross = f.amount(L.at("Gross"));
    p.RESC = f.amount(L.at("RESC"));
    p.OriginalAmended = f.text(L.at("OriginalAmended"));
}

// Business payees of the layouts before "DLVP".
void readDbus(PayeeFields &f, Payee &p)
{
    constexpr const RecordLayout &L = DbusLayout;
    p.BusPaymentType = LabourHire.toString();
    p.TFN = QStringLiteral("000000000");
    p.ABN = f.text(L.at("ABN"));
    f.person<L>();
    f.period<L>();
    p.TaxWithheld = f.amount(L.at("TaxWithheld"));
    p.Gross = f.amount(L.at("Gross"));
    p.OriginalAmended = f.text(L.at("OriginalAmended"));
}

void readDlho(PayeeFields &f, Payee &p)
{
    constexpr const RecordLayout &L = DlhoLayout;
    p.ABN = QStringLiteral("00000000000");
    p.TFN = f.tfn(L.at("TFN"));
    f.person<L>();
    f.period<L>();
    p.TaxWithheld = f.amount(L.at("TaxWithheld"));
    p.Gross = f.amount(L.at("Gross"));
    p.OriginalAmended = f.text(L.at("OriginalAmended"));
}

void readDaip(PayeeFields &f, Payee &p)
{
    constexpr const RecordLayout &L = DaipLayout;
    p.BusPaymentType = PsAttributedIncome.toString();
    p.ABN = QStringLiteral("00000000000");
    p.TFN = f.tfn(L.at("TFN"));
    f.person<L>();
    p.TaxWithheld = f.amount(L.at("TaxWithheld"));
    p.Gross = f.amount(L.at("Gross"));
    p.OriginalAmended = f.text(L.at("OriginalAmended"));
}

} // namespace

QStringView withoutTrailingBlanks(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.first(end);
}

PayeeRecordReading readPayeeRecord(QStringView record, const RecordLayout &layout, PayeeTexts texts)
{
    PayeeRecordReading reading;
    Payee &payee = reading.payee;
    PayeeFields fields(record, payee, texts);
    if (&layout == &DinbLayout) {
        readInb(fields, payee);
    } else if (layout.identifier == DempLayout.identifier) {
        reading.components = readEtp(fields, payee, layout);
    } else {
        payee.PayeeType = QStringLiteral("BUS");
        if (&layout == &DlvpLayout)
            readDlvp(fields, payee);
        else if (&layout == &DbusLayout)
            readDbus(fields, payee);
        else if (&layout == &DlhoLayout)
            readDlho(fields, payee);
        else
            readDaip(fields, payee);
    }
    reading.invalidAmounts = fields.invalidAmounts;
    return reading;
}

} // namespace tallyfen
