#include "ApplicationIdentity.h"

#include <QCoreApplication>

namespace tallyfen {

QString programName()
{
    return QStringLiteral("Tallyfen");
}

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Ostrel"));
    QCoreApplication::setApplicationName(QStringLiteral("TLF_R7"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TALLYFEN_VERSION));
}

} // namespace tallyfen
