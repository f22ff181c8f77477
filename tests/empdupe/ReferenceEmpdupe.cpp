#include "ReferenceEmpdupe.h"

#include "model/Report.h"

#include <QRegularExpression>

namespace tallyfen::ReferenceEmpdupe {

namespace {

QString A(const QString &text, int width)
{
    return text.left(width).leftJustified(width, u' ');
}

QString N(qint64 value, int width)
{
    const QString digits = QString::number(value);
    return digits.size() > width ? digits.left(width) : digits.rightJustified(width, u'0');
}

QString Part(const QString &text, int width)
{
    return text.rightJustified(width, u'0', true);
}

QString D(const QString &day, const QString &month, const QString &year)
{
    return Part(day, 2) + Part(month, 2) + Part(year, 4);
}

QString S(int width)
{
    return QString(width, u' ');
}

QString Tfn(QString t)
{
    if (t == QLatin1String("987654321"))
        t = QStringLiteral("000000000");
    if (t.size() > 9 || t.isEmpty())
        return QStringLiteral("000000000");
    static const QRegularExpression wholeNumber(QStringLiteral("^[ \\t\\n\\v\\f\\r]*[+-]?[0-9]+$"));
    if (!wholeNumber.match(t).hasMatch())
        return QStringLiteral("000000000");
    return t.rightJustified(9, u'0');
}

QString Abn(const QString &abn)
{
    return abn.isEmpty() ? QStringLiteral("00000000000") : A(abn, 11);
}

int year(const Report &r)
{
    return r.ReportYearNumber;
}

QString Version(const Report &r)
{
    const int y = r.Inb2012Only() == 1 ? 2012 : r.ReportYearNumber;
    if (y == 2012)
        return QStringLiteral("FEMPA010.0");
    if (y < 2017)
        return QStringLiteral("FEMPA011.0");
    return y == 2017 ? QStringLiteral("FEMPA012.0") : QStringLiteral("FEMPA013.0");
}

QString IncomeCode(const Payee &p, int y)
{
    if (p.IncomeType == QLatin1String("Salary or Wages"))
        return QStringLiteral("S");
    if (p.IncomeType == QLatin1String("Non-Super Pension or Annuity"))
        return QStringLiteral("P");
    if (p.IncomeType == QLatin1String("Working Holiday Maker") && y >= 2017)
        return QStringLiteral("H");
    return QStringLiteral("S");
}

QString BusCode(const Payee &p)
{
    const QString &t = p.BusPaymentType;
    if (t == QLatin1String("Labour Hire"))
        return QStringLiteral("001");
    if (t == QLatin1String("Other Specified Payments"))
        return QStringLiteral("002");
    if (t == QLatin1String("Voluntary Agreement"))
        return QStringLiteral("003");
    if (t == QLatin1String("PS Attributed Income"))
        return QStringLiteral("004");
    return QStringLiteral("000");
}

QString Phone(const QString &text)
{
    return A(text.left(12), 15);
}

QString EndDate(const Report &r)
{
    return QStringLiteral("3006") + Part(r.ReportYear.right(4), 4);
}

// The fields of one payee as its record writes them, for both the record and the summary.
struct Fields
{
    QString tfn, dob, surname, first, second, line1, line2, suburb, state, postcode, country;
};

Fields fieldsOf(const Payee &p)
{
    return {Tfn(p.TFN),
            D(p.DobDay, p.DobMonth, p.DobYear),
            A(p.Surname, 30),
            A(p.FirstName, 15),
            A(p.SecondName, 15),
            A(p.AddressLine1, 38),
            A(p.AddressLine2, 38),
            A(p.Suburb, 27),
            A(p.State, 3),
            N(p.Postcode, 4),
            A(p.Country, 20)};
}

QString dinb(const Report &r, const Payee &p)
{
    const Fields f = fieldsOf(p);
    return QStringLiteral("628") + QStringLiteral("DINB") + IncomeCode(p, year(r)) + f.tfn + f.dob +
           f.surname + f.first + f.second + f.line1 + f.line2 + f.suburb + f.state + f.postcode + f.country +
           D(p.StartDay, p.StartMonth, p.StartYear) + D(p.EndDay, p.EndMonth, p.EndYear) +
           N(p.TaxWithheld, 8) + N(p.Gross, 8) + N(p.TotalAllowances, 8) + N(p.LumpSumA, 8) +
           N(p.LumpSumB, 8) + N(p.LumpSumD, 8) + N(p.LumpSumE, 8) + N(p.CDEP, 8) +
           QStringLiteral("00000000") + N(p.RFBT, 8) + A(p.OriginalAmended, 1) + N(p.RESC, 8) +
           A(p.LumpSumAType.left(1), 1) + N(p.WorkplaceGiving, 8) + N(p.UnionFeesAmount, 8) +
           N(p.ExemptForeignIncome, 8) + N(p.AnnuityDeductible, 8) +
           (year(r) >= 2017 ? A(p.FbtExempt.left(1), 1) : S(1)) + S(274);
}

QString demp(const Payee &p)
{
    const Fields f = fieldsOf(p);
    return QStringLiteral("628DEMP") + f.tfn + f.surname + f.first + f.second + f.line1 + f.line2 + f.suburb +
           f.state + f.postcode + f.country + f.dob + D(p.PaymentDay, p.PaymentMonth, p.PaymentYear) +
           N(p.TaxWithheld, 8) + N(p.EtpTaxableComponent, 8) + N(p.EtpTaxFreeComponent, 8) +
           A(p.EtpPaymentType.left(1), 1) + A(p.OriginalAmended, 1) + S(380);
}

QString dlvpTfn(const Payee &p)
{
    return BusCode(p) == QLatin1String("003") ? QStringLiteral("000000000") : Tfn(p.TFN);
}

QString dlvpAbn(const Payee &p)
{
    const QString code = BusCode(p);
    return code == QLatin1String("003") || code == QLatin1String("000") ? A(p.ABN, 11)
                                                                        : QStringLiteral("00000000000");
}

QString dlvp(const Payee &p)
{
    const Fields f = fieldsOf(p);
    return QStringLiteral("628DLVP") + BusCode(p) + dlvpTfn(p) + dlvpAbn(p) + f.dob + f.surname + f.first +
           f.second + f.line1 + f.line2 + f.suburb + f.state + f.postcode + f.country +
           D(p.StartDay, p.StartMonth, p.StartYear) + D(p.EndDay, p.EndMonth, p.EndYear) +
           N(p.TaxWithheld, 8) + N(p.Gross, 8) + N(p.RESC, 8) + A(p.OriginalAmended, 1) + S(359);
}

bool stopsFor2012(const Report &r)
{
    if (r.Inb2012Only() != 1)
        return false;
    for (const auto &[id, p] : r.Payees)
        if (p.PayeeType == QLatin1String("ETP") || p.PayeeType == QLatin1String("BUS"))
            return true;
    return false;
}

QString trimmed(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace

QString fileText(const Report &r)
{
    if (stopsFor2012(r))
        return {};
    const auto &s = r.Supplier;
    const auto &py = r.Payer;
    QString text = QStringLiteral("628IDENTREGISTER1") + Abn(s[SupplierABN]) + QStringLiteral("P") +
                   EndDate(r) + QStringLiteral("EAP") + Version(r) + S(578);
    text += QStringLiteral("628IDENTREGISTER2") + A(s[SupplierName], 200) + A(s[SupplierContact], 38) +
            Phone(s[SupplierPhone]) + Phone(s[SupplierFax]) + A(r.FileReference(), 16) + S(327);
    text += QStringLiteral("628IDENTREGISTER3") + A(s[SupplierStreetLine1], 38) +
            A(s[SupplierStreetLine2], 38) + A(s[SupplierStreetSuburb], 27) + A(s[SupplierStreetState], 3) +
            A(s[SupplierStreetPostcode], 4) + A(s[SupplierStreetCountry], 20) +
            A(s[SupplierPostalLine1], 38) + A(s[SupplierPostalLine2], 38) + A(s[SupplierPostalSuburb], 27) +
            A(s[SupplierPostalState], 3) + A(s[SupplierPostalPostcode], 4) + A(s[SupplierPostalCountry], 20) +
            A(s[SupplierEmail], 76) + S(275);
    text += QStringLiteral("628IDENTITY") + Abn(py[PayerABN]) + Part(py[PayerBranch].right(3), 3) +
            Part(r.ReportYear.right(4), 4) + A(py[PayerName], 200) + A(py[PayerTradingName], 200) +
            A(py[PayerAddressLine1], 38) + A(py[PayerAddressLine2], 38) + A(py[PayerSuburb], 27) +
            A(py[PayerState], 3) + A(py[PayerPostcode], 4) + A(py[PayerCountry], 20) +
            A(py[PayerContact], 38) + Phone(py[PayerPhone]) + Phone(py[PayerFax]) + S(1);
    text += QStringLiteral("628SOFTWARE") + A(QStringLiteral("COMMERCIAL Ostrel Tallyfen"), 80) +
            (year(r) < 2018 ? QStringLiteral("Y") : S(1)) + S(536);
    int payees = 0;
    for (const auto &[id, p] : r.Payees)
        if (p.PayeeType == QLatin1String("INB"))
            text += dinb(r, p), ++payees;
    for (const auto &[id, p] : r.Payees)
        if (p.PayeeType == QLatin1String("ETP"))
            text += demp(p), ++payees;
    for (const auto &[id, p] : r.Payees)
        if (p.PayeeType == QLatin1String("BUS"))
            text += dlvp(p), ++payees;
    text += QStringLiteral("628FILE-TOTAL") + N(payees + 6, 8) + S(607);
    return text;
}

QString summaryText(const Report &r, const QString &path, const QDateTime &generatedAt)
{
    const QString rule = QString(61, u'_');
    const auto &s = r.Supplier;
    const auto &py = r.Payer;
    QString t = QStringLiteral("Contents of EMPDUPE File.\r\n\r\nEMPDUPE File Name =") + path +
                QStringLiteral("\r\n\r\nFile Generated =") +
                generatedAt.toString(QStringLiteral("dd/MM/yyyy HH:mm")) + QStringLiteral("\r\n\r\n");
    t += QStringLiteral("\r\n") + rule + QStringLiteral("\r\n\r\nSupplier Details.\r\n");
    t += QStringLiteral("\r\nSupplier ABN = \t") + Abn(s[SupplierABN]);
    t += QStringLiteral("\r\nReport end date = \t") + EndDate(r);
    t += QStringLiteral("\r\nSupplier name = \t") + trimmed(A(s[SupplierName], 200));
    t += QStringLiteral("\r\nSupplier contact name = \t") + A(s[SupplierContact], 38);
    t += QStringLiteral("\r\nSupplier contact telephone = \t") + Phone(s[SupplierPhone]);
    t += QStringLiteral("\r\nSupplier facsimile = \t") + Phone(s[SupplierFax]);
    t += QStringLiteral("\r\nSupplier file reference = \t") + A(r.FileReference(), 16);
    t += QStringLiteral("\r\nStreet address line 1 = \t") + A(s[SupplierStreetLine1], 38);
    t += QStringLiteral("\r\nStreet address line 2 = \t") + A(s[SupplierStreetLine2], 38);
    t += QStringLiteral("\r\nSuburb, town or city = \t") + A(s[SupplierStreetSuburb], 27);
    t += QStringLiteral("\r\nState or territory = \t") + A(s[SupplierStreetState], 3);
    t += QStringLiteral("\r\nPostcode = \t") + A(s[SupplierStreetPostcode], 4);
    t += QStringLiteral("\r\nCountry = \t") + A(s[SupplierStreetCountry], 20);
    t += QStringLiteral("\r\nPostal address line 1 = \t") + A(s[SupplierPostalLine1], 38);
    t += QStringLiteral("\r\nPostal address line 2 = \t") + A(s[SupplierPostalLine2], 38);
    t += QStringLiteral("\r\nSuburb, town or city = \t") + A(s[SupplierPostalSuburb], 27);
    t += QStringLiteral("\r\nState or territory = \t") + A(s[SupplierPostalState], 3);
    t += QStringLiteral("\r\nPostcode = \t") + A(s[SupplierPostalPostcode], 4);
    t += QStringLiteral("\r\nCountry = \t") + A(s[SupplierPostalCountry], 20);
    t += QStringLiteral("\r\nSupplier E-mail = \t") + trimmed(A(s[SupplierEmail], 76));
    t += QStringLiteral("\r\n\r\n") + rule + QStringLiteral("\r\n\r\nPayer Details.\r\n");
    t += QStringLiteral("\r\nPayer ABN or WPN = \t") + Abn(py[PayerABN]);
    t += QStringLiteral("\r\nBranch Number = \t") + Part(py[PayerBranch].right(3), 3);
    t += QStringLiteral("\r\nFinancial Year = \t") + Part(r.ReportYear.right(4), 4);
    t += QStringLiteral("\r\nPayer business name = \t") + trimmed(A(py[PayerName], 200));
    t += QStringLiteral("\r\nPayer trading name = \t") + trimmed(A(py[PayerTradingName], 200));
    t += QStringLiteral("\r\nPayer address line 1 = \t") + A(py[PayerAddressLine1], 38);
    t += QStringLiteral("\r\nPayer address line 2 = \t") + A(py[PayerAddressLine2], 38);
    t += QStringLiteral("\r\nSuburb, town or city = \t") + A(py[PayerSuburb], 27);
    t += QStringLiteral("\r\nState or territory = \t") + A(py[PayerState], 3);
    t += QStringLiteral("\r\nPostcode = \t") + A(py[PayerPostcode], 4);
    t += QStringLiteral("\r\nCountry = \t") + A(py[PayerCountry], 20);
    t += QStringLiteral("\r\nContact name = \t") + A(py[PayerContact], 38);
    t += QStringLiteral("\r\nContact telephone = \t") + Phone(py[PayerPhone]);
    t += QStringLiteral("\r\nContact facsimile = \t") + Phone(py[PayerFax]);
    t += QStringLiteral("\r\n\r\n") + rule + QStringLiteral("\r\n\r\nPayee Details.");

    int number = 0, inb = 0, etp = 0, bus = 0;
    qint64 inbGross = 0, inbTax = 0, etpTaxable = 0, etpTax = 0, busGross = 0, busTax = 0;
    auto common = [&t](const Fields &f) {
        t += QStringLiteral("\r\nPayee surname = \t") + f.surname;
        t += QStringLiteral("\r\nPayee first name = \t") + f.first;
        t += QStringLiteral("\r\nPayee second name = \t") + f.second;
        t += QStringLiteral("\r\nPayee date of birth = \t") + f.dob;
        t += QStringLiteral("\r\nPayee address line 1 = \t") + f.line1;
        t += QStringLiteral("\r\nPayee address line 2 = \t") + f.line2;
        t += QStringLiteral("\r\nSuburb, town or city = \t") + f.suburb;
        t += QStringLiteral("\r\nState or territory = \t") + f.state;
        t += QStringLiteral("\r\nPostcode = \t") + f.postcode;
        t += QStringLiteral("\r\nCountry = \t") + f.country;
    };
    for (const auto &[id, p] : r.Payees) {
        if (p.PayeeType != QLatin1String("INB"))
            continue;
        const Fields f = fieldsOf(p);
        ++inb;
        inbGross += p.Gross;
        inbTax += p.TaxWithheld;
        t += QStringLiteral("\r\n\r\nPayee No. %1").arg(++number);
        t += QStringLiteral("\r\nPayee Type = \tINB");
        t += QStringLiteral("\r\nIncome Type = \t") + IncomeCode(p, year(r));
        t += QStringLiteral("\r\nPayee TFN = \t") + f.tfn;
        common(f);
        t += QStringLiteral("\r\nPayment Start Date = \t") + D(p.StartDay, p.StartMonth, p.StartYear);
        t += QStringLiteral("\r\nPayment End Date = \t") + D(p.EndDay, p.EndMonth, p.EndYear);
        t += QStringLiteral("\r\nTax Withheld = \t") + N(p.TaxWithheld, 8);
        t += QStringLiteral("\r\nGross Payments = \t") + N(p.Gross, 8);
        t += QStringLiteral("\r\nTotal Allowances = \t") + N(p.TotalAllowances, 8);
        t += QStringLiteral("\r\nLump Sum A = \t") + N(p.LumpSumA, 8);
        t += QStringLiteral("\r\nLump Sum B  = \t") + N(p.LumpSumB, 8);
        t += QStringLiteral("\r\nLump Sum D = \t") + N(p.LumpSumD, 8);
        t += QStringLiteral("\r\nLump Sum E = \t") + N(p.LumpSumE, 8);
        t += QStringLiteral("\r\nCDEP = \t") + N(p.CDEP, 8);
        t += QStringLiteral("\r\nRFBT = \t") + N(p.RFBT, 8);
        t += QStringLiteral("\r\nRESC = \t") + N(p.RESC, 8);
        t += QStringLiteral("\r\nGiving = \t") + N(p.WorkplaceGiving, 8);
        t += QStringLiteral("\r\nUnion = \t") + N(p.UnionFeesAmount, 8);
        t += QStringLiteral("\r\nExempt Foreign emp income = \t") + N(p.ExemptForeignIncome, 8);
        t += QStringLiteral("\r\nDeductible Amount of Annuity = \t") + N(p.AnnuityDeductible, 8);
        t += QStringLiteral("\r\nLump Sum A Type = \t") + A(p.LumpSumAType.left(1), 1);
        t += QStringLiteral("\r\nAmend Indicator = \t") + A(p.OriginalAmended, 1);
        t += QStringLiteral("\r\nFBT Exempt Indicator = \t") +
             (year(r) >= 2017 ? A(p.FbtExempt.left(1), 1) : S(1));
        t += QStringLiteral("\r\n");
    }
    for (const auto &[id, p] : r.Payees) {
        if (p.PayeeType != QLatin1String("ETP"))
            continue;
        const Fields f = fieldsOf(p);
        ++etp;
        etpTaxable += p.EtpTaxableComponent;
        etpTax += p.TaxWithheld;
        t += QStringLiteral("\r\n\r\nPayee No. %1").arg(++number);
        t += QStringLiteral("\r\nPayee Type = \tETP\r\nPayee TFN = \t") + f.tfn;
        common(f);
        t += QStringLiteral("\r\nPayment Date = \t") + D(p.PaymentDay, p.PaymentMonth, p.PaymentYear);
        t += QStringLiteral("\r\nPayment Type Code = \t") + A(p.EtpPaymentType.left(1), 1);
        t += QStringLiteral("\r\nTax Withheld = \t") + N(p.TaxWithheld, 8);
        t += QStringLiteral("\r\nTaxable Component = \t") + N(p.EtpTaxableComponent, 8);
        t += QStringLiteral("\r\nTaxFree Component = \t") + N(p.EtpTaxFreeComponent, 8);
        t += QStringLiteral("\r\nAmend Indicator = \t") + A(p.OriginalAmended, 1);
        t += QStringLiteral("\r\n");
    }
    for (const auto &[id, p] : r.Payees) {
        if (p.PayeeType != QLatin1String("BUS"))
            continue;
        const Fields f = fieldsOf(p);
        ++bus;
        busGross += p.Gross;
        busTax += p.TaxWithheld;
        t += QStringLiteral("\r\n\r\nPayee No. %1").arg(++number);
        t += QStringLiteral("\r\nPayee Type = \tBUS\r\nPayee TFN = \t") + dlvpTfn(p);
        t += QStringLiteral("\r\nPayee ABN = \t") + dlvpAbn(p);
        t += QStringLiteral("\r\nPayment Type = \t") + BusCode(p);
        common(f);
        t += QStringLiteral("\r\nPayment Start Date = \t") + D(p.StartDay, p.StartMonth, p.StartYear);
        t += QStringLiteral("\r\nPayment End Date = \t") + D(p.EndDay, p.EndMonth, p.EndYear);
        t += QStringLiteral("\r\nTax Withheld = \t") + N(p.TaxWithheld, 8);
        t += QStringLiteral("\r\nGross or Attrib = \t") + N(p.Gross, 8);
        t += QStringLiteral("\r\nRESC = \t") + N(p.RESC, 8);
        t += QStringLiteral("\r\nAmend Indicator = \t") + A(p.OriginalAmended, 1);
        t += QStringLiteral("\r\n");
    }
    t += QStringLiteral("\r\n") + rule + QStringLiteral("\r\n\r\nReport Details");
    t += QStringLiteral("\r\n\r\nSpecification Version =  \t") + Version(r);
    t += QStringLiteral("\r\nSoftware Product =  \t") + A(QStringLiteral("COMMERCIAL Ostrel Tallyfen"), 80);
    t += QStringLiteral("\r\nNo. of Records (Payees + 6) =  \t") + QString::number(number + 6);
    t += QStringLiteral("\r\n") + rule;
    t += QStringLiteral("\r\n\r\nNumber of INB Payees = \t%1\r\nINB Gross = \t%2\r\nINB Tax = \t%3")
             .arg(inb)
             .arg(inbGross)
             .arg(inbTax);
    t += QStringLiteral(
             "\r\n\r\nNumber of ETP Payees = \t%1\r\nETP Taxable Component = \t%2\r\nETP Tax = \t%3")
             .arg(etp)
             .arg(etpTaxable)
             .arg(etpTax);
    t += QStringLiteral("\r\n\r\nNumber of BUS Payees = \t%1\r\nBUS Gross or Attrib = \t%2\r\nBUS Tax = \t%3")
             .arg(bus)
             .arg(busGross)
             .arg(busTax);
    t += QStringLiteral(
             "\r\n\r\nTotal Number of Payees = \t%1\r\nTotal Gross and Taxable = \t%2\r\nTotal Tax = \t%3")
             .arg(number)
             .arg(inbGross + etpTaxable + busGross)
             .arg(inbTax + etpTax + busTax);
    return t;
}

} // namespace tallyfen::ReferenceEmpdupe
