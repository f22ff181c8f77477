#include "QtProgress.h"

#include <QCoreApplication>
#include <QProgressBar>

namespace tallyfen {

QtProgress::QtProgress(const QString &label, UserDialogs &dialogs, QWidget *parent)
    : label(label), parent(parent), closingFirst(*this, dialogs)
{
}

QtProgress::~QtProgress() = default;

bool QtProgress::advance(qint64 done, qint64 total)
{
    if (!progress) {
        progress = std::make_unique<QProgressDialog>(label, QStringLiteral("Cancel"), 0, 1000, parent);
        progress->setWindowTitle(QStringLiteral("Tallyfen"));
        progress->setWindowModality(Qt::WindowModal);
        progress->setAutoReset(false);
        progress->setAutoClose(false);
        progress->setMinimumDuration(1000);
        progress->setValue(0);
        if (auto *bar = progress->findChild<QProgressBar *>())
            bar->setAccessibleName(label);
        sinceEvents.start();
    }
    // Events every 50 ms keep the window painting without slowing the work.
    if (sinceEvents.elapsed() < 50)
        return !progress->wasCanceled();
    sinceEvents.restart();
    progress->setValue(total > 0 ? int(done * 1000 / total) : 0);
    QCoreApplication::processEvents();
    return !progress->wasCanceled();
}

void QtProgress::ClosingFirst::showMessage(const QString &text, Icon icon)
{
    owner.close();
    dialogs.showMessage(text, icon);
}

UserDialogs::Answer QtProgress::ClosingFirst::askQuestion(const QString &text, Buttons buttons, Icon icon)
{
    owner.close();
    return dialogs.askQuestion(text, buttons, icon);
}

QString QtProgress::ClosingFirst::openFileName(const FileBox &box)
{
    owner.close();
    return dialogs.openFileName(box);
}

QString QtProgress::ClosingFirst::saveFileName(const FileBox &box)
{
    owner.close();
    return dialogs.saveFileName(box);
}

QString QtProgress::ClosingFirst::folderName(const QString &caption, const QString &startFolder)
{
    owner.close();
    return dialogs.folderName(caption, startFolder);
}

} // namespace tallyfen
