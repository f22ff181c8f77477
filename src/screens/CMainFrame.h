#pragma once

#include <QList>
#include <QMainWindow>

class QAction;

namespace tallyfen {

class CPellory1View;
class Preferences;
class RecentFiles;
class ReportDocument;
class UserDialogs;

// The main window: the File menu's Report commands around the view of the open Report.
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    CMainFrame(ReportDocument &document, Preferences &preferences, UserDialogs &dialogs,
               RecentFiles *recentFiles, QWidget *parent = nullptr);

    CPellory1View *view() const { return mainView; }

    // Brings the title, the recent-file entries and the view up to date with the document.
    void refresh();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void onNew();
    void onOpen();
    void onSave();
    void onSaveAs();
    void onOpenRecent(int index);
    void onLoadEmpdupe();
    void onAbout();
    void addEditMenu();
    void addHelpMenu();

    ReportDocument &document;
    Preferences &preferences;
    UserDialogs &dialogs;
    CPellory1View *mainView;
    RecentFiles *recentFiles;
    QList<QAction *> recentActions;
    QAction *recentSeparator = nullptr;
};

} // namespace tallyfen
