#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QSettings>

namespace tallyfen {

TestEnvironment::TestEnvironment()
{
    const QString config = dir.path() + QStringLiteral("/.config");
    qputenv("HOME", dir.path().toLocal8Bit());
    // The XDG defaults under the new home, set so that a value from the caller's session cannot leak in.
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    qputenv("XDG_DATA_HOME", (dir.path() + QStringLiteral("/.local/share")).toLocal8Bit());
    qputenv("XDG_STATE_HOME", (dir.path() + QStringLiteral("/.local/state")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (dir.path() + QStringLiteral("/.cache")).toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
    QCoreApplication::setOrganizationName(QStringLiteral("Ostrel"));
    QCoreApplication::setApplicationName(QStringLiteral("TLF_R7"));
}

} // namespace tallyfen
