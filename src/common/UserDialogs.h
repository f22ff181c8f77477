#pragma once

#include <QString>

namespace tallyfen {

// What a file box shows. The filter is kept in the program's "Name (*.ext)|*.ext|...||" form;
// each implementation turns it into whatever its toolkit needs.
struct FileBox
{
    QString title; // empty for the toolkit's own
    QString defaultExtension;
    QString proposedName;
    QString filter;
    QString startFolder;
    bool overwritePrompt = false;
    bool mustExist = false;
};

// The one channel through which core operations show messages, ask questions and ask for files.
// The desktop program passes a Qt implementation, the command line one that prints and answers
// from its arguments, and tests a scripted one.
class UserDialogs
{
public:
    enum class Icon { Information, Exclamation };
    // SaveDiscardCancel: Save answers Yes, Discard answers No.
    enum class Buttons { YesNo, YesNoCancel, SaveDiscardCancel };
    enum class Answer { Yes, No, Cancel };

    virtual ~UserDialogs() = default;

    virtual void showMessage(const QString &text, Icon icon = Icon::Exclamation) = 0;
    virtual Answer askQuestion(const QString &text, Buttons buttons = Buttons::YesNo,
                               Icon icon = Icon::Exclamation) = 0;
    // The chosen path, or an empty text when the user cancelled.
    virtual QString openFileName(const FileBox &box) = 0;
    virtual QString saveFileName(const FileBox &box) = 0;
    virtual QString folderName(const QString &caption, const QString &startFolder) = 0;
};

// How an operation ended, for callers that must not parse message texts.
enum class Outcome { Done, Cancelled, Refused, Failed };

} // namespace tallyfen
