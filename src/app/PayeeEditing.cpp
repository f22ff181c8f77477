#include "PayeeEditing.h"

#include "checks/PayeeListText.h"
#include "model/PayeeCodes.h"
#include "model/Report.h"

#include <initializer_list>

namespace tallyfen {

const QString PayeeEditing::correctionsMessage =
    QStringLiteral("Please correct all highlighted entries and press Save again.");
const QString PayeeEditing::unsavedChangesQuestion = QStringLiteral(
    "The changes to this Payee have not been saved.\n\nDo you want to save them before closing "
    "this screen?");

PayeeEditing::PayeeEditing(Report &report, const QString &payeeType, const QString &dataSource)
    : report(report), type(payeeType), newPayee(true)
{
    start.PayeeType = payeeType;
    start.DataSource = dataSource;
    start.OriginalAmended = QStringLiteral("O");
    // Most payees are paid for the whole financial year, and most INB payees are employees.
    if (payeeType != u"ETP" && report.ReportYearNumber > 0) {
        start.StartDay = QStringLiteral("01");
        start.StartMonth = QStringLiteral("07");
        start.StartYear = QString::number(report.ReportYearNumber - 1);
        start.EndDay = QStringLiteral("30");
        start.EndMonth = QStringLiteral("06");
        start.EndYear = QString::number(report.ReportYearNumber);
    }
    if (payeeType == u"INB")
        start.IncomeType = IncomeTypes.front().name.toString();
}

PayeeEditing::PayeeEditing(Report &report, const Payee &stored)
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
    for (const Payee::Field &field : Payee::fields()) {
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
    for (const Payee::Field &field : Payee::fields()) {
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
    HeldMessages held(dialogs);
    const CheckContext context{CheckContext::Form::Screen, reportYear(), report.EmpdupeFileOnly() != 0,
                               &held};
    Verdict verdict;
    checkPayee(entry, context, verdict.check);
    for (const Finding &finding : verdict.check.findings) {
        if (!finding.notice.isEmpty() && !warningsAccepted())
            held.showMessage(finding.notice, UserDialogs::Icon::Exclamation);
    }
    verdict.notices = held.take();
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
    HeldMessages::show(verdict.notices, dialogs);
    if (!verdict.passes()) {
        dialogs.showMessage(correctionsMessage, UserDialogs::Icon::Exclamation);
        return false;
    }
    const Payee &tidied = verdict.check.tidied;
    if (newPayee) {
        const QString problem = newPayeeIDProblem(tidied.PayeeID, report.Payees);
        if (!problem.isEmpty()) {
            dialogs.showMessage(problem, UserDialogs::Icon::Information);
            return false;
        }
    }
    Payee stored = storedPayeeRecord(tidied, reportYear());
    if (!newPayee)
        stored.PayeeID = start.PayeeID;
    stored.Checked = QStringLiteral("Yes");
    report.storePayee(stored);
    recountPayees(report);
    return true;
}

namespace {

template <typename T> void copyFields(const Payee &from, Payee &to, std::initializer_list<T Payee::*> fields)
{
    for (T Payee::*field : fields)
        to.*field = from.*field;
}

} // namespace

Payee storedPayeeRecord(const Payee &tidied, int reportYear)
{
    Payee stored;
    copyFields<QString>(tidied, stored,
                        {&Payee::PayrollNo, &Payee::DataSource, &Payee::PayeeType, &Payee::TFN,
                         &Payee::DobDay, &Payee::DobMonth, &Payee::DobYear, &Payee::Surname,
                         &Payee::FirstName, &Payee::SecondName, &Payee::AddressLine1, &Payee::AddressLine2,
                         &Payee::Suburb, &Payee::State, &Payee::Country, &Payee::OriginalAmended,
                         &Payee::Checked, &Payee::IgnoreWarnings});
    copyFields<qint32>(tidied, stored, {&Payee::PayeeID, &Payee::Postcode, &Payee::TaxWithheld});
    const bool inb = tidied.PayeeType == u"INB";
    const bool bus = tidied.PayeeType == u"BUS";
    if (inb || bus) {
        copyFields<QString>(tidied, stored,
                            {&Payee::StartDay, &Payee::StartMonth, &Payee::StartYear, &Payee::EndDay,
                             &Payee::EndMonth, &Payee::EndYear});
        copyFields<qint32>(tidied, stored, {&Payee::Gross, &Payee::RESC});
    }
    if (inb) {
        copyFields<QString>(tidied, stored,
                            {&Payee::IncomeType, &Payee::Allowance1Name, &Payee::Allowance2Name,
                             &Payee::Allowance3Name, &Payee::Allowance4Name, &Payee::LumpSumAType,
                             &Payee::UnionFeesName, &Payee::FbtExempt});
        copyFields<qint32>(tidied, stored,
                           {&Payee::TotalAllowances, &Payee::Allowance1Amount, &Payee::Allowance2Amount,
                            &Payee::Allowance3Amount, &Payee::Allowance4Amount, &Payee::LumpSumA,
                            &Payee::LumpSumB, &Payee::LumpSumD, &Payee::LumpSumE, &Payee::AccruedYearMinus2,
                            &Payee::AccruedYearMinus3, &Payee::AccruedBeforeYearMinus3, &Payee::CDEP,
                            &Payee::RFBT, &Payee::WorkplaceGiving, &Payee::UnionFeesAmount,
                            &Payee::ExemptForeignIncome, &Payee::AnnuityDeductible, &Payee::OtherIncome});
        stored.AccrualYearLabel1 = QString::number(reportYear - 1);
        stored.AccrualYearLabel2 = QString::number(reportYear - 2);
    } else if (bus) {
        // A BUS payee keeps both identifiers, the unused one in its "not available" form, and,
        // unlike the other two screens, its reserved fields.
        copyFields<QString>(tidied, stored, {&Payee::BusPaymentType, &Payee::ABN, &Payee::ReservedText3});
        copyFields<qint32>(
            tidied, stored,
            {&Payee::ReservedInt1, &Payee::ReservedInt2, &Payee::ReservedInt3, &Payee::ReservedInt4});
    } else {
        copyFields<QString>(
            tidied, stored,
            {&Payee::EtpPaymentType, &Payee::PaymentDay, &Payee::PaymentMonth, &Payee::PaymentYear});
        copyFields<qint32>(tidied, stored, {&Payee::EtpTaxableComponent, &Payee::EtpTaxFreeComponent});
    }
    return stored;
}

} // namespace tallyfen
