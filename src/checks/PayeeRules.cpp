#include "PayeeRules.h"

#include "FieldRules.h"

#include <QDate>

namespace tallyfen {

int PayeeCheck::errorCount() const
{
    return int(
        std::count_if(findings.cbegin(), findings.cend(), [](const Finding &f) { return f.isError(); }));
}

int PayeeCheck::warningCount() const
{
    return int(findings.size()) - errorCount();
}

bool PayeeCheck::passesCheckAll() const
{
    const bool warningsAccepted = tidied.IgnoreWarnings == u"Yes";
    for (const Finding &finding : findings) {
        if (finding.severity != Finding::Severity::Warning || !warningsAccepted)
            return false;
    }
    return true;
}

namespace {

using Severity = Finding::Severity;

const QString ensureCorrect = QStringLiteral("\n\nEnsure the figures are correct.");

struct AmountField
{
    const char *name;
    qint32 CCards::*member;
};

// A number field as the rules read it.
struct Amount
{
    qint32 value = 0;
    int width = 0;
    bool empty = false;
    bool wholeNumber = true;
};

class RuleRun
{
public:
    RuleRun(const PayeeEntry &entry, const CheckContext &context)
        : entry(entry), context(context), year(context.reportYear)
    {
        result.tidied = entry.record;
    }

    Amount read(const AmountField &field) const
    {
        const CCards &record = entry.record;
        if (!entry.typedNumbers.isEmpty()) {
            const auto typed = entry.typedNumbers.constFind(QLatin1String(field.name));
            if (typed != entry.typedNumbers.cend()) {
                const QString &text = typed.value();
                return Amount{ParseAmount(text), int(text.size()), text.isEmpty(), isWholeNumber(text)};
            }
        }
        const qint32 value = record.*field.member;
        return Amount{value, decimalWidth(value), false, true};
    }

    void add(const char *field, Severity severity = Severity::Error, const QString &message = QString())
    {
        result.findings.append(Finding{field, severity, message});
    }

    // Steps 1 and 2 of every type: widths, the "If 'nil' enter 0" group, the Payee ID, and the
    // amounts holding 999999. The numbers read go into the tidied record.
    void amounts(std::initializer_list<AmountField> widthChecked, std::initializer_list<AmountField> nilGroup)
    {
        for (const AmountField &field : widthChecked) {
            const Amount amount = read(field);
            if (amount.width > 8)
                add(field.name);
            result.tidied.*field.member = amount.value;
        }
        for (const AmountField &field : nilGroup) {
            const Amount amount = read(field);
            if (amount.empty || !amount.wholeNumber)
                add(field.name);
            if (amount.width > 8)
                add(field.name);
            result.tidied.*field.member = amount.value;
        }
        const Amount id = read({"PayeeID", &CCards::PayeeID});
        if (id.empty || !id.wholeNumber || id.width > 9)
            add("PayeeID");
        result.tidied.PayeeID = id.value;
        postcode = read({"Postcode", &CCards::Postcode});
        result.tidied.Postcode = postcode.value;
        for (const auto *group : {&widthChecked, &nilGroup}) {
            for (const AmountField &field : *group) {
                if (result.tidied.*field.member == InvalidAmountMarker)
                    add(field.name, Severity::InvalidAmount);
            }
        }
    }

    // Step 3: every entered text trimmed with its spaces collapsed, identifiers without spaces,
    // the country upper-cased and the date parts of the type in their stored form.
    void tidy(bool periodDates, bool paymentDate)
    {
        CCards &t = result.tidied;
        for (QString CCards::*field : {&CCards::PayrollNo,
                                       &CCards::IncomeType,
                                       &CCards::BusPaymentType,
                                       &CCards::EtpPaymentType,
                                       &CCards::TFN,
                                       &CCards::ABN,
                                       &CCards::DobDay,
                                       &CCards::DobMonth,
                                       &CCards::DobYear,
                                       &CCards::Surname,
                                       &CCards::FirstName,
                                       &CCards::SecondName,
                                       &CCards::AddressLine1,
                                       &CCards::AddressLine2,
                                       &CCards::Suburb,
                                       &CCards::State,
                                       &CCards::Country,
                                       &CCards::StartDay,
                                       &CCards::StartMonth,
                                       &CCards::StartYear,
                                       &CCards::EndDay,
                                       &CCards::EndMonth,
                                       &CCards::EndYear,
                                       &CCards::PaymentDay,
                                       &CCards::PaymentMonth,
                                       &CCards::PaymentYear,
                                       &CCards::Allowance1Name,
                                       &CCards::Allowance2Name,
                                       &CCards::Allowance3Name,
                                       &CCards::Allowance4Name,
                                       &CCards::LumpSumAType,
                                       &CCards::UnionFeesName,
                                       &CCards::OriginalAmended,
                                       &CCards::FbtExempt})
            t.*field = tidyText(t.*field);
        t.TFN = removeSpaces(t.TFN);
        t.ABN = removeSpaces(t.ABN);
        t.Country = t.Country.toUpper();
        tidyDate(t.DobDay, t.DobMonth, t.DobYear);
        if (context.form == CheckContext::Form::CheckAll)
            t.DobYear = padYear(t.DobYear);
        if (periodDates) {
            tidyDate(t.StartDay, t.StartMonth, t.StartYear);
            tidyDate(t.EndDay, t.EndMonth, t.EndYear);
        }
        if (paymentDate)
            tidyDate(t.PaymentDay, t.PaymentMonth, t.PaymentYear);
    }

