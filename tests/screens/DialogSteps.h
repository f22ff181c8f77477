#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

// Runs the steps on the modal dialog that the next click or key opens, once it is the active modal
// window: a dialog already showing when this is called is never taken for it, however the events
// of the click are delivered. A failed step closes the dialog, and a dialog that never opens fails
// the test, so that a test ends instead of waiting on a modal loop.
inline void whenDialogShows(const std::function<void(QDialog *)> &steps)
{
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    auto *poll = new QTimer(qApp);
    QElapsedTimer started;
    started.start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, before, started, steps] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (dialog && dialog != before && dialog->isVisible()) {
            poll->stop();
            poll->deleteLater();
            steps(dialog);
            if (QTest::currentTestFailed())
                dialog->done(QDialog::Rejected);
            return;
        }
        if (started.elapsed() > 10000) {
            poll->stop();
            poll->deleteLater();
            QFAIL("The expected dialog did not open.");
        }
    });
    poll->start(0);
}
