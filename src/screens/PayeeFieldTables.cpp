#include "PayeeFieldTables.h"

#include "model/PayeeCodes.h"

namespace tallyfen {

const QString otherNilGroupTitle = QStringLiteral("Other - If 'nil' enter 0");

namespace {

using Kind = EntryField::Kind;

constexpr int amountWidth = 10;

EntryField amount(const QString &name, const QString &label, const QString &help)
{
    return {name, label, help, Kind::Amount, amountWidth, {}};
}

// "Enter Payee's Gross (whole dollars only)", and likewise for the other amounts.
EntryField payeeAmount(const QString &name, const QString &label, const QString &what)
{
    return amount(name, label, QStringLiteral("Enter Payee's %1 (whole dollars only)").arg(what));
}

template <std::size_t N> QStringList choicesOf(const std::array<QStringView, N> &codes)
{
    QStringList choices;
    for (QStringView code : codes)
        choices.append(code.toString());
    return choices;
}

QStringList incomeTypeChoices()
{
    QStringList choices;
    for (const IncomeTypeCode &type : IncomeTypes)
        choices.append(type.name.toString());
    return choices;
}

QStringList busPaymentTypeChoices()
{
    QStringList choices;
    for (const BusPaymentTypeCode &type : BusPaymentTypes)
        choices.append(type.name.toString());
    return choices;
}

// The blank exemption is shown as "-".
QStringList fbtExemptChoices()
{
    QStringList choices = choicesOf(FbtExemptCodes);
    choices.replace(choices.indexOf(QStringLiteral(" ")), QStringLiteral("-"));
    return choices;
}

QStringList yearsDownFrom(int last, int first)
{
    QStringList years;
    for (int year = last; year >= first; --year)
        years.append(QString::number(year));
    return years;
}

QStringList yearsUpFrom(int first, int last)
{
    QStringList years;
    for (int year = first; year <= last; ++year)
        years.append(QString::number(year));
    return years;
}

// Period and payment dates: from 2011 to the last financial year a Report can be for.
QStringList periodYears()
{
    return yearsUpFrom(2011, 2027);
}

QStringList tfnChoices(bool etp)
{
    QStringList choices = {QStringLiteral(" "), QStringLiteral("000 000 000"), QStringLiteral("111 111 111"),
                           QStringLiteral("333 333 333"), QStringLiteral("444 444 444")};
    if (etp)
        choices.append(QStringLiteral("987 654 321"));
    return choices;
}

EntryField tfnField(bool etp)
{
    return {QStringLiteral("TFN"),
            QStringLiteral("TFN:"),
            QStringLiteral("Enter Payee's TFN as XXX XXX XXX or choose from dropdown list"),
            Kind::EditableChoice,
            11,
            tfnChoices(etp)};
}

// The first inputs of every payee screen, the payment or income type among them.
EntryGroup payeeGroup(const QList<EntryField> &typeFields, int column = 0)
{
    QList<EntryField> fields = {
        {QStringLiteral("PayeeID"),
         QStringLiteral("Payee ID:"),
         QStringLiteral(
             "Internal use only, accept the default, or enter a Payee ID number of your choice. Max 9 "
             "digits"),
         Kind::Text,
         11,
         {}},
        {QStringLiteral("DataSource"),
         QStringLiteral("Original Data Source:"),
         QStringLiteral("Where this Payee's details came from"),
         Kind::ReadOnly,
         20,
         {}},
        {QStringLiteral("PayrollNo"),
         QStringLiteral("Payroll No:"),
         QStringLiteral("Optional - enter your own reference for this Payee eg Payroll Number"),
         Kind::Text,
         14,
         {}}};
    fields += typeFields;
    EntryField originalAmended = {QStringLiteral("OriginalAmended"), QStringLiteral("Original/Amended:"),
                                  QStringLiteral("Select O if original payment summary or A if amended"),
                                  Kind::EditableChoice, 2, choicesOf(AmendmentIndicators)};
    originalAmended.meanings = {QStringLiteral("Original payment summary"),
                                QStringLiteral("Amended payment summary")};
    fields.append(originalAmended);
    return {QStringLiteral("Payee"), fields, column};
}

EntryGroup nameGroup(int column)
{
    return {QStringLiteral("Name and Date of Birth"),
            {{QStringLiteral("Surname"),
              QStringLiteral("Surname:"),
              QStringLiteral("Enter the Surname of the Payee"),
              Kind::Text,
              26,
              {}},
             {QStringLiteral("FirstName"),
              QStringLiteral("First Name:"),
              QStringLiteral("Enter the First Given Name of the Payee"),
              Kind::Text,
              26,
              {}},
             {QStringLiteral("SecondName"),
              QStringLiteral("Second Name:"),
              QStringLiteral("Enter the Second Given Name of the Payee - if any"),
              Kind::Text,
              26,
              {}},
             {QStringLiteral("Dob"), QStringLiteral("Date of Birth:"),
              QStringLiteral("For Date of Birth, choose Day number from dropdown list"), Kind::DateParts, 0,
              QStringList{QStringLiteral("0000")} + yearsDownFrom(2019, 1900)}},
            column};
}

EntryGroup addressGroup(int column)
{
    return {
        QStringLiteral("Address"),
        {{QStringLiteral("AddressLine1"),
          QStringLiteral("Address Line 1:"),
          QStringLiteral("Enter Payee's address Line 1"),
          Kind::Text,
          24,
          {}},
         {QStringLiteral("AddressLine2"),
          QStringLiteral("Address Line 2:"),
          QStringLiteral("Enter Payee's address Line 2 - leave empty if none"),
          Kind::Text,
          24,
          {}},
         {QStringLiteral("Suburb"),
          QStringLiteral("Suburb:"),
          QStringLiteral("Enter suburb, town or city of Payee's address"),
          Kind::Text,
          20,
          {}},
         {QStringLiteral("State"), QStringLiteral("State:"),
          QStringLiteral("Choose from dropdown list, the state or territory for the address of the Payee"),
          Kind::EditableChoice, 4, choicesOf(StateCodes)},
         {QStringLiteral("Postcode"),
          QStringLiteral("Postcode:"),
          QStringLiteral("Enter 4 digit postcode for the address of the Payee"),
          Kind::Text,
          5,
          {}},
         {QStringLiteral("Country"),
          QStringLiteral("Country:"),
          QStringLiteral("Enter Payee's Country - leave blank if Australia"),
          Kind::Text,
          20,
          {}}},
        column};
}

EntryGroup periodGroup(int column)
{
    return {QStringLiteral("Payment Period"),
            {{QStringLiteral("Start"), QStringLiteral("Payment Start Date:"),
              QStringLiteral("For Payment Start Date, choose Day number from dropdown list"), Kind::DateParts,
              0, periodYears()},
             {QStringLiteral("End"), QStringLiteral("Payment End Date:"),
              QStringLiteral("For Payment End Date, choose Day number from dropdown list"), Kind::DateParts,
              0, periodYears()}},
            column};
}

EntryField rescField()
{
    return amount(
        "RESC", QStringLiteral("RESC:"),
        QStringLiteral("Enter Payee's Reportable Employer Super Contribution Amount (whole dollars only)"));
}

} // namespace

QList<EntryGroup> inbFieldTable(int reportYear, const QStringList &allowanceNames,
                                const QStringList &organisationNames)
{
    const EntryGroup payee = payeeGroup({{QStringLiteral("IncomeType"), QStringLiteral("Income Type:"),
                                          QStringLiteral("Select Income Type from available choices"),
                                          Kind::EditableChoice, 0, incomeTypeChoices()},
                                         tfnField(false)});
    const QString accruedIn =
        QStringLiteral("For Lump Sum E, show amount accrued in this period  (whole dollars only)");
    const EntryGroup payments = {
        QStringLiteral("Payments"),
        {payeeAmount("Gross", QStringLiteral("Gross:"), QStringLiteral("Gross")),
         payeeAmount("CDEP", QStringLiteral("CDEP:"), QStringLiteral("CDEP")),
         payeeAmount("TaxWithheld", QStringLiteral("Tax Withheld:"), QStringLiteral("Tax Withheld")),
         payeeAmount("LumpSumA", QStringLiteral("Lump Sum A:"), QStringLiteral("Lump Sum A")),
         {QStringLiteral("LumpSumAType"), QStringLiteral("Lump Sum A Type:"),
          QStringLiteral("For Lump Sum A, choose R or T from dropdown list"), Kind::EditableChoice, 2,
          choicesOf(LumpSumATypes), true,
          {QStringLiteral("No Lump Sum A"),
           QStringLiteral("Genuine redundancy, invalidity or early retirement scheme"),
           QStringLiteral("Any other reason")}},
         payeeAmount("LumpSumB", QStringLiteral("Lump Sum B:"), QStringLiteral("Lump Sum B")),
         payeeAmount("LumpSumD", QStringLiteral("Lump Sum D:"), QStringLiteral("Lump Sum D")),
         payeeAmount("LumpSumE", QStringLiteral("Lump Sum E:"), QStringLiteral("Lump Sum E")),
         amount("AccruedYearMinus2", QStringLiteral("Accrued in %1:").arg(reportYear - 1), accruedIn),
         amount("AccruedYearMinus3", QStringLiteral("Accrued in %1:").arg(reportYear - 2), accruedIn),
         amount("AccruedBeforeYearMinus3", QStringLiteral("Accrued prior to %1:").arg(reportYear - 2),
                QStringLiteral(
                    "For Lump Sum E, show amount accrued prior to this period  (whole dollars only)"))},
        2};

    // Each allowance on one line: its name, then its amount.
    QList<EntryField> allowances;
    for (int i = 1; i <= 4; ++i) {
        const QString name = QStringLiteral("Allowance%1").arg(i);
        allowances.append({name + QStringLiteral("Name"), QStringLiteral("Allowance %1:").arg(i),
                           QStringLiteral("Select or enter Allowance Name"), Kind::EditableChoice, 14,
                           allowanceNames});
        EntryField allowanceAmount =
            amount(name + QStringLiteral("Amount"), QStringLiteral("Allowance %1 Amount:").arg(i),
                   QStringLiteral("Enter Amount for this Allowance - if any (whole dollars only)"));
        allowanceAmount.besidePrevious = true;
        allowances.append(allowanceAmount);
    }
    allowances.append(
        amount("TotalAllowances", QStringLiteral("Total Allowances:"),
               QStringLiteral("Enter Total Amount for Allowances - if any (whole dollars only)")));

    const EntryGroup other = {
        otherNilGroupTitle,
        {amount("RFBT", QStringLiteral("RFBT:"),
                QStringLiteral("Enter Payee's Reportable Fringe Benefits Amount (whole dollars only)")),
         {QStringLiteral("FbtExempt"), QStringLiteral("Exempt s57A:"),
          QStringLiteral("If RFBT > 0, is this Payer Exempt from FBT under s57A?"), Kind::EditableChoice, 2,
          fbtExemptChoices(), false,
          {QStringLiteral("No reportable fringe benefits"), QStringLiteral("Payer exempt from FBT under s57A"),
           QStringLiteral("Payer not exempt from FBT")}},
         rescField(),
         payeeAmount("ExemptForeignIncome", QStringLiteral("Exempt Foreign Income:"),
                     QStringLiteral("Exempt Foreign Employment Income")),
         payeeAmount("WorkplaceGiving", QStringLiteral("Workplace Giving:"),
                     QStringLiteral("Workplace Giving Deduction")),
         payeeAmount("AnnuityDeductible", QStringLiteral("Deductible UPP of Annuity:"),
                     QStringLiteral("Deductible UPP of Annuity amount"))},
        1};

    EntryField unionFees = payeeAmount("UnionFeesAmount", QStringLiteral("Fees:"),
                                       QStringLiteral("Union or Professional Assoc Deduction"));
    unionFees.besidePrevious = true;
    const EntryGroup union_ = {
        QStringLiteral("Union or Professional Association"),
        {{QStringLiteral("UnionFeesName"), QStringLiteral("Organisation:"),
          QStringLiteral("Select or enter Organisation Name"), Kind::EditableChoice, 14, organisationNames},
         unionFees},
        1};
    const EntryGroup oldOther = {
        QStringLiteral("Where Data was Imported from very old version EMPDUPE File"),
        {{QStringLiteral("OtherIncome"),
          QStringLiteral("Other Income:"),
          QStringLiteral(
              "Earlier EMPDUPE versions had an 'Other income' field where certain income was "
              "recorded. This field is no longer used and any amount shown here should be included "
              "in one of the above fields."),
          Kind::ReadOnly,
          amountWidth,
          {}}},
        0};

    // In reading order, column by column, which is also the tab order.
    return {payee,    nameGroup(0),    periodGroup(0),
            oldOther, addressGroup(1), other,
            union_,   payments,        {QStringLiteral("Allowances"), allowances, 2}};
}

QList<EntryGroup> etpFieldTable()
{
    const EntryField paymentType = {
        QStringLiteral("EtpPaymentType"),
        QStringLiteral("Payment Type:"),
        QStringLiteral("Select Payment Type from available choices"),
        Kind::EditableChoice,
        2,
        choicesOf(EtpPaymentTypes),
        false,
        {QStringLiteral("Life benefit - excluded: redundancy, invalidity, early retirement, compensation"),
         QStringLiteral("Life benefit - other"),
         QStringLiteral("Life benefit - excluded, part of a payment made in an earlier year"),
         QStringLiteral("Life benefit - other, part of a payment made in an earlier year"),
         QStringLiteral("Death benefit - to a dependant"),
         QStringLiteral("Death benefit - to a non-dependant, part of a payment made in an earlier year"),
         QStringLiteral("Death benefit - to a non-dependant"),
         QStringLiteral("Death benefit - to the trustee of the deceased estate")}};
    const EntryGroup payee = payeeGroup({paymentType, tfnField(true)});
    const EntryGroup payment = {
        QStringLiteral("Payment"),
        {{QStringLiteral("Payment"), QStringLiteral("Date of Payment:"),
          QStringLiteral("For Payment Date, choose Day number from dropdown list"), Kind::DateParts, 0,
          periodYears()},
         payeeAmount("EtpTaxableComponent", QStringLiteral("Taxable Component:"),
                     QStringLiteral("Taxable Component")),
         payeeAmount("EtpTaxFreeComponent", QStringLiteral("Tax Free Component:"),
                     QStringLiteral("Tax Free Component")),
         payeeAmount("TaxWithheld", QStringLiteral("Tax Withheld:"), QStringLiteral("Tax Withheld"))},
        1};
    return {payee, nameGroup(0), addressGroup(1), payment};
}

QList<EntryGroup> busFieldTable()
{
    const EntryGroup payee = payeeGroup(
        {{QStringLiteral("BusPaymentType"), QStringLiteral("Payment Type:"),
          QStringLiteral("Select Payment Type from available choices"), Kind::EditableChoice, 0,
          busPaymentTypeChoices()},
         tfnField(false),
         {QStringLiteral("ABN"),
          QStringLiteral("ABN:"),
          QStringLiteral("Enter Payee's ABN as XX XXX XXX XXX or use 00 000 000 000 if ABN not available"),
          Kind::Text,
          15,
          {}}});
    const EntryGroup payments = {
        QStringLiteral("Payments"),
        {payeeAmount("Gross", QStringLiteral("Gross or Attrib:"),
                     QStringLiteral("Gross or Attributed Income")),
         payeeAmount("TaxWithheld", QStringLiteral("Tax Withheld:"), QStringLiteral("Tax Withheld"))},
        1};
    return {payee,          nameGroup(0), addressGroup(1),
            periodGroup(1), payments,     {otherNilGroupTitle, {rescField()}, 1}};
}

} // namespace tallyfen