    void tfn()
    {
        const QString &tfn = result.tidied.TFN;
        if (tfn.isEmpty())
            add("TFN");
        else if (tfn.size() != 9 || !IsValidTFN(tfn))
            add("TFN", Severity::Warning);
    }

    void names()
    {
        const CCards &t = result.tidied;
        payeeNamesRule(t.Surname, t.FirstName, t.SecondName, result.findings);
    }

    void dateOfBirth(bool errorBand)
    {
        const CCards &t = result.tidied;
        // 29 February without a year is refused only on the ETP and BUS screens.
        const bool rejectFeb29 = errorBand && context.form == CheckContext::Form::Screen;
        dateOfBirthRule(t.DobDay, t.DobMonth, t.DobYear, DateOfBirthLimits{year, errorBand, rejectFeb29},
                        result.findings);
    }

    void address()
    {
        const CCards &t = result.tidied;
        textRule(t.AddressLine1, "AddressLine1", true, result.findings);
        textRule(t.AddressLine2, "AddressLine2", false, result.findings);
        textRule(t.Suburb, "Suburb", true, result.findings);
        payeePlaceRule(postcode.value, postcode.width, t.State, t.Country, result.findings);
    }

    void period()
    {
        const CCards &t = result.tidied;
        const QDate start = periodDateRule(t.StartDay, t.StartMonth, t.StartYear, year,
                                           {"StartDay", "StartMonth", "StartYear"}, result.findings);
        const QDate end = periodDateRule(t.EndDay, t.EndMonth, t.EndYear, year,
                                         {"EndDay", "EndMonth", "EndYear"}, result.findings);
        if (start.isValid() && end.isValid() && end < start)
            add("EndDay");
    }

    void payrollNo() { textRule(result.tidied.PayrollNo, "PayrollNo", false, result.findings); }

    void originalAmended()
    {
        const QString &code = result.tidied.OriginalAmended;
        if (code != u"O" && code != u"A")
            add("OriginalAmended");
    }

    void plausibility(const QString &message)
    {
        add(Finding::AmountValidation, Severity::Warning, message + ensureCorrect);
    }

