// Draws the Preferences screen and its two list screens into PNG files, so that their layout can
// be looked at without a desktop: render-preferences.sh runs it at 96 and at 144 DPI.
#include "app/Preferences.h"
#include "common/SilentDialogs.h"
#include "screens/CNameList.h"
#include "screens/CSettings.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

using namespace tallyfen;

static bool save(QWidget &screen, const QString &folder, const QString &name, int dpi)
{
    screen.show();
    QApplication::processEvents();
    const QString path = QStringLiteral("%1/%2-%3dpi.png").arg(folder, name).arg(dpi);
    const bool saved = screen.grab().save(path);
    QTextStream(stdout) << (saved ? "wrote " : "could not write ") << path << '\n';
    screen.hide();
    return saved;
}

int main(int argc, char *argv[])
{
    // The screens read and make the user's folders; a scratch home keeps the real ones untouched.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    const QString folder = QCoreApplication::arguments().value(1, QStringLiteral("."));
    QDir().mkpath(folder);

    QSettings settings(home.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    settings.setValue(
        Preferences::group + QStringLiteral("/Path Saved D01 Files"),
        QStringLiteral("/srv/bureau/clients/lodgement files/EMPDUPE files for the year ended 30 June"));
    settings.setValue(Preferences::group + QStringLiteral("/Organ01"),
                      QStringLiteral("Australian Manufacturing Workers' Union"));
    Preferences preferences(settings);
    SilentDialogs dialogs;
    const int dpi = qRound(app.primaryScreen()->logicalDotsPerInch() * app.devicePixelRatio());

    CSettings settingsScreen(preferences, dialogs, nullptr, {});
    CNameList allowances(CNameList::Kind::Allowances, preferences, dialogs);
    CNameList organisations(CNameList::Kind::Organisations, preferences, dialogs);
    const bool saved = save(settingsScreen, folder, QStringLiteral("preferences"), dpi) &&
                       save(allowances, folder, QStringLiteral("allowances"), dpi) &&
                       save(organisations, folder, QStringLiteral("organisations"), dpi);
    return saved ? 0 : 1;
}
