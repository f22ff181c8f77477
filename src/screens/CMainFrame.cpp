#include "CMainFrame.h"

#include "app/RecentFiles.h"
#include "app/ReportDocument.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QMenuBar>
#include <QStatusBar>

namespace tallyfen {

CMainFrame::CMainFrame(ReportDocument &document, UserDialogs &dialogs, RecentFiles *recentFiles,
                       QWidget *parent)
    : QMainWindow(parent), document(document), dialogs(dialogs), recentFiles(recentFiles)
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    auto addCommand = [&](const QString &text, QKeySequence::StandardKey key, const QString &prompt,
                          void (CMainFrame::*slot)()) {
        QAction *action = file->addAction(text, this, slot);
        if (key != QKeySequence::UnknownKey)
            action->setShortcut(key);
        action->setStatusTip(prompt);
        return action;
    };
    addCommand(tr("&New"), QKeySequence::New, tr("Create a new Report"), &CMainFrame::onNew);
    addCommand(tr("&Open..."), QKeySequence::Open, tr("Open an existing Report"), &CMainFrame::onOpen);
    addCommand(tr("&Save"), QKeySequence::Save, tr("Save the active Report"), &CMainFrame::onSave);
    addCommand(tr("Save &As..."), QKeySequence::UnknownKey, tr("Save the active Report with a new name"),
               &CMainFrame::onSaveAs);
    recentSeparator = file->addSeparator();
    for (int i = 0; i < RecentFiles::MaxEntries; ++i) {
        QAction *action = file->addAction(QString(), this, [this, i] { onOpenRecent(i); });
        action->setStatusTip(tr("Open this Report"));
        recentActions.append(action);
    }
    file->addSeparator();
    QAction *exit = file->addAction(tr("E&xit"), this, &QWidget::close);
    exit->setShortcut(QKeySequence::Quit);

    setCentralWidget(new QWidget(this));
    statusBar();
    refresh();
}

void CMainFrame::refresh()
{
    setWindowTitle(document.title() + QStringLiteral(" - Tallyfen"));
    const QStringList entries = recentFiles ? recentFiles->entries() : QStringList();
    for (int i = 0; i < recentActions.size(); ++i) {
        QAction *action = recentActions.at(i);
        action->setVisible(i < entries.size());
        if (i < entries.size())
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(entries.at(i))));
    }
    recentSeparator->setVisible(!entries.isEmpty());
}

void CMainFrame::onNew()
{
    document.newReport(dialogs);
    refresh();
}

void CMainFrame::onOpen()
{
    document.open(dialogs);
    refresh();
}

void CMainFrame::onSave()
{
    document.save(dialogs);
    refresh();
}

void CMainFrame::onSaveAs()
{
    document.saveAs(dialogs);
    refresh();
}

void CMainFrame::onOpenRecent(int index)
{
    if (recentFiles && index < recentFiles->entries().size())
        document.openRecent(recentFiles->entries().at(index), dialogs);
    refresh();
}

void CMainFrame::closeEvent(QCloseEvent *event)
{
    if (document.saveModifiedBeforeClose(dialogs))
        event->accept();
    else
        event->ignore();
    refresh();
}

} // namespace tallyfen
