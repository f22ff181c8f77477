#pragma once

#include <QList>
#include <QMainWindow>

#include <memory>

class QAction;

namespace tallyfen {

class MainView;
class EmpdupeSummary;
class PayerList;
class Preferences;
class UpdateCheck;
class RecentFiles;
class ReportDocument;
class UserDialogs;

// The main window: the File menu's Report commands around the view of the open Report.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(ReportDocument &document, Preferences &preferences, UserDialogs &dialogs,
               RecentFiles *recentFiles, PayerList *payerList = nullptr, QWidget *parent = nullptr);
    ~MainWindow() override;

    UpdateCheck &updateCheck() { return *updates; }

    MainView *view() const { return mainView; }

    // Brings the title, the recent-file entries and the view up to date with the document.
    void refresh();
    // The window as large as the view needs, with no band of empty space under its buttons.
    void fitToContent();
    // Once the window is up: the update check when it is switched on, then, after its message if
    // any, the offer of the Preferences screen until the preferences have been saved once.
    void startUpChecks();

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
    void onPreferences();
    void onRemoveLineBreaks();
    void onValidateEmpdupe();
    void onGenerate();
    void openPage(const QString &address);
    void addEditMenu();
    void addToolsAndHelpMenus();

    ReportDocument &document;
    Preferences &preferences;
    UserDialogs &dialogs;
    MainView *mainView;
    PayerList *payerList;
    std::unique_ptr<UpdateCheck> updates;
    // The summary of the last EMPDUPE file generated stays available for the whole run.
    std::unique_ptr<EmpdupeSummary> summary;
    RecentFiles *recentFiles;
    QList<QAction *> recentActions;
    QAction *recentSeparator = nullptr;
};

} // namespace tallyfen
