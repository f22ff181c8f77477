#include "PayeeRules.h"

#include "FieldRules.h"
#include "RuleMessages.h"
#include "model/PayeeCodes.h"

#include <QDate>
#include <QVarLengthArray>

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

namespace {

bool passCheckAll(const Findings &findings, const QString &ignoreWarnings)
{
    const bool warningsAccepted = ignoreWarnings == u"Yes";
    for (const Finding &finding : findings) {
        if (finding.failsAlways() || !warningsAccepted)
            return false;
    }
    return true;
}

} // namespace

namespace {

using Severity = Finding::Severity;

const QString ensureCorrect = QStringLiteral("\n\nEnsure the figures are correct.");

struct AmountField
{
    const char *name;
    qint32 Payee::*member;
};

// A number field as the rules read it.
struct Amount
{
    qint32 value = 0;
    int width = 0;
    bool empty = false;
    bool wholeNumber = true;
};

// Runs one rule set over a record that it tidies in place. Text writes go through set(), which
// can remember what was there, so that Check All puts a failing payee back as it was without
// copying every record.
class RuleRun
{
public:
    RuleRun(Payee &record, const QHash<QString, QString> &typedNumbers, const CheckContext &context,
            bool keepUndo)
        : t(record), typedNumbers(typedNumbers), context(context), year(context.reportYear),
          keepUndo(keepUndo)
    {
    }

    void set(QString Payee::*field, QString value)
    {
        QString &slot = t.*field;
        if (slot == value)
            return;
        if (keepUndo)
            undo.append({field, slot});
        slot = std::move(value);
    }

    void restore()
    {
        for (auto change = undo.rbegin(); change != undo.rend(); ++change)
            t.*(change->first) = std::move(change->second);
        undo.clear();
    }

    Amount read(const AmountField &field) const
    {
        if (!typedNumbers.isEmpty()) {
            const auto typed = typedNumbers.constFind(QLatin1String(field.name));
            if (typed != typedNumbers.cend()) {
                const QString &text = typed.value();
                return Amount{ParseAmount(text), int(text.size()), text.isEmpty(), isWholeNumber(text)};
            }
        }
        const qint32 value = t.*field.member;
        return Amount{value, decimalWidth(value), false, true};
    }

    void add(const char *field, const QString &message, Severity severity = Severity::Error)
    {
        findings.append(Finding{field, severity, message});
    }

    // The number field as the user sees it: the typed text, else the stored value.
    QString shown(const AmountField &field) const
    {
        const auto typed = typedNumbers.constFind(QLatin1String(field.name));
        return typed != typedNumbers.cend() ? typed.value() : QString::number(t.*field.member);
    }

    void widthRule(const AmountField &field, const Amount &amount)
    {
        if (amount.width > 8)
            add(field.name, QStringLiteral("holds %1, %2 characters; at most 8 digits fit the lodgement file")
                                .arg(shown(field))
                                .arg(amount.width));
        else if (amount.value < 0)
            add(field.name,
                holds(qint64(amount.value)) +
                    QStringLiteral("; an amount cannot be negative, the lodgement file has no sign"));
    }

    // Steps 1 and 2 of every type: widths, the "If 'nil' enter 0" group, the Payee ID, and the
    // amounts holding 999999. The numbers read go into the tidied record.
    void amounts(std::initializer_list<AmountField> widthChecked, std::initializer_list<AmountField> nilGroup)
    {
        // The lodgement file has room for eight digits and none for a sign.
        for (const AmountField &field : widthChecked) {
            const Amount amount = read(field);
            widthRule(field, amount);
            t.*field.member = amount.value;
        }
        for (const AmountField &field : nilGroup) {
            const Amount amount = read(field);
            if (amount.empty)
                add(field.name, QStringLiteral("is empty; enter 0 when there is nothing to report"));
            else if (!amount.wholeNumber)
                add(field.name, holds(shown(field)) + QStringLiteral("; must be whole dollars, digits only"));
            widthRule(field, amount);
            t.*field.member = amount.value;
        }
        const AmountField idField{"PayeeID", &Payee::PayeeID};
        const Amount id = read(idField);
        if (id.empty || !id.wholeNumber || id.width > 9)
            add("PayeeID", holds(shown(idField)) + QStringLiteral("; must be a number of at most 9 digits"));
        t.PayeeID = id.value;
        const AmountField postcodeField{"Postcode", &Payee::Postcode};
        const Amount postcode = read(postcodeField);
        if (postcode.width > 4)
            add("Postcode", holds(shown(postcodeField)) + QStringLiteral("; must be at most 4 digits"));
        t.Postcode = postcode.value;
        for (const auto *group : {&widthChecked, &nilGroup}) {
            for (const AmountField &field : *group) {
                if (t.*field.member == InvalidAmountMarker)
                    add(field.name,
                        QStringLiteral(
                            "holds 999999, the mark of an amount that could not be read on import; "
                            "enter the real amount"),
                        Severity::InvalidAmount);
            }
        }
    }

