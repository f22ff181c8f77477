// Renders the main screens to PNG files so that their look can be checked at any scale:
//   QT_QPA_PLATFORM=offscreen build/tallyfen-render-screens OUTDIR
//   QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1.5 build/tallyfen-render-screens OUTDIR   (144 DPI)
// or tools/render-screens.sh, which does both.
#include "app/Preferences.h"
#include "app/ReportDocument.h"
#include "common/SilentDialogs.h"
#include "model/Report.h"
#include "screens/CAboutDlg.h"
#include "screens/CMainFrame.h"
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
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Tallyfen"));
    const QString folder = QApplication::arguments().value(1, QStringLiteral("."));
    QDir().mkpath(folder);
    // The screens read the preferences; a throw-away store keeps the user's own untouched.
    QTemporaryDir settingsFolder;
    QSettings settings(settingsFolder.filePath(QStringLiteral("render.ini")), QSettings::IniFormat);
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
    return 0;
}
