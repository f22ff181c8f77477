#pragma once

#include "common/Progress.h"
#include "common/UserDialogs.h"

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
//
// The work speaks through messages(): every box closes the progress dialog first, so that no
// message hides under a frozen bar or loses Enter to its Cancel; a later step opens a new one.
class QtProgress : public Progress
{
public:
    QtProgress(const QString &label, UserDialogs &dialogs, QWidget *parent);
    ~QtProgress() override;

    bool advance(qint64 done, qint64 total) override;
    UserDialogs &messages() { return closingFirst; }
    // The dialog once the work has begun and until a box was shown, else null.
    QProgressDialog *dialog() const { return progress.get(); }
    void close() { progress.reset(); }

private:
    class ClosingFirst : public UserDialogs
    {
    public:
        ClosingFirst(QtProgress &owner, UserDialogs &dialogs) : owner(owner), dialogs(dialogs) {}
        void showMessage(const QString &text, Icon icon) override;
        Answer askQuestion(const QString &text, Buttons buttons, Icon icon) override;
        QString openFileName(const FileBox &box) override;
        QString saveFileName(const FileBox &box) override;
        QString folderName(const QString &caption, const QString &startFolder) override;

    private:
        QtProgress &owner;
        UserDialogs &dialogs;
    };

    QString label;
    QPointer<QWidget> parent;
    ClosingFirst closingFirst;
    std::unique_ptr<QProgressDialog> progress;
    QElapsedTimer sinceEvents;
};

} // namespace tallyfen
