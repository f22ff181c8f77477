#pragma once

#include <QList>
#include <QMainWindow>

class QAction;

namespace tallyfen {

class RecentFiles;
class ReportDocument;
class UserDialogs;

// The main window: the File menu's Report commands around the view of the open Report.
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    CMainFrame(ReportDocument &document, UserDialogs &dialogs, RecentFiles *recentFiles,
               QWidget *parent = nullptr);

    // Brings the title and the recent-file entries up to date with the document.
    void refresh();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void onNew();
    void onOpen();
    void onSave();
    void onSaveAs();
    void onOpenRecent(int index);

    ReportDocument &document;
    UserDialogs &dialogs;
    RecentFiles *recentFiles;
    QList<QAction *> recentActions;
    QAction *recentSeparator = nullptr;
};

} // namespace tallyfen
