// Renders the main window, About, the outline of the process, Preferences and its two name
// lists to PNG files so that their look can be checked at any scale:
//   QT_QPA_PLATFORM=offscreen build/tallyfen-render-screens OUTDIR
//   QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1.5 build/tallyfen-render-screens OUTDIR   (144 DPI)
// or tools/render-screens.sh, which does both.
#include "app/Preferences.h"
#include "app/ReportDocument.h"
#include "common/SilentDialogs.h"
#include "model/Report.h"
#include "screens/ApplicationIdentity.h"
#include "screens/CAboutDlg.h"
#include "screens/CMainFrame.h"
#include "screens/CNameList.h"
#include "screens/CSettings.h"
#include "screens/CSummary.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

using namespace tallyfen;

static void save(QWidget &widget, const QString &folder, const QString &name)
{
    widget.show();
    QApplication::processEvents();
    widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

int main(int argc, char *argv[])
{
    // The screens read and make the user's folders; a scratch home keeps the real ones untouched.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    setApplicationIdentity();
    const QString folder = QApplication::arguments().value(1, QStringLiteral("."));
    QDir().mkpath(folder);
    QSettings settings(home.filePath(QStringLiteral("render.ini")), QSettings::IniFormat);
    // Long values show whether the screens make room for them.
    settings.setValue(
        Preferences::group + QStringLiteral("/Path Saved D01 Files"),
        QStringLiteral("/srv/bureau/clients/lodgement files/EMPDUPE files for the year ended 30 June"));
    settings.setValue(Preferences::group + QStringLiteral("/Organ01"),
                      QStringLiteral("Australian Manufacturing Workers' Union"));
    Preferences preferences(settings);

    Report report;
    report.Payer[PayerName] = QStringLiteral("SMITH & JONES BUILDING SERVICES PTY LTD");
    report.Payer[PayerABN] = QStringLiteral("51824753556");
    report.Supplier[SupplierName] = QStringLiteral("CITY PAYROLL BUREAU");
    report.Supplier[SupplierABN] = QStringLiteral("51824753556");
    report.ReportYear = QStringLiteral("2024");
    report.FileReference() = QStringLiteral("SJ-2024");
    report.PayeeCount() = 42;
    report.CheckedCount() = 40;
    report.PayeeCountText() = QStringLiteral("42");
    ReportDocument document(report);
    SilentDialogs dialogs;

    CMainFrame frame(document, preferences, dialogs, nullptr);
    frame.resize(frame.minimumSizeHint().expandedTo(frame.minimumSize()));
    save(frame, folder, QStringLiteral("main-window"));
    CAboutDlg about;
    save(about, folder, QStringLiteral("about"));
    CSummary outline(dialogs, preferences.helpPage());
    save(outline, folder, QStringLiteral("outline"));
    CSettings preferencesScreen(preferences, dialogs, nullptr, {});
    save(preferencesScreen, folder, QStringLiteral("preferences"));
    CNameList allowances(CNameList::Kind::Allowances, preferences, dialogs);
    save(allowances, folder, QStringLiteral("allowances"));
    CNameList organisations(CNameList::Kind::Organisations, preferences, dialogs);
    save(organisations, folder, QStringLiteral("organisations"));
    return 0;
}
