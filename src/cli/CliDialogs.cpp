#include "CliDialogs.h"

#include "common/OutputFile.h"

#include <QFileInfo>
#include <QTextStream>

namespace tallyfen {

void CliDialogs::showMessage(const QString &text, Icon)
{
    err << text << '\n';
    err.flush();
}

UserDialogs::Answer CliDialogs::askQuestion(const QString &text, Buttons, Icon)
{
    const Answer answer = assumeYes ? Answer::Yes : Answer::No;
    err << text << "\n[answered " << (assumeYes ? "Yes" : "No") << "]\n";
    err.flush();
    return answer;
}

QString CliDialogs::nextPath()
{
    return paths.isEmpty() ? QString() : paths.takeFirst();
}

QString CliDialogs::openFileName(const FileBox &)
{
    const QString path = nextPath();
    noteInput(path);
    return path;
}

QString CliDialogs::saveFileName(const FileBox &box)
{
    const QString path = nextPath();
    if (const QString problem = outputProblem(path, inputs); !problem.isEmpty()) {
        showMessage(problem);
        return QString();
    }
    if (!path.isEmpty() && box.overwritePrompt && QFileInfo::exists(path) &&
        askQuestion(QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(path),
                    Buttons::YesNo, Icon::Exclamation) != Answer::Yes)
        return QString();
    return path;
}

QString CliDialogs::folderName(const QString &, const QString &)
{
    return nextPath();
}

} // namespace tallyfen
