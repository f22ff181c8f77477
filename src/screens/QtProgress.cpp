#include "QtProgress.h"

#include <QCoreApplication>

namespace tallyfen {

QtProgress::QtProgress(const QString &label, QWidget *parent) : label(label), parent(parent) {}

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

} // namespace tallyfen
