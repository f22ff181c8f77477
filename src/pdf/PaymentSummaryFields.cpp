#include "PaymentSummaryFields.h"

#include "model/Payee.h"
#include "model/PayeeCodes.h"
#include "model/Report.h"

namespace tallyfen {

namespace {

QString dollars(qint32 amount)
{
    return QString::number(amount);
}

QString dateText(const QString &day, const QString &month, const QString &year)
{
    return day + u'/' + month + u'/' + year;
}

// Collects the values of one form and applies the Print Zero rule to its amounts.
class Filling
{
public:
    explicit Filling(const QString &printZero) : printZero(printZero) {}

    void set(const char *field, const QString &value) { values.append({QLatin1String(field), value}); }
    void set(const QString &field, const QString &value) { values.append({field, value}); }
    void amount(const char *field, qint32 value)
    {
        if (printsAmount(value))
            set(field, dollars(value));
    }
    bool printsAmount(qint32 value) const
    {
        if (printZero == QLatin1String("Yes"))
            return true;
        return printZero == QLatin1String("No") && value > 0;
    }

    bool hidesZeros() const { return printZero == QLatin1String("No"); }

    FormValues values;

private:
    QString printZero;
};

void fillInb(Filling &f, const Payee &p, const Report &report)
{
    f.set("FromDate", dateText(p.StartDay, p.StartMonth, p.StartYear));
    f.set("ToDate", dateText(p.EndDay, p.EndMonth, p.EndYear));
    f.set("TFN1", PaymentSummaryFields::spacedTfn(p.TFN));
    f.amount("Tax1", p.TaxWithheld);
    f.amount("Gross1", p.Gross);
    f.amount("CDEP1", p.CDEP);
    f.amount("RFBT1", p.RFBT);
    f.amount("RESC1", p.RESC);
    f.amount("TotalAllow1", p.TotalAllowances);
    f.amount("LumpA1", p.LumpSumA);
    f.amount("LumpB1", p.LumpSumB);
    f.amount("LumpD1", p.LumpSumD);
    f.amount("LumpE1", p.LumpSumE);

    if (report.ReportYearNumber > 2016) {
        // Without zeros the exemption tick stands only beside a fringe benefits amount.
        if (!f.hidesZeros() || p.RFBT > 0) {
            if (p.FbtExempt == QLatin1String("Y"))
                f.set("RFBTYes", QStringLiteral("X"));
            else if (p.FbtExempt == QLatin1String("N"))
                f.set("RFBTNo", QStringLiteral("X"));
        }
        f.set("IncomeType", incomeTypeLetter(p.IncomeType));
    }
    f.set("LumpAType", p.LumpSumAType);

    if (p.LumpSumE > 0) {
        f.set("Title1", QStringLiteral("Details of Lump Sum E:"));
        f.set("Detail1",
              QStringLiteral("Accrued in %1 $%2").arg(p.AccrualYearLabel1, dollars(p.AccruedYearMinus2)));
        f.set("Detail2",
              QStringLiteral("Accrued in %1 $%2").arg(p.AccrualYearLabel2, dollars(p.AccruedYearMinus3)));
        f.set("Detail3", QStringLiteral("Accrued prior to %1 $%2")
                             .arg(p.AccrualYearLabel2, dollars(p.AccruedBeforeYearMinus3)));
    }

    // The other details fill a column of title and detail lines from the top; each group takes
    // the next free slots.
    int title = 2;
    int detail = 5;
    auto titleSlot = [&] { return QStringLiteral("Title%1").arg(title); };
    auto detailSlot = [&] { return QStringLiteral("Detail%1").arg(detail); };
    auto allowanceLine = [](const QString &name, qint32 amount) {
        return name + QLatin1String(" $") + dollars(amount);
    };
    if (p.TotalAllowances > 0) {
        f.set(titleSlot(), QStringLiteral("Allowances:"));
        title = 3;
        f.set(detailSlot(), allowanceLine(p.Allowance1Name, p.Allowance1Amount));
        detail = 6;
        const std::pair<const QString *, qint32> others[] = {{&p.Allowance2Name, p.Allowance2Amount},
                                                             {&p.Allowance3Name, p.Allowance3Amount},
                                                             {&p.Allowance4Name, p.Allowance4Amount}};
        for (const auto &[name, amount] : others) {
            if (amount > 0) {
                f.set(detailSlot(), allowanceLine(*name, amount));
                ++detail;
            }
        }
    }
    if (p.UnionFeesAmount > 0) {
        f.set(titleSlot(), QStringLiteral("Deductions:"));
        if (title == 2) {
            title = 3;
            detail = 5;
        } else if (title == 3) {
            title = 4;
            detail = 9;
        }
        f.set(detailSlot(), p.UnionFeesName + QLatin1String(" $") + dollars(p.UnionFeesAmount));
    }
    if (p.WorkplaceGiving > 0) {
        f.set(titleSlot(), QLatin1String("Workplace Giving DGR(s) $") + dollars(p.WorkplaceGiving));
        ++title;
    }
    if (p.ExemptForeignIncome > 0) {
        f.set(titleSlot(),
              QLatin1String("Exempt foreign employment income $") + dollars(p.ExemptForeignIncome));
        ++title;
    }
    if (p.AnnuityDeductible > 0) {
        f.set(titleSlot(),
              QLatin1String("Deductible amount of the undeducted purchase price of the annuity  $") +
                  dollars(p.AnnuityDeductible));
    }
}

void fillBus(Filling &f, const Payee &p)
{
    f.set("FromDate", dateText(p.StartDay, p.StartMonth, p.StartYear));
    f.set("ToDate", dateText(p.EndDay, p.EndMonth, p.EndYear));
    if (PaymentSummaryFields::isVoluntaryAgreement(p))
        f.set("ABN1", p.ABN);
    else
        f.set("TFN1", PaymentSummaryFields::spacedTfn(p.TFN));
    f.amount("Tax1", p.TaxWithheld);
    f.amount("Gross1", p.Gross);
    f.amount("RESC1", p.RESC);
    f.set("PaymentType", p.BusPaymentType);
}

void fillEtp(Filling &f, const Payee &p)
{
    f.set("FromDate", dateText(p.PaymentDay, p.PaymentMonth, p.PaymentYear));
    f.set("TFN1", PaymentSummaryFields::spacedTfn(p.TFN));
    f.amount("Tax1", p.TaxWithheld);
    f.amount("Taxable1", p.EtpTaxableComponent);
    f.amount("TaxFree1", p.EtpTaxFreeComponent);
    f.set("Code1", p.EtpPaymentType);
}

} // namespace

QString PaymentSummaryFields::fullName(const Payee &payee)
{
    if (payee.SecondName.isEmpty())
        return payee.FirstName + u' ' + payee.Surname;
    return payee.FirstName + u' ' + payee.SecondName + u' ' + payee.Surname;
}

QString PaymentSummaryFields::spacedTfn(const QString &tfn)
{
    if (tfn.size() != 9)
        return tfn;
    return tfn.left(3) + u' ' + tfn.mid(3, 3) + u' ' + tfn.mid(6);
}

QString PaymentSummaryFields::spacedAbn(const QString &abn)
{
    if (abn.size() != 11)
        return abn;
    return abn.left(2) + u' ' + abn.mid(2, 3) + u' ' + abn.mid(5, 3) + u' ' + abn.mid(8);
}

bool PaymentSummaryFields::isVoluntaryAgreement(const Payee &payee)
{
    return payee.BusPaymentType == VoluntaryAgreement;
}

FormValues PaymentSummaryFields::forPayee(const Payee &payee, const Report &report,
                                          const QString &signingDate, const QString &printZero)
{
    const bool inb = payee.PayeeType == QLatin1String("INB");
    const bool bus = payee.PayeeType == QLatin1String("BUS");
    const bool etp = payee.PayeeType == QLatin1String("ETP");
    if (!inb && !bus && !etp)
        return {};

    Filling f(printZero);
    f.set("PayerName1", report.Payer[PayerName]);
    f.set("PayerABN1", spacedAbn(report.Payer[PayerABN]));
    f.set("Year1", report.ReportYear);
    f.set("Branch1", report.Payer[PayerBranch]);
    f.set("Authorised1", report.Payer[PayerContact]);
    f.set("Date1", signingDate);

    const QString locality = payee.Suburb + u' ' + payee.State + u' ' + QString::number(payee.Postcode);
    f.set("Name1", fullName(payee));
    f.set("Name2", payee.AddressLine1);
    if (!payee.AddressLine2.isEmpty()) {
        f.set("Name3", payee.AddressLine2);
        f.set("Name4", locality);
        f.set("Name5", payee.Country);
    } else {
        f.set("Name3", locality);
        f.set("Name4", payee.Country);
    }

    if (inb)
        fillInb(f, payee, report);
    else if (bus)
        fillBus(f, payee);
    else
        fillEtp(f, payee);
    return f.values;
}

} // namespace tallyfen
