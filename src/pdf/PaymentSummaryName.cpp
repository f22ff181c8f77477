#include "PaymentSummaryName.h"

#include "PaymentSummaryFields.h"
#include "model/Payee.h"
#include "model/Report.h"

#include <QFileInfo>

namespace tallyfen {

namespace {

QString choiceValue(const QString &choice, const Payee &payee, const Report &report)
{
    if (choice == QLatin1String("Payee_Type"))
        return payee.PayeeType;
    if (choice == QLatin1String("TFN"))
        return PaymentSummaryFields::isVoluntaryAgreement(payee) ? payee.ABN : payee.TFN;
    if (choice == QLatin1String("Payee_Name"))
        return PaymentSummaryFields::fullName(payee);
    if (choice == QLatin1String("Employee_No"))
        return payee.PayrollNo;
    if (choice == QLatin1String("Year"))
        return report.ReportYear;
    return {};
}

QString withoutSeparators(QString text)
{
    return text.replace(u'/', u'-').replace(u'\\', u'-');
}

} // namespace

QStringList PaymentSummaryName::choices()
{
    return {QStringLiteral(" "),          QStringLiteral("Payee_Type"),  QStringLiteral("TFN"),
            QStringLiteral("Payee_Name"), QStringLiteral("Employee_No"), QStringLiteral("Year")};
}

QString PaymentSummaryName::build(const NamePattern &pattern, const Payee &payee, const Report &report)
{
    QString name = pattern.prefix;
    for (const QString &choice : pattern.choices)
        name += u'_' + choiceValue(choice, payee, report);
    name += u'_' + pattern.suffix;
    // Blank places leave runs of underscores; five passes shorten a run of up to 32.
    for (int pass = 0; pass < 5; ++pass)
        name.replace(QLatin1String("__"), QLatin1String("_"));
    if (name.endsWith(u'_'))
        name.chop(1);
    if (name.startsWith(u'_'))
        name.remove(0, 1);
    return withoutSeparators(name);
}

QString PaymentSummaryName::freePath(const QString &folder, const QString &name, const QSet<QString> &taken)
{
    const QString base = folder + u'/' + name;
    QString path = base + QLatin1String(".pdf");
    for (int number = 0; taken.contains(path); ++number)
        path = base + QStringLiteral("%1.pdf").arg(number, 2, 10, QLatin1Char('0'));
    return path;
}

} // namespace tallyfen
