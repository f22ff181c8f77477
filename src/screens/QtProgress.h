#pragma once

#include "common/Progress.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

#include <memory>

namespace tallyfen {

// A progress dialog with Cancel for long work on the user-interface thread. It is made when the
// work reports its first step, so that the questions asked before the work starts are not
// covered by it, and shows only when the work lasts longer than about a second. Between steps it
// lets the window paint and the Cancel button be pressed.
class QtProgress : public Progress
{
public:
    QtProgress(const QString &label, QWidget *parent);
    ~QtProgress() override;

    bool advance(qint64 done, qint64 total) override;
    // The dialog once the work has begun, else null.
    QProgressDialog *dialog() const { return progress.get(); }

private:
    QString label;
    QPointer<QWidget> parent;
    std::unique_ptr<QProgressDialog> progress;
    QElapsedTimer sinceEvents;
};

} // namespace tallyfen