    // Step 3: every entered text trimmed with its spaces collapsed, identifiers without spaces,
    // the country upper-cased and the date parts of the type in their stored form.
    void tidy(bool periodDates, bool paymentDate)
    {
        for (QString Payee::*field : {&Payee::PayrollNo,
                                      &Payee::IncomeType,
                                      &Payee::BusPaymentType,
                                      &Payee::EtpPaymentType,
                                      &Payee::TFN,
                                      &Payee::ABN,
                                      &Payee::DobDay,
                                      &Payee::DobMonth,
                                      &Payee::DobYear,
                                      &Payee::Surname,
                                      &Payee::FirstName,
                                      &Payee::SecondName,
                                      &Payee::AddressLine1,
                                      &Payee::AddressLine2,
                                      &Payee::Suburb,
                                      &Payee::State,
                                      &Payee::Country,
                                      &Payee::StartDay,
                                      &Payee::StartMonth,
                                      &Payee::StartYear,
                                      &Payee::EndDay,
                                      &Payee::EndMonth,
                                      &Payee::EndYear,
                                      &Payee::PaymentDay,
                                      &Payee::PaymentMonth,
                                      &Payee::PaymentYear,
                                      &Payee::Allowance1Name,
                                      &Payee::Allowance2Name,
                                      &Payee::Allowance3Name,
                                      &Payee::Allowance4Name,
                                      &Payee::LumpSumAType,
                                      &Payee::UnionFeesName,
                                      &Payee::OriginalAmended,
                                      &Payee::FbtExempt}) {
            if (!isTidy(t.*field))
                set(field, tidyText(t.*field));
        }
        set(&Payee::TFN, removeSpaces(t.TFN));
        set(&Payee::ABN, removeSpaces(t.ABN));
        set(&Payee::Country, t.Country.toUpper());
        tidyDate(&Payee::DobDay, &Payee::DobMonth, &Payee::DobYear);
        if (context.form == CheckContext::Form::CheckAll)
            set(&Payee::DobYear, padYear(t.DobYear));
        if (periodDates) {
            tidyDate(&Payee::StartDay, &Payee::StartMonth, &Payee::StartYear);
            tidyDate(&Payee::EndDay, &Payee::EndMonth, &Payee::EndYear);
        }
        if (paymentDate)
            tidyDate(&Payee::PaymentDay, &Payee::PaymentMonth, &Payee::PaymentYear);
    }

    void tfn()
    {
        const QString &tfn = t.TFN;
        if (tfn.isEmpty())
            add("TFN", QStringLiteral("is empty; enter the TFN, or 000000000 when the payee quoted none"));
        else if (tfn.size() != 9 || !IsValidTFN(tfn))
            add("TFN",
                holds(tfn) + QStringLiteral(", which does not pass the TFN check; a TFN is 9 digits with a "
                                            "valid check digit"),
                Severity::Warning);
    }

    void names() { payeeNamesRule(t.Surname, t.FirstName, t.SecondName, findings); }

    void dateOfBirth(bool errorBand)
    {
        // 29 February without a year is refused only on the ETP and BUS screens.
        const bool rejectFeb29 = errorBand && context.form == CheckContext::Form::Screen;
        dateOfBirthRule(t.DobDay, t.DobMonth, t.DobYear, DateOfBirthLimits{year, errorBand, rejectFeb29},
                        findings);
    }

    void address()
    {
        textRule(t.AddressLine1, "AddressLine1", true, findings);
        textRule(t.AddressLine2, "AddressLine2", false, findings);
        textRule(t.Suburb, "Suburb", true, findings);
        payeePlaceRule(t.Postcode, t.State, t.Country, findings);
    }

