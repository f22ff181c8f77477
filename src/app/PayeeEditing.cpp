#include "PayeeEditing.h"

#include "checks/PayeeListText.h"
#include "model/Report.h"

#include <initializer_list>

namespace tallyfen {

const QString PayeeEditing::correctionsMessage =
    QStringLiteral("Please correct all highlighted entries and press Save again.");

PayeeEditing::PayeeEditing(Report &report, const QString &payeeType, const QString &dataSource)
    : report(report), type(payeeType), newPayee(true)
{
    start.PayeeType = payeeType;
    start.DataSource = dataSource;
    start.OriginalAmended = QStringLiteral("O");
}

PayeeEditing::PayeeEditing(Report &report, const CCards &stored)
    : report(report), type(stored.PayeeType), start(stored), newPayee(false),
      ignoreState(stored.IgnoreWarnings)
{
}

int PayeeEditing::reportYear() const
{
    return report.ReportYearNumber;
}

QString PayeeEditing::payeeIDText() const
{
    return QString::number(newPayee ? report.offeredPayeeID() : qint64(start.PayeeID));
}

QHash<QString, QString> PayeeEditing::shownTexts() const
{
    QHash<QString, QString> texts;
    for (const CCards::Field &field : CCards::fields()) {
        const QString name = QLatin1String(field.name);
        if (field.isText())
            texts.insert(name, start.*field.text);
        else if (!newPayee)
            texts.insert(name, QString::number(start.*field.number));
    }
    texts.insert(QStringLiteral("PayeeID"), payeeIDText());
    // NT postcodes are written with their leading zero.
    if (start.Postcode > 0 && start.Postcode < 1000)
        texts.insert(QStringLiteral("Postcode"),
                     QStringLiteral("%1").arg(start.Postcode, 4, 10, QLatin1Char('0')));
    if (start.FbtExempt == u" ")
        texts.insert(QStringLiteral("FbtExempt"), QStringLiteral("-"));
    return texts;
}

PayeeEntry PayeeEditing::typedEntry(const QHash<QString, QString> &texts) const
{
    PayeeEntry entry{start, {}};
    for (const CCards::Field &field : CCards::fields()) {
        const auto typed = texts.constFind(QLatin1String(field.name));
        if (typed == texts.cend())
            continue;
        if (field.isText())
            entry.record.*field.text = typed.value();
        else
            entry.typedNumbers.insert(typed.key(), typed.value());
    }
    return entry;
}

QString PayeeEditing::accrualYearLabel1() const
{
    return QString::number(reportYear() - 1);
}

QString PayeeEditing::accrualYearLabel2() const
{
    return QString::number(reportYear() - 2);
}

void PayeeEditing::toggleIgnoreWarnings()
{
    ignoreState = warningsAccepted() ? QString() : QStringLiteral("Yes");
}

PayeeEditing::Verdict PayeeEditing::check(const PayeeEntry &typed, bool ignoreWarningsTicked,
                                          UserDialogs &dialogs)
{
    PayeeEntry entry = typed;
    entry.record.PayeeType = type;
    const CheckContext context{CheckContext::Form::Screen, reportYear(), report.EmpdupeFileOnly() != 0,
                               &dialogs};
    Verdict verdict;
    checkPayee(entry, context, verdict.check);
    for (const Finding &finding : verdict.check.findings) {
        if (!finding.message.isEmpty() && !warningsAccepted())
            dialogs.showMessage(finding.message, UserDialogs::Icon::Exclamation);
    }
    verdict.errors = verdict.check.errorCount();
    verdict.warnings = verdict.check.warningCount();
    if (ignoreWarningsTicked) {
        verdict.warnings = 0;
        ignoreState = QStringLiteral("Yes");
    }
    verdict.check.tidied.IgnoreWarnings = ignoreWarningsTicked ? QStringLiteral("Yes") : QString();
    verdict.showIgnoreWarnings = !verdict.passes() && (verdict.warnings > 0 || warningsAccepted());
    return verdict;
}

bool PayeeEditing::store(const Verdict &verdict, UserDialogs &dialogs)
{
    if (!verdict.passes()) {
        dialogs.showMessage(correctionsMessage, UserDialogs::Icon::Exclamation);
        return false;
    }
    const CCards &tidied = verdict.check.tidied;
    if (newPayee) {
        const QString problem = newPayeeIDProblem(tidied.PayeeID, report.Payees);
        if (!problem.isEmpty()) {
            dialogs.showMessage(problem, UserDialogs::Icon::Information);
            return false;
        }
    }
    CCards stored = storedPayeeRecord(tidied, reportYear());
    if (!newPayee)
        stored.PayeeID = start.PayeeID;
    stored.Checked = QStringLiteral("Yes");
    report.storePayee(stored);
    recountPayees(report);
    return true;
}

namespace {

template <typename T>
void copyFields(const CCards &from, CCards &to, std::initializer_list<T CCards::*> fields)
{
    for (T CCards::*field : fields)
        to.*field = from.*field;
}

} // namespace

CCards storedPayeeRecord(const CCards &tidied, int reportYear)
{
    CCards stored;
    copyFields<QString>(tidied, stored,
                        {&CCards::PayrollNo, &CCards::DataSource, &CCards::PayeeType, &CCards::TFN,
                         &CCards::DobDay, &CCards::DobMonth, &CCards::DobYear, &CCards::Surname,
                         &CCards::FirstName, &CCards::SecondName, &CCards::AddressLine1,
                         &CCards::AddressLine2, &CCards::Suburb, &CCards::State, &CCards::Country,
                         &CCards::OriginalAmended, &CCards::Checked, &CCards::IgnoreWarnings});
    copyFields<qint32>(tidied, stored, {&CCards::PayeeID, &CCards::Postcode, &CCards::TaxWithheld});
    const bool inb = tidied.PayeeType == u"INB";
    const bool bus = tidied.PayeeType == u"BUS";
    if (inb || bus) {
        copyFields<QString>(tidied, stored,
                            {&CCards::StartDay, &CCards::StartMonth, &CCards::StartYear, &CCards::EndDay,
                             &CCards::EndMonth, &CCards::EndYear});
        copyFields<qint32>(tidied, stored, {&CCards::Gross, &CCards::RESC});
    }
    if (inb) {
        copyFields<QString>(tidied, stored,
                            {&CCards::IncomeType, &CCards::Allowance1Name, &CCards::Allowance2Name,
                             &CCards::Allowance3Name, &CCards::Allowance4Name, &CCards::LumpSumAType,
                             &CCards::UnionFeesName, &CCards::FbtExempt});
        copyFields<qint32>(tidied, stored,
                           {&CCards::TotalAllowances, &CCards::Allowance1Amount, &CCards::Allowance2Amount,
                            &CCards::Allowance3Amount, &CCards::Allowance4Amount, &CCards::LumpSumA,
                            &CCards::LumpSumB, &CCards::LumpSumD, &CCards::LumpSumE,
                            &CCards::AccruedYearMinus2, &CCards::AccruedYearMinus3,
                            &CCards::AccruedBeforeYearMinus3, &CCards::CDEP, &CCards::RFBT,
                            &CCards::WorkplaceGiving, &CCards::UnionFeesAmount, &CCards::ExemptForeignIncome,
                            &CCards::AnnuityDeductible, &CCards::OtherIncome});
        stored.AccrualYearLabel1 = QString::number(reportYear - 1);
        stored.AccrualYearLabel2 = QString::number(reportYear - 2);
    } else if (bus) {
        // A BUS payee keeps both identifiers, the unused one in its "not available" form, and,
        // unlike the other two screens, its reserved fields.
        copyFields<QString>(tidied, stored, {&CCards::BusPaymentType, &CCards::ABN, &CCards::ReservedText3});
        copyFields<qint32>(
            tidied, stored,
            {&CCards::ReservedInt1, &CCards::ReservedInt2, &CCards::ReservedInt3, &CCards::ReservedInt4});
    } else {
        copyFields<QString>(
            tidied, stored,
            {&CCards::EtpPaymentType, &CCards::PaymentDay, &CCards::PaymentMonth, &CCards::PaymentYear});
        copyFields<qint32>(tidied, stored, {&CCards::EtpTaxableComponent, &CCards::EtpTaxFreeComponent});
    }
    return stored;
}

} // namespace tallyfen
