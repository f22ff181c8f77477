#include "PaymentSummaryTemplates.h"

#include "model/Payee.h"

#include <QFile>

namespace tallyfen {

int PaymentSummaryTemplates::templateId(const Payee &payee, qint32 reportYearNumber)
{
    const bool original = payee.OriginalAmended == QLatin1String("O");
    if (!original && payee.OriginalAmended != QLatin1String("A"))
        return 0;
    if (payee.PayeeType == QLatin1String("INB")) {
        if (reportYearNumber > 2016)
            return original ? 368 : 369;
        return original ? 353 : 356;
    }
    if (payee.PayeeType == QLatin1String("BUS"))
        return original ? 357 : 359;
    if (payee.PayeeType == QLatin1String("ETP"))
        return original ? 360 : 358;
    return 0;
}

QByteArray PaymentSummaryTemplates::bytes(int templateId)
{
    QFile resource(QStringLiteral(":/pdf/templates/%1.pdf").arg(templateId));
    if (templateId <= 0 || !resource.open(QIODevice::ReadOnly))
        return {};
    return resource.readAll();
}

} // namespace tallyfen