    void period()
    {
        const QDate start = periodDateRule(t.StartDay, t.StartMonth, t.StartYear, year,
                                           {"StartDay", "StartMonth", "StartYear"}, findings);
        const QDate end = periodDateRule(t.EndDay, t.EndMonth, t.EndYear, year,
                                         {"EndDay", "EndMonth", "EndYear"}, findings);
        if (start.isValid() && end.isValid() && end < start)
            add("EndDay",
                QStringLiteral("is %1, before the start date %2; the period cannot end before it starts")
                    .arg(end.toString(QStringLiteral("dd/MM/yyyy")),
                         start.toString(QStringLiteral("dd/MM/yyyy"))));
    }

    void payrollNo() { textRule(t.PayrollNo, "PayrollNo", false, findings); }

    void originalAmended()
    {
        if (!isCodeOf(AmendmentIndicators, t.OriginalAmended))
            add("OriginalAmended",
                holds(t.OriginalAmended) + QStringLiteral("; must be O (original) or A (amended)"));
    }

    void plausibility(const QString &message)
    {
        findings.append(
            Finding{Finding::AmountValidation, Severity::Warning, message, message + ensureCorrect});
    }

    Payee &t;
    const QHash<QString, QString> &typedNumbers;
    const CheckContext &context;
    const int year;
    Findings findings;

private:
    void tidyDate(QString Payee::*day, QString Payee::*month, QString Payee::*dateYear)
    {
        set(day, tidyDayOrMonth(t.*day));
        set(month, tidyDayOrMonth(t.*month));
        set(dateYear, tidyYear(t.*dateYear));
    }

    const bool keepUndo;
    QVarLengthArray<std::pair<QString Payee::*, QString>, 8> undo;
};

// The blank codes of these two choices are values: an empty one reads as the blank.
QString blankCode(const QString &code)
{
    return code.isEmpty() ? QStringLiteral(" ") : code;
}

void inbRules(RuleRun &run)
{
    const CheckContext &context = run.context;
    run.amounts({{"Gross", &Payee::Gross},
                 {"CDEP", &Payee::CDEP},
                 {"TaxWithheld", &Payee::TaxWithheld},
                 {"LumpSumA", &Payee::LumpSumA},
                 {"LumpSumB", &Payee::LumpSumB},
                 {"LumpSumD", &Payee::LumpSumD},
                 {"LumpSumE", &Payee::LumpSumE},
                 {"AccruedYearMinus2", &Payee::AccruedYearMinus2},
                 {"AccruedYearMinus3", &Payee::AccruedYearMinus3},
                 {"AccruedBeforeYearMinus3", &Payee::AccruedBeforeYearMinus3},
                 {"Allowance1Amount", &Payee::Allowance1Amount},
                 {"Allowance2Amount", &Payee::Allowance2Amount},
                 {"Allowance3Amount", &Payee::Allowance3Amount},
                 {"Allowance4Amount", &Payee::Allowance4Amount},
                 {"TotalAllowances", &Payee::TotalAllowances},
                 {"UnionFeesAmount", &Payee::UnionFeesAmount}},
                {{"RFBT", &Payee::RFBT},
                 {"RESC", &Payee::RESC},
                 {"ExemptForeignIncome", &Payee::ExemptForeignIncome},
                 {"WorkplaceGiving", &Payee::WorkplaceGiving},
                 {"AnnuityDeductible", &Payee::AnnuityDeductible}});
    run.tidy(true, false);
    const Payee &t = run.t;
    const int year = context.reportYear;
    run.set(&Payee::LumpSumAType, blankCode(t.LumpSumAType));
    run.set(&Payee::FbtExempt, t.FbtExempt == u"-" ? QStringLiteral(" ") : blankCode(t.FbtExempt));

    run.tfn();
    if (!isIncomeTypeOfYear(t.IncomeType, year)) {
        QStringList types;
        for (const IncomeTypeCode &type : IncomeTypes) {
            if (year >= type.fromYear)
                types.append(type.name.toString());
        }
        run.add("IncomeType",
                holds(t.IncomeType) + QStringLiteral("; must be one of %1").arg(types.join(u", ")));
    }
    run.names();
    run.dateOfBirth(false);
    run.address();
    run.period();
    run.payrollNo();

    // An amount needs the type R or T; no amount leaves the type blank, so that no code outside
    // the list reaches the lodgement file.
    const bool lumpSumATyped = t.LumpSumAType == u"R" || t.LumpSumAType == u"T";
    if (t.LumpSumA > 0 && !lumpSumATyped)
        run.add("LumpSumAType",
                QStringLiteral("%1 while Lump Sum A is %2; must be R (redundancy or early retirement) or T")
                    .arg(holds(t.LumpSumAType.trimmed()))
                    .arg(t.LumpSumA));
    else if (t.LumpSumA <= 0 && t.LumpSumAType != u" ")
        run.add("LumpSumAType", QStringLiteral("%1 while Lump Sum A is %2; stays blank without a Lump Sum A")
                                    .arg(holds(t.LumpSumAType))
                                    .arg(t.LumpSumA));

    // Sums in 64 bits: amounts of any width must reach their own width errors, not overflow.
    const qint64 accrued = qint64(t.AccruedYearMinus2) + t.AccruedYearMinus3 + t.AccruedBeforeYearMinus3;
    if (!context.empdupeFileOnly && accrued != t.LumpSumE)
        run.add("LumpSumE",
                QStringLiteral("holds %1 but the amounts accrued add up to %2; they must be equal")
                    .arg(t.LumpSumE)
                    .arg(accrued));
    const qint32 lumpSumEMinimum = year <= 2015 ? 400 : 1200;
    if (t.LumpSumE >= 1 && t.LumpSumE < lumpSumEMinimum)
        run.add("LumpSumE",
                QStringLiteral("holds %1; must be 0 or at least %2").arg(t.LumpSumE).arg(lumpSumEMinimum));

    if (!context.empdupeFileOnly) {
        const qint64 allowances =
            qint64(t.Allowance1Amount) + t.Allowance2Amount + t.Allowance3Amount + t.Allowance4Amount;
        if (allowances != t.TotalAllowances)
            run.add("TotalAllowances",
                    QStringLiteral("holds %1 but the four allowances add up to %2; they must be equal")
                        .arg(t.TotalAllowances)
                        .arg(allowances));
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
            if (allowance.amount > 0 && allowance.name.isEmpty())
                run.add(allowance.field,
                        QStringLiteral("holds %1 but the allowance has no name; give its name")
                            .arg(allowance.amount));
            else if (allowance.amount == 0 && !allowance.name.isEmpty())
                run.add(allowance.field,
                        QStringLiteral("holds 0 for the allowance \"%1\"; give its amount or "
                                       "remove the name")
                            .arg(allowance.name));
        }
        if (t.UnionFeesAmount > 0 && t.UnionFeesName.isEmpty())
            run.add("UnionFeesName", QStringLiteral("is empty while the fees are %1; name the organisation")
                                         .arg(t.UnionFeesAmount));
    }
    if (t.UnionFeesAmount == 0 && !t.UnionFeesName.isEmpty())
        run.add("UnionFeesName",
                holds(t.UnionFeesName) +
                    QStringLiteral(" while the fees are 0; give the fees or remove the name"));

