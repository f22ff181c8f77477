#pragma once

#include "common/UserDialogs.h"

#include <QList>
#include <QStringList>
#include <variant>

namespace tallyfen {

// UserDialogs for tests: records every box that appears and answers from a script given in
// advance. A box the script does not expect fails the test at once.
class ScriptedDialogs : public UserDialogs
{
public:
    struct Shown
    {
        enum Kind { Message, Question, OpenFile, SaveFile, Folder } kind;
        QString text; // message or question text
        Icon icon = Icon::Exclamation;
        FileBox box; // for file boxes; a folder box fills in only its start folder
    };

    ~ScriptedDialogs() override;

    // Scripting: answers given in order as the boxes appear.
    ScriptedDialogs &answer(Answer reply);
    ScriptedDialogs &chooseFile(const QString &path); // empty path = Cancel
    ScriptedDialogs &chooseFolder(const QString &path);

    QList<Shown> shown;
    QStringList messages() const;
    QStringList questions() const;
    // True when every scripted answer has been used.
    bool scriptUsed() const { return script.isEmpty(); }

    void showMessage(const QString &text, Icon icon) override;
    Answer askQuestion(const QString &text, Buttons buttons, Icon icon) override;
    QString openFileName(const FileBox &box) override;
    QString saveFileName(const FileBox &box) override;
    QString folderName(const QString &caption, const QString &startFolder) override;

private:
    struct Step
    {
        Shown::Kind kind;
        Answer reply = Answer::No;
        QString path;
    };
    Step next(Shown::Kind kind, const QString &what);

    QList<Step> script;
};

} // namespace tallyfen
