#include "RuleMessages.h"

#include "CharacterSet.h"

#include <QHash>

namespace tallyfen {

QString holds(QStringView text)
{
    if (text.isEmpty())
        return QStringLiteral("is empty");
    return QStringLiteral("holds \"%1\"").arg(text);
}

QString holds(qint64 number)
{
    return QStringLiteral("holds %1").arg(number);
}

QString requiredMessage()
{
    return QStringLiteral("is empty; it is required");
}

QString tooLongMessage(QStringView text, int maxLength)
{
    return QStringLiteral("holds %1 characters; must be at most %2").arg(text.size()).arg(maxLength);
}

QString invalidCharacterMessage(QStringView text, const CharacterSet &allowed)
{
    const qsizetype position = allowed.FindInvalidChar(text);
    const QString what = &allowed == &CharacterSet::PhoneCharSet()
                             ? QStringLiteral("only digits, spaces and + ( ) - are allowed")
                         : &allowed == &CharacterSet::FileRefCharSet()
                             ? QStringLiteral("only letters, digits, spaces and ( ) & / ' \" - # are allowed")
                             : QStringLiteral("letters, digits, spaces and most signs are allowed, but no "
                                              "full stop, double quote or accented letter");
    if (position <= 0)
        return holds(text) + QStringLiteral("; ") + what;
    return QStringLiteral("%1, whose character \"%2\" at position %3 is not allowed; %4")
        .arg(holds(text), text.mid(position - 1, 1).toString(), QString::number(position), what);
}

QString payeeFieldLabel(const QString &name, QStringView payeeType, int reportYear)
{
    static const QHash<QString, QString> labels = {
        {"PayeeID", "Payee ID"},
        {"PayeeType", "Type"},
        {"DataSource", "Original Data Source"},
        {"PayrollNo", "Payroll No"},
        {"IncomeType", "Income Type"},
        {"EtpPaymentType", "Payment Type"},
        {"BusPaymentType", "Payment Type"},
        {"TFN", "TFN"},
        {"ABN", "ABN"},
        {"OriginalAmended", "Original/Amended"},
        {"Surname", "Surname"},
        {"FirstName", "First Name"},
        {"SecondName", "Second Name"},
        {"AddressLine1", "Address Line 1"},
        {"AddressLine2", "Address Line 2"},
        {"Suburb", "Suburb"},
        {"State", "State"},
        {"Postcode", "Postcode"},
        {"Country", "Country"},
        {"CDEP", "CDEP"},
        {"TaxWithheld", "Tax Withheld"},
        {"LumpSumA", "Lump Sum A"},
        {"LumpSumAType", "Lump Sum A Type"},
        {"LumpSumB", "Lump Sum B"},
        {"LumpSumD", "Lump Sum D"},
        {"LumpSumE", "Lump Sum E"},
        {"TotalAllowances", "Total Allowances"},
        {"RFBT", "RFBT"},
        {"FbtExempt", "Exempt s57A"},
        {"RESC", "RESC"},
        {"ExemptForeignIncome", "Exempt Foreign Income"},
        {"WorkplaceGiving", "Workplace Giving"},
        {"AnnuityDeductible", "Deductible UPP of Annuity"},
        {"UnionFeesName", "Organisation"},
        {"UnionFeesAmount", "Fees"},
        {"EtpTaxableComponent", "Taxable Component"},
        {"EtpTaxFreeComponent", "Tax Free Component"},
        {"OtherIncome", "Other Income"},
        {"AmountValidation", "Amount Validation"},
    };
    if (const auto found = labels.constFind(name); found != labels.cend())
        return found.value();
    if (name == u"Gross")
        return payeeType == u"BUS" ? QStringLiteral("Gross or Attrib") : QStringLiteral("Gross");
    if (name == u"AccruedYearMinus2")
        return QStringLiteral("Accrued in %1").arg(reportYear - 1);
    if (name == u"AccruedYearMinus3")
        return QStringLiteral("Accrued in %1").arg(reportYear - 2);
    if (name == u"AccruedBeforeYearMinus3")
        return QStringLiteral("Accrued prior to %1").arg(reportYear - 2);
    if (name.startsWith(u"Allowance") && name.size() > 9) {
        const QChar number = name.at(9);
        if (name.endsWith(u"Amount"))
            return QStringLiteral("Allowance %1 Amount").arg(number);
        return QStringLiteral("Allowance %1").arg(number);
    }
    static const std::pair<QStringView, QStringView> dates[] = {{u"Dob", u"Date of Birth"},
                                                                {u"Start", u"Payment Start Date"},
                                                                {u"End", u"Payment End Date"},
                                                                {u"Payment", u"Date of Payment"}};
    for (const auto &[prefix, label] : dates) {
        for (QStringView part : {u"Day", u"Month", u"Year"}) {
            if (name.size() == prefix.size() + part.size() && name.startsWith(prefix) && name.endsWith(part))
                return label.toString();
        }
    }
    return name;
}

const Finding *firstFindingOf(const Findings &findings, const char *field)
{
    for (const Finding &finding : findings) {
        if (qstrcmp(finding.field, field) == 0)
            return &finding;
    }
    return nullptr;
}

QString payeeFindingLabel(const Finding &finding, QStringView payeeType, int reportYear)
{
    return payeeFieldLabel(QString::fromLatin1(finding.field), payeeType, reportYear);
}

QString explainFinding(const QString &label, const Finding &finding)
{
    return label + QStringLiteral(": ") + finding.message;
}

QString explainPayeeFinding(const Finding &finding, QStringView payeeType, int reportYear)
{
    return explainFinding(payeeFindingLabel(finding, payeeType, reportYear), finding);
}

Finding unknownPayeeTypeFinding(const QString &payeeType)
{
    return Finding{"PayeeType", Finding::Severity::Error,
                   holds(payeeType) + QStringLiteral("; must be INB, ETP or BUS")};
}

} // namespace tallyfen
