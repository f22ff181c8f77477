#include "MainWindow.h"

#include "AboutDialog.h"
#include "EmpdupeFindingsDialog.h"
#include "FieldScrollArea.h"
#include "GenerateFilesDialog.h"
#include "MainView.h"
#include "OnlineHelp.h"
#include "PreferencesDialog.h"
#include "ScreenHelp.h"
#include "ToolbarIcon.h"
#include "app/Preferences.h"
#include "app/RecentFiles.h"
#include "app/ReportDocument.h"
#include "app/UpdateCheck.h"
#include "empdupe/EmpdupeSummary.h"
#include "empdupe/LoadEmpdupeFile.h"
#include "empdupe/RemoveLineBreaks.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include <optional>

namespace tallyfen {

MainWindow::MainWindow(ReportDocument &document, Preferences &preferences, UserDialogs &dialogs,
                       RecentFiles *recentFiles, PayerList *payerList, QWidget *parent)
    : QMainWindow(parent), document(document), preferences(preferences), dialogs(dialogs),
      mainView(new MainView(document, preferences, dialogs, payerList, this)), payerList(payerList),
      updates(std::make_unique<UpdateCheck>(preferences.store())),
      summary(std::make_unique<EmpdupeSummary>()), recentFiles(recentFiles)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    QMenu *file = menuBar()->addMenu(tr("&File"));
    auto addCommand = [&](const QString &text, QKeySequence::StandardKey key, const QString &prompt,
                          void (MainWindow::*slot)()) {
        QAction *action = file->addAction(text, this, slot);
        if (key != QKeySequence::UnknownKey)
            action->setShortcut(key);
        action->setStatusTip(prompt);
        return action;
    };
    addCommand(tr("&New"), QKeySequence::New, tr("Create a new Report"), &MainWindow::onNew);
    addCommand(tr("&Open..."), QKeySequence::Open, tr("Open an existing Report"), &MainWindow::onOpen);
    addCommand(tr("&Save"), QKeySequence::Save, tr("Save the active Report"), &MainWindow::onSave);
    addCommand(tr("Save &As..."), QKeySequence::UnknownKey, tr("Save the active Report with a new name"),
               &MainWindow::onSaveAs);
    file->addSeparator();
    QAction *preferencesAction = file->addAction(tr("&Preferences"), this, &MainWindow::onPreferences);
    preferencesAction->setStatusTip(tr("Set User Preferences"));
    recentSeparator = file->addSeparator();
    for (int i = 0; i < RecentFiles::MaxEntries; ++i) {
        QAction *action = file->addAction(QString(), this, [this, i] { onOpenRecent(i); });
        action->setStatusTip(tr("Open this Report"));
        recentActions.append(action);
    }
    file->addSeparator();
    QAction *exit = file->addAction(tr("E&xit"), this, &QWidget::close);
    exit->setShortcut(QKeySequence::Quit);

    addEditMenu();
    addToolsAndHelpMenus();

    setCentralWidget(new FieldScrollArea(mainView, this));
    connect(mainView, &MainView::reportChanged, this, &MainWindow::refresh);
    connect(mainView, &MainView::generateRequested, this, &MainWindow::onGenerate);
    connect(mainView, &MainView::loadEmpdupeRequested, this, &MainWindow::onLoadEmpdupe);
    statusBar();
    refresh();
}

