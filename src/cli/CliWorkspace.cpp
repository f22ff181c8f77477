#include "CliWorkspace.h"

#include "Cli.h"

namespace tallyfen {

CliWorkspace::CliWorkspace(QTextStream &err, bool assumeYes)
    : dialogs(err, assumeYes), preferences(settings), document(report, nullptr, &preferences, &payerList)
{
}

int CliWorkspace::open(const QString &path)
{
    if (document.openPath(path, dialogs) != Outcome::Done)
        return ExitRefused;
    return document.openedInPart() ? ExitProblems : ExitDone;
}

int CliWorkspace::saveAs(const QString &path)
{
    dialogs.queuePath(path);
    return document.saveAs(dialogs) == Outcome::Done ? ExitDone : ExitRefused;
}

int CliWorkspace::save()
{
    return document.save(dialogs) == Outcome::Done ? ExitDone : ExitRefused;
}

QString CliWorkspace::payerListPath() const
{
    return preferences.folder(Preferences::PayerListFolder) + u'/' + PayerList::fileName;
}

int CliWorkspace::loadPayerList()
{
    if (payerList.load(payerListPath()) == PayerList::ReadResult::ReadFailure) {
        dialogs.showMessage(QStringLiteral(
            "An error has occurred while trying to \nload Payer List data from file  - Ref #1015."));
        return ExitRefused;
    }
    return ExitDone;
}

} // namespace tallyfen