    run.originalAmended();

    if (year < 2017) {
        run.set(&Payee::FbtExempt, QStringLiteral(" "));
    } else {
        if (t.RFBT > 0 && t.FbtExempt != u"Y" && t.FbtExempt != u"N")
            run.add("FbtExempt", QStringLiteral("%1 while RFBT is %2; must be Y or N")
                                     .arg(holds(t.FbtExempt.trimmed()))
                                     .arg(t.RFBT));
        if (t.RFBT == 0 && t.FbtExempt != u" ")
            run.add(
                "FbtExempt",
                QStringLiteral("%1 while RFBT is 0; stays blank (-) without RFBT").arg(holds(t.FbtExempt)));
        if (t.RFBT < 0)
            run.add("RFBT", holds(qint64(t.RFBT)) + QStringLiteral("; cannot be negative"));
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
            run.add("RFBT",
                    QStringLiteral("holds %1; fringe benefits below %2 are not reportable in %3")
                        .arg(t.RFBT)
                        .arg(threshold)
                        .arg(year),
                    Severity::Warning);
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
}

void etpRules(RuleRun &run)
{
    const CheckContext &context = run.context;
    run.amounts({{"EtpTaxableComponent", &Payee::EtpTaxableComponent},
                 {"EtpTaxFreeComponent", &Payee::EtpTaxFreeComponent},
                 {"TaxWithheld", &Payee::TaxWithheld}},
                {});
    run.tidy(false, true);
    const Payee &t = run.t;

    run.tfn();
    if (!isCodeOf(EtpPaymentTypes, t.EtpPaymentType))
        run.add("EtpPaymentType",
                holds(t.EtpPaymentType) + QStringLiteral("; must be one of ") + codeList(EtpPaymentTypes));
    run.names();
    run.dateOfBirth(true);
    run.address();
    periodDateRule(t.PaymentDay, t.PaymentMonth, t.PaymentYear, context.reportYear,
                   {"PaymentDay", "PaymentMonth", "PaymentYear"}, run.findings);
    run.payrollNo();
    run.originalAmended();

    if (t.TaxWithheld > 0 && t.TaxWithheld > t.EtpTaxableComponent)
        run.plausibility(
            QStringLiteral("Tax Withheld should not be greater than Taxable Component. This will be "
                           "accepted by the ATO, however a Warning will be generated."));
    if (t.TaxWithheld <= 0 && t.EtpTaxableComponent == 0)
        run.plausibility(QStringLiteral("Taxable Component should be > $0. This will be accepted by the ATO, "
                                        "however a Warning will be generated."));
}

void busRules(RuleRun &run)
{
    const CheckContext &context = run.context;
    run.amounts({{"Gross", &Payee::Gross}, {"TaxWithheld", &Payee::TaxWithheld}}, {{"RESC", &Payee::RESC}});
    run.tidy(true, false);
    const Payee &t = run.t;

    if (!findBusPaymentType(t.BusPaymentType)) {
        QStringList types;
        for (const BusPaymentTypeCode &type : BusPaymentTypes)
            types.append(type.name.toString());
        run.add("BusPaymentType",
                holds(t.BusPaymentType) + QStringLiteral("; must be one of ") + types.join(u", "));
    }
    const bool byAbn = t.BusPaymentType == VoluntaryAgreement;
    if (byAbn) {
        if (t.ABN.size() != 11 || ParseAmount(t.ABN) == InvalidAmountMarker ||
            !IsValidABN(t.ABN, context.dialogs))
            run.add("ABN", holds(t.ABN) + QStringLiteral("; must be 11 digits that pass the ABN check "
                                                         "(00000000000 when the payee has none)"));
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
        run.set(&Payee::TFN, QStringLiteral("000000000"));
    else
        run.set(&Payee::ABN, QStringLiteral("00000000000"));
}

using RuleSet = void (*)(RuleRun &);

RuleSet ruleSetOf(const QString &type)
{
    if (type == u"INB")
        return inbRules;
    if (type == u"ETP")
        return etpRules;
    if (type == u"BUS")
        return busRules;
    return nullptr;
}

PayeeCheck runOnCopy(RuleSet rules, const PayeeEntry &entry, const CheckContext &context)
{
    PayeeCheck result;
    result.tidied = entry.record;
    RuleRun run(result.tidied, entry.typedNumbers, context, false);
    rules(run);
    result.findings = std::move(run.findings);
    return result;
}

} // namespace

PayeeCheck checkInbPayee(const PayeeEntry &entry, const CheckContext &context)
{
    return runOnCopy(inbRules, entry, context);
}

PayeeCheck checkBusPayee(const PayeeEntry &entry, const CheckContext &context)
{
    return runOnCopy(busRules, entry, context);
}

bool checkPayee(const PayeeEntry &entry, const CheckContext &context, PayeeCheck &result)
{
    const RuleSet rules = ruleSetOf(entry.record.PayeeType);
    if (!rules)
        return false;
    result = runOnCopy(rules, entry, context);
    return true;
}

bool tidyIfPassesCheckAll(Payee &record, int reportYear, bool empdupeFileOnly, Findings *found)
{
    const RuleSet rules = ruleSetOf(record.PayeeType);
    if (!rules) {
        if (found)
            *found = {unknownPayeeTypeFinding(record.PayeeType)};
        return false;
    }
    static const QHash<QString, QString> noTypedNumbers;
    const CheckContext context{CheckContext::Form::CheckAll, reportYear, empdupeFileOnly, nullptr};
    RuleRun run(record, noTypedNumbers, context, true);
    rules(run);
    const bool passed = passCheckAll(run.findings, record.IgnoreWarnings);
    if (found)
        *found = std::move(run.findings);
    if (!passed)
        run.restore();
    return passed;
}

Findings checkAllFindings(const Payee &record, int reportYear, bool empdupeFileOnly)
{
    Payee copy = record;
    Findings found;
    tidyIfPassesCheckAll(copy, reportYear, empdupeFileOnly, &found);
    return found;
}

} // namespace tallyfen
