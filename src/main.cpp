#include "app/ApplicationIdentity.h"
#include "app/Preferences.h"
#include "app/RecentFiles.h"
#include "app/ReportDocument.h"
#include "app/UpdateCheck.h"
#include "model/PayerList.h"
#include "model/Report.h"
#include "screens/MainWindow.h"
#include "screens/QtDialogs.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QTimer>

using namespace tallyfen;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setApplicationIdentity();

    QSettings settings;
    Preferences preferences(settings);
    preferences.makeDefaultDataFolder();
    RecentFiles recentFiles(settings);
    PayerList payerList;
    Report report;
    ReportDocument document(report, &recentFiles, &preferences, &payerList);
    QtDialogs dialogs;

    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        document.openPath(arguments.at(1), dialogs);

    MainWindow frame(document, preferences, dialogs, &recentFiles, &payerList);
    dialogs.setParent(&frame);
    frame.refresh();
    frame.fitToContent();
    frame.move(frame.screen()->availableGeometry().center() - frame.rect().center());
    frame.show();

    QTimer::singleShot(0, &frame, [&frame] { frame.startUpChecks(); });
    return app.exec();
}
