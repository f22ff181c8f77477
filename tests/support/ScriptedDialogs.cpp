#include "ScriptedDialogs.h"

#include <QTest>

namespace tallyfen {

static const char *kindName(ScriptedDialogs::Shown::Kind kind)
{
    static const char *const names[] = {"message", "question", "file-open box", "file-save box",
                                        "folder box"};
    return names[kind];
}

ScriptedDialogs::~ScriptedDialogs() = default;

ScriptedDialogs &ScriptedDialogs::answer(Answer reply)
{
    script.append({Shown::Question, reply, {}});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::chooseFile(const QString &path)
{
    script.append({Shown::OpenFile, Answer::No, path});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::chooseFolder(const QString &path)
{
    script.append({Shown::Folder, Answer::No, path});
    return *this;
}

QStringList ScriptedDialogs::messages() const
{
    QStringList texts;
    for (const Shown &box : shown)
        if (box.kind == Shown::Message)
            texts.append(box.text);
    return texts;
}

QStringList ScriptedDialogs::questions() const
{
    QStringList texts;
    for (const Shown &box : shown)
        if (box.kind == Shown::Question)
            texts.append(box.text);
    return texts;
}

ScriptedDialogs::Step ScriptedDialogs::next(Shown::Kind kind, const QString &what)
{
    // A file box of either direction takes the next scripted file.
    const Shown::Kind wanted = kind == Shown::SaveFile ? Shown::OpenFile : kind;
    if (script.isEmpty() || script.first().kind != wanted) {
        QTest::qFail(qPrintable(QStringLiteral("Unexpected %1: %2").arg(QLatin1String(kindName(kind)), what)),
                     __FILE__, __LINE__);
        return {kind, kind == Shown::Question ? Answer::Cancel : Answer::No, {}};
    }
    return script.takeFirst();
}

void ScriptedDialogs::showMessage(const QString &text, Icon icon)
{
    shown.append({Shown::Message, text, icon, {}});
}

UserDialogs::Answer ScriptedDialogs::askQuestion(const QString &text, Buttons, Icon icon)
{
    shown.append({Shown::Question, text, icon, {}});
    return next(Shown::Question, text).reply;
}

QString ScriptedDialogs::openFileName(const FileBox &box)
{
    shown.append({Shown::OpenFile, {}, Icon::Information, box});
    return next(Shown::OpenFile, box.filter).path;
}

QString ScriptedDialogs::saveFileName(const FileBox &box)
{
    shown.append({Shown::SaveFile, {}, Icon::Information, box});
    return next(Shown::SaveFile, box.filter).path;
}

QString ScriptedDialogs::folderName(const QString &caption, const QString &startFolder)
{
    FileBox box;
    box.startFolder = startFolder;
    shown.append({Shown::Folder, caption, Icon::Information, box});
    return next(Shown::Folder, caption).path;
}

} // namespace tallyfen