void MainWindow::addEditMenu()
{
    // The standard edit commands work on the focused box, as the keys do.
    QMenu *edit = menuBar()->addMenu(tr("&Edit"));
    QToolBar *tools = addToolBar(tr("Toolbar"));
    tools->setIconSize(QSize(16, 16));
    tools->setMovable(false);
    tools->addAction(ToolbarIcon::icon(ToolbarIcon::Kind::New), tr("New"), this, &MainWindow::onNew);
    tools->addAction(ToolbarIcon::icon(ToolbarIcon::Kind::Open), tr("Open"), this, &MainWindow::onOpen);
    tools->addAction(ToolbarIcon::icon(ToolbarIcon::Kind::Save), tr("Save"), this, &MainWindow::onSave);
    tools->addSeparator();

    struct EditCommand
    {
        const char *text;
        QKeySequence::StandardKey key;
        QKeySequence alternative; // the older key every Windows user also knows
        void (*run)(QLineEdit *);
        std::optional<ToolbarIcon::Kind> icon; // on the toolbar too
    };
    const EditCommand commands[] = {{"&Undo", QKeySequence::Undo, QKeySequence(Qt::ALT | Qt::Key_Backspace),
                                     [](QLineEdit *box) { box->undo(); }, std::nullopt},
                                    {"Cu&t", QKeySequence::Cut, QKeySequence(Qt::SHIFT | Qt::Key_Delete),
                                     [](QLineEdit *box) { box->cut(); }, ToolbarIcon::Kind::Cut},
                                    {"&Copy", QKeySequence::Copy, QKeySequence(Qt::CTRL | Qt::Key_Insert),
                                     [](QLineEdit *box) { box->copy(); }, ToolbarIcon::Kind::Copy},
                                    {"&Paste", QKeySequence::Paste, QKeySequence(Qt::SHIFT | Qt::Key_Insert),
                                     [](QLineEdit *box) { box->paste(); }, ToolbarIcon::Kind::Paste}};
    for (const EditCommand &command : commands) {
        QAction *action = edit->addAction(tr(command.text), this, [run = command.run] {
            if (auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
                run(box);
        });
        QList<QKeySequence> keys = QKeySequence::keyBindings(command.key);
        if (!keys.contains(command.alternative))
            keys.append(command.alternative);
        action->setShortcuts(keys);
        if (command.icon) {
            action->setIcon(ToolbarIcon::icon(*command.icon));
            tools->addAction(action);
        }
    }
    tools->addSeparator();
    QAction *print = tools->addAction(ToolbarIcon::icon(ToolbarIcon::Kind::Print), tr("Print"));
    print->setEnabled(false);
    QAction *about = tools->addAction(ToolbarIcon::icon(ToolbarIcon::Kind::About), tr("About"));
    connect(about, &QAction::triggered, this, &MainWindow::onAbout);

    QMenu *viewMenu = menuBar()->addMenu(tr("&View"));
    QAction *toolbar = tools->toggleViewAction();
    toolbar->setText(tr("&Toolbar"));
    viewMenu->addAction(toolbar);
    QAction *statusBarShown = viewMenu->addAction(tr("&Status Bar"));
    statusBarShown->setCheckable(true);
    statusBarShown->setChecked(true);
    connect(statusBarShown, &QAction::toggled, statusBar(), &QWidget::setVisible);
}

MainWindow::~MainWindow() = default;

void MainWindow::addToolsAndHelpMenus()
{
    QMenu *tools = menuBar()->addMenu(tr("&Tools"));
    QAction *strip = tools->addAction(tr("Remove CR's and LF's from an EMPDUPE file"), this,
                                      &MainWindow::onRemoveLineBreaks);
    strip->setStatusTip(
        tr("Choose existing EMPDUPE - a new file will be created with any CR's and LF's removed"));
    QAction *validate =
        tools->addAction(tr("Validate an EMPDUPE file..."), this, &MainWindow::onValidateEmpdupe);
    validate->setStatusTip(
        tr("Choose an EMPDUPE file from any payroll program and list what is wrong with it"));

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    QAction *openHelp =
        help->addAction(tr("&Help"), this, [this] { openScreenHelp(this, preferences.helpPage(), dialogs); });
    openHelp->setShortcut(QKeySequence::HelpContents);
    openHelp->setStatusTip(tr("Open the guide to Tallyfen"));
    QAction *helpPage = help->addAction(tr("&Online Help Page"), this,
                                        [this] { openOnlineHelp(preferences.helpPage(), dialogs); });
    helpPage->setStatusTip(tr("Open the Tallyfen help page of the maker's website in a web browser"));
    help->addSeparator();
    help->addAction(tr("&Check For Update"), this, [this] { updates->startFromMenu(dialogs, this); });
    help->addAction(tr("&Download Update"), this, [this] { openPage(updates->updatesPage()); });
    help->addAction(tr("&Visit Ostrel Website"), this, [this] { openPage(updates->homePage()); });
    help->addSeparator();
    help->addAction(tr("&About Tallyfen..."), this, &MainWindow::onAbout);
}

void MainWindow::openPage(const QString &address)
{
    if (!QDesktopServices::openUrl(QUrl(address)))
        dialogs.showMessage(QStringLiteral("The page %1 could not be opened in a web browser.").arg(address));
}

void MainWindow::onAbout()
{
    AboutDialog about(this);
    connect(about.checkForUpdateButton(), &QPushButton::clicked, this,
            [this] { updates->startFromMenu(dialogs, this); });
    connect(about.downloadUpdateButton(), &QPushButton::clicked, this,
            [this] { openPage(updates->updatesPage()); });
    connect(about.visitWebsiteButton(), &QPushButton::clicked, this,
            [this] { openPage(updates->homePage()); });
    about.exec();
}

void MainWindow::onPreferences()
{
    PreferencesDialog settings(
        preferences, dialogs, payerList,
        [this] { openScreenHelp(QApplication::activeModalWidget(), preferences.helpPage(), dialogs); }, this);
    settings.exec();
    refresh();
}

void MainWindow::onRemoveLineBreaks()
{
    RemoveLineBreaks(dialogs, preferences.folder(Preferences::EmpdupeFolder));
    refresh();
}

void MainWindow::onValidateEmpdupe()
{
    if (const std::optional<ValidatedFile> file = ValidateEmpdupeFile(dialogs)) {
        EmpdupeFindingsDialog findings(*file, dialogs, this);
        findings.exec();
    }
}

void MainWindow::onGenerate()
{
    GenerateFilesDialog generate(
        document.report(), *summary, dialogs, preferences.folder(Preferences::EmpdupeFolder),
        {preferences.PrintZero(), preferences.folder(Preferences::PdfFolder)}, preferences.helpPage(), this);
    generate.exec();
}

void MainWindow::fitToContent()
{
    resize(sizeHint());
}

void MainWindow::startUpChecks()
{
    updates->startAtStartup(preferences, dialogs, this, [this] {
        if (PreferencesDialog::offerOnFirstRun(
                preferences, dialogs, payerList,
                [this] {
                    openScreenHelp(QApplication::activeModalWidget(), preferences.helpPage(), dialogs);
                },
                this))
            refresh();
    });
}

void MainWindow::refresh()
{
    // The platform shows its own mark of unsaved changes in place of "[*]".
    setWindowTitle(document.title() + QStringLiteral("[*] - Tallyfen"));
    setWindowModified(document.isModified());
    mainView->RefreshReportStatus();
    const QStringList entries = recentFiles ? recentFiles->entries() : QStringList();
    for (int i = 0; i < recentActions.size(); ++i) {
        QAction *action = recentActions.at(i);
        action->setVisible(i < entries.size());
        if (i < entries.size())
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(entries.at(i))));
    }
    recentSeparator->setVisible(!entries.isEmpty());
}

void MainWindow::onNew()
{
    document.newReport(dialogs);
    refresh();
}

void MainWindow::onOpen()
{
    document.open(dialogs);
    refresh();
}

void MainWindow::onSave()
{
    document.save(dialogs);
    refresh();
}

void MainWindow::onSaveAs()
{
    document.saveAs(dialogs);
    refresh();
}

void MainWindow::onOpenRecent(int index)
{
    if (recentFiles && index < recentFiles->entries().size())
        document.openRecent(recentFiles->entries().at(index), dialogs);
    refresh();
}

void MainWindow::onLoadEmpdupe()
{
    if (LoadEmpdupeFile(document.report(), dialogs).outcome == Outcome::Done)
        document.setModified();
    refresh();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (document.saveModifiedBeforeClose(dialogs))
        event->accept();
    else
        event->ignore();
    refresh();
}

} // namespace tallyfen
