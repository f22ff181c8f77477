#pragma once

#include "UserDialogs.h"

#include <QList>

#include <utility>

namespace tallyfen {

// Keeps messages back so that they appear after what they are about is on show; questions and
// file boxes go straight to the target.
class HeldMessages : public UserDialogs
{
public:
    struct Message
    {
        QString text;
        Icon icon;
    };

    explicit HeldMessages(UserDialogs &target) : target(target) {}

    // The messages held so far, which are no longer held.
    QList<Message> take() { return std::exchange(held, {}); }
    // Shows the messages held so far on the target.
    void release() { show(take(), target); }
    static void show(const QList<Message> &messages, UserDialogs &dialogs)
    {
        for (const Message &message : messages)
            dialogs.showMessage(message.text, message.icon);
    }

    void showMessage(const QString &text, Icon icon) override { held.append({text, icon}); }
    Answer askQuestion(const QString &text, Buttons buttons, Icon icon) override
    {
        return target.askQuestion(text, buttons, icon);
    }
    QString openFileName(const FileBox &box) override { return target.openFileName(box); }
    QString saveFileName(const FileBox &box) override { return target.saveFileName(box); }
    QString folderName(const QString &caption, const QString &startFolder) override
    {
        return target.folderName(caption, startFolder);
    }

private:
    UserDialogs &target;
    QList<Message> held;
};

} // namespace tallyfen
