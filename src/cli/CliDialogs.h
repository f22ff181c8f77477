#pragma once

#include "common/UserDialogs.h"

#include <QStringList>

class QTextStream;

namespace tallyfen {

// UserDialogs for the command line: messages go to standard error, each followed by a line
// feed; questions are answered No, or Yes when the command was given --yes; file and folder
// boxes take the paths the command line named, in order. A file-save box refuses, whatever
// --yes says, a path that is a folder, a device, a pipe or a socket, or that names a file the
// command reads (every file an open box returned or noteInput named).
class CliDialogs : public UserDialogs
{
public:
    CliDialogs(QTextStream &err, bool assumeYes) : err(err), assumeYes(assumeYes) {}

    void queuePath(const QString &path) { paths.append(path); }
    void noteInput(const QString &path) { inputs.append(path); }

    void showMessage(const QString &text, Icon icon = Icon::Exclamation) override;
    Answer askQuestion(const QString &text, Buttons buttons = Buttons::YesNo,
                       Icon icon = Icon::Exclamation) override;
    QString openFileName(const FileBox &box) override;
    QString saveFileName(const FileBox &box) override;
    QString folderName(const QString &caption, const QString &startFolder) override;

private:
    QString nextPath();

    QTextStream &err;
    bool assumeYes;
    QStringList paths;
    QStringList inputs;
};

} // namespace tallyfen