    const PayeeEntry &entry;
    const CheckContext &context;
    const int year;
    Amount postcode;
    PayeeCheck result;

private:
    static void tidyDate(QString &day, QString &month, QString &dateYear)
    {
        day = tidyDayOrMonth(day);
        month = tidyDayOrMonth(month);
        dateYear = tidyYear(dateYear);
    }
};

// The blank codes of these two choices are values: an empty one reads as the blank.
QString blankCode(const QString &code)
{
    return code.isEmpty() ? QStringLiteral(" ") : code;
}

bool isOneOf(const QString &value, std::initializer_list<const char16_t *> choices)
{
    for (const char16_t *choice : choices) {
        if (value == choice)
            return true;
    }
    return false;
}

} // namespace

PayeeCheck checkInbPayee(const PayeeEntry &entry, const CheckContext &context)
{
    RuleRun run(entry, context);
    run.amounts({{"Gross", &CCards::Gross},
                 {"CDEP", &CCards::CDEP},
                 {"TaxWithheld", &CCards::TaxWithheld},
                 {"LumpSumA", &CCards::LumpSumA},
                 {"LumpSumB", &CCards::LumpSumB},
                 {"LumpSumD", &CCards::LumpSumD},
                 {"LumpSumE", &CCards::LumpSumE},
                 {"AccruedYearMinus2", &CCards::AccruedYearMinus2},
                 {"AccruedYearMinus3", &CCards::AccruedYearMinus3},
                 {"AccruedBeforeYearMinus3", &CCards::AccruedBeforeYearMinus3},
                 {"Allowance1Amount", &CCards::Allowance1Amount},
                 {"Allowance2Amount", &CCards::Allowance2Amount},
                 {"Allowance3Amount", &CCards::Allowance3Amount},
                 {"Allowance4Amount", &CCards::Allowance4Amount},
                 {"TotalAllowances", &CCards::TotalAllowances},
                 {"UnionFeesAmount", &CCards::UnionFeesAmount}},
                {{"RFBT", &CCards::RFBT},
                 {"RESC", &CCards::RESC},
                 {"ExemptForeignIncome", &CCards::ExemptForeignIncome},
                 {"WorkplaceGiving", &CCards::WorkplaceGiving},
                 {"AnnuityDeductible", &CCards::AnnuityDeductible}});
    run.tidy(true, false);
    CCards &t = run.result.tidied;
    const int year = context.reportYear;
    t.LumpSumAType = blankCode(t.LumpSumAType);
    t.FbtExempt = t.FbtExempt == u"-" ? QStringLiteral(" ") : blankCode(t.FbtExempt);

    run.tfn();
    const bool incomeTypeKnown =
        isOneOf(t.IncomeType, {u"Salary or Wages", u"Non-Super Pension or Annuity"}) ||
        (year >= 2017 && t.IncomeType == u"Working Holiday Maker");
    if (!incomeTypeKnown)
        run.add("IncomeType");
    run.names();
    run.dateOfBirth(false);
    run.address();
    run.period();
    run.payrollNo();

    const bool lumpSumATyped = t.LumpSumAType == u"R" || t.LumpSumAType == u"T";
    if ((t.LumpSumA > 0 && !lumpSumATyped) || (t.LumpSumA == 0 && lumpSumATyped))
        run.add("LumpSumAType");

    // Sums in 64 bits: amounts of any width must reach their own width errors, not overflow.
    if (!context.empdupeFileOnly &&
        qint64(t.AccruedYearMinus2) + t.AccruedYearMinus3 + t.AccruedBeforeYearMinus3 != t.LumpSumE)
        run.add("LumpSumE");
    const qint32 lumpSumEMinimum = year <= 2015 ? 400 : 1200;
    if (t.LumpSumE >= 1 && t.LumpSumE < lumpSumEMinimum)
        run.add("LumpSumE");

    if (!context.empdupeFileOnly) {
        const qint64 allowances =
            qint64(t.Allowance1Amount) + t.Allowance2Amount + t.Allowance3Amount + t.Allowance4Amount;
        if (allowances != t.TotalAllowances)
            run.add("TotalAllowances");
        const struct
        {
            const char *field;
            qint32 amount;
            const QString &name;
        } allowanceList[] = {{"Allowance1Amount", t.Allowance1Amount, t.Allowance1Name},
                             {"Allowance2Amount", t.Allowance2Amount, t.Allowance2Name},
                             {"Allowance3Amount", t.Allowance3Amount, t.Allowance3Name},
                             {"Allowance4Amount", t.Allowance4Amount, t.Allowance4Name}};
        for (const auto &allowance : allowanceList) {
            if ((allowance.amount > 0 && allowance.name.isEmpty()) ||
                (allowance.amount == 0 && !allowance.name.isEmpty()))
                run.add(allowance.field);
        }
        if (t.UnionFeesAmount > 0 && t.UnionFeesName.isEmpty())
            run.add("UnionFeesName");
    }
    if (t.UnionFeesAmount == 0 && !t.UnionFeesName.isEmpty())
        run.add("UnionFeesName");

    run.originalAmended();

    if (year < 2017) {
        t.FbtExempt = QStringLiteral(" ");
    } else {
        if (t.RFBT > 0 && t.FbtExempt != u"Y" && t.FbtExempt != u"N")
            run.add("FbtExempt");
        if (t.RFBT == 0 && t.FbtExempt != u" ")
            run.add("FbtExempt");
        if (t.RFBT < 0)
            run.add("RFBT");
    }
    if (t.RFBT > 0) {
        qint32 threshold = 0;
        if (year == 2015)
            threshold = 3774;
        else if (year == 2016 || year == 2017)
            threshold = 3921;
        else if (year >= 2018)
            threshold = 3773;
        if (t.RFBT < threshold)
            run.add("RFBT", Severity::Warning);
    }

    const qint64 taxable =
        qint64(t.Gross) + t.CDEP + t.LumpSumA + t.LumpSumE + t.TotalAllowances + t.LumpSumB / 20;
    if (t.TaxWithheld > 0) {
        if (t.TaxWithheld > taxable)
            run.plausibility(
                QStringLiteral("Tax Withheld should not be greater than Taxable Amounts. This will be "
                               "accepted by the ATO, however a Warning will be generated."));
    } else {
        const qint64 all = qint64(t.Gross) + t.CDEP + t.LumpSumA + t.LumpSumB + t.LumpSumD + t.LumpSumE +
                           t.TotalAllowances + t.RFBT + t.RESC + t.ExemptForeignIncome;
        if (all == 0) {
            run.plausibility(
                QStringLiteral("There should be at least one Taxable or Reportable field. This will be "
                               "accepted by the ATO, however a Warning will be generated."));
        } else if (t.ExemptForeignIncome > 0 && t.LumpSumD > 0 &&
                   all == qint64(t.LumpSumD) + t.ExemptForeignIncome) {
            run.plausibility(QStringLiteral("Payment Summary should not include Lump Sum D and Exempt "
                                            "Foreign Income only, there should be at "
                                            "least one Taxable or Reportable field. This will be accepted by "
                                            "the ATO, however a Warning will be "
                                            "generated."));
        } else if (t.ExemptForeignIncome <= 0 && t.LumpSumD > 0 && all == t.LumpSumD) {
            run.plausibility(QStringLiteral(
                "Payment Summary should not include only Lump Sum D, there should be at least one Taxable or "
                "Reportable field. This will be accepted by the ATO, however a Warning will be generated."));
        } else if (t.ExemptForeignIncome > 0 && all == t.ExemptForeignIncome) {
            run.plausibility(QStringLiteral(
                "Payment Summary should not include only Exempt Foreign Income, there should be at least one "
                "Taxable or Reportable field. This will be accepted by the ATO, however a Warning will be "
                "generated."));
        }
    }
    return run.result;
}

PayeeCheck checkEtpPayee(const PayeeEntry &entry, const CheckContext &context)
{
    RuleRun run(entry, context);
    run.amounts({{"EtpTaxableComponent", &CCards::EtpTaxableComponent},
                 {"EtpTaxFreeComponent", &CCards::EtpTaxFreeComponent},
                 {"TaxWithheld", &CCards::TaxWithheld}},
                {});
    run.tidy(false, true);
    const CCards &t = run.result.tidied;

    run.tfn();
    if (!isOneOf(t.EtpPaymentType, {u"R", u"O", u"S", u"P", u"D", u"B", u"N", u"T"}))
        run.add("EtpPaymentType");
    run.names();
    run.dateOfBirth(true);
    run.address();
    periodDateRule(t.PaymentDay, t.PaymentMonth, t.PaymentYear, context.reportYear,
                   {"PaymentDay", "PaymentMonth", "PaymentYear"}, run.result.findings);
    run.payrollNo();
    run.originalAmended();

    if (t.TaxWithheld > 0 && t.TaxWithheld > t.EtpTaxableComponent)
        run.plausibility(
            QStringLiteral("Tax Withheld should not be greater than Taxable Component. This will be "
                           "accepted by the ATO, however a Warning will be generated."));
    if (t.TaxWithheld <= 0 && t.EtpTaxableComponent == 0)
        run.plausibility(QStringLiteral("Taxable Component should be > $0. This will be accepted by the ATO, "
                                        "however a Warning will be generated."));
    return run.result;
}

PayeeCheck checkBusPayee(const PayeeEntry &entry, const CheckContext &context)
{
    RuleRun run(entry, context);
    run.amounts({{"Gross", &CCards::Gross}, {"TaxWithheld", &CCards::TaxWithheld}},
                {{"RESC", &CCards::RESC}});
    run.tidy(true, false);
    CCards &t = run.result.tidied;

    if (!isOneOf(t.BusPaymentType, {u"Labour Hire", u"Other Specified Payments", u"Voluntary Agreement",
                                    u"PS Attributed Income"}))
        run.add("BusPaymentType");
    const bool byAbn = t.BusPaymentType == u"Voluntary Agreement";
    if (byAbn) {
        if (t.ABN.size() != 11 || ParseAmount(t.ABN) == InvalidAmountMarker ||
            !IsValidABN(t.ABN, context.dialogs))
            run.add("ABN");
    } else {
        run.tfn();
    }
    run.names();
    run.dateOfBirth(true);
    run.address();
    run.period();
    run.payrollNo();
    run.originalAmended();

    if (t.TaxWithheld > 0 && t.TaxWithheld > t.Gross)
        run.plausibility(
            QStringLiteral("Tax Withheld should not be greater than Gross or Attributed Income. This "
                           "will be accepted by the ATO, however a Warning will be generated."));
    if (t.TaxWithheld <= 0 && t.Gross == 0 && t.RESC == 0)
        run.plausibility(
            QStringLiteral("Gross or Attributed Income or RESC should be > $0. This will be accepted "
                           "by the ATO, however a Warning will be generated."));

    // The identifier the payment type does not use is stored as its "not available" form.
    if (byAbn)
        t.TFN = QStringLiteral("000000000");
    else
        t.ABN = QStringLiteral("00000000000");
    return run.result;
}

bool checkPayee(const PayeeEntry &entry, const CheckContext &context, PayeeCheck &result)
{
    const QString &type = entry.record.PayeeType;
    if (type == u"INB")
        result = checkInbPayee(entry, context);
    else if (type == u"ETP")
        result = checkEtpPayee(entry, context);
    else if (type == u"BUS")
        result = checkBusPayee(entry, context);
    else
        return false;
    return true;
}

} // namespace tallyfen
