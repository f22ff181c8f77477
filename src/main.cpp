#include "app/Preferences.h"
#include "app/RecentFiles.h"
#include "app/ReportDocument.h"
#include "model/PayerList.h"
#include "model/Report.h"
#include "screens/CMainFrame.h"
#include "screens/QtDialogs.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>

using namespace tallyfen;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Ostrel"));
    QApplication::setApplicationName(QStringLiteral("TLF_R7"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tallyfen"));
    QApplication::setApplicationVersion(QStringLiteral(TALLYFEN_VERSION));

    QSettings settings;
    Preferences preferences(settings);
    RecentFiles recentFiles(settings);
    PayerList payerList;
    Report report;
    ReportDocument document(report, &recentFiles, &preferences, &payerList);
    QtDialogs dialogs;

    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        document.openPath(arguments.at(1), dialogs);

    CMainFrame frame(document, preferences, dialogs, &recentFiles);
    dialogs.setParent(&frame);
    frame.resize(frame.sizeHint().expandedTo(QSize(640, 720)));
    frame.move(frame.screen()->availableGeometry().center() - frame.rect().center());
    frame.show();
    return app.exec();
}
