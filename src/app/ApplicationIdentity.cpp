#include "ApplicationIdentity.h"

#include <QApplication>

namespace tallyfen {

QString programName()
{
    return QStringLiteral("Tallyfen");
}

void setApplicationIdentity()
{
    QApplication::setOrganizationName(QStringLiteral("Ostrel"));
    QApplication::setApplicationName(QStringLiteral("TLF_R7"));
    QApplication::setApplicationVersion(QStringLiteral(TALLYFEN_VERSION));
}

} // namespace tallyfen
