#include "CliWorkspace.h"

#include "Cli.h"
#include "CliCommand.h"

#include <QTextStream>

#include <algorithm>

namespace tallyfen {

CliWorkspace::CliWorkspace(CliContext &context)
    : dialogs(context.err, context.yes()), preferences(settings),
      document(report, nullptr, &preferences, &payerList), err(context.err)
{
}

int CliWorkspace::open(const QString &path)
{
    dialogs.noteInput(path);
    if (document.openPath(path, dialogs) != Outcome::Done)
        return ExitRefused;
    return document.openedInPart() ? ExitProblems : ExitDone;
}

int CliWorkspace::openForChange(const QString &path)
{
    dialogs.noteInput(path);
    if (document.openForChange(path, dialogs) != Outcome::Done)
        return ExitRefused;
    return document.openedInPart() ? ExitProblems : ExitDone;
}

bool CliWorkspace::partialSaveAccepted()
{
    if (!document.openedInPart())
        return true;
    if (dialogs.askQuestion(QStringLiteral("The Report was read only in part, and saving it would lose "
                                           "whatever could not be read.\nDo you want to save it anyway?")) ==
        UserDialogs::Answer::Yes)
        return true;
    err << "The Report was read only in part, so the results were not saved.\n";
    return false;
}

int CliWorkspace::saveAs(const QString &path)
{
    if (!partialSaveAccepted())
        return ExitRefused;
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
    dialogs.noteInput(payerListPath());
    QString problem;
    const PayerList::ReadResult result = payerList.load(payerListPath(), &problem);
    if (result == PayerList::ReadResult::Refused) {
        dialogs.showMessage(problem);
        return ExitRefused;
    }
    if (PayerList::isDamaged(result)) {
        dialogs.showMessage(PayerList::damageText(payerListPath(), result, payerList.count()));
        return ExitProblems;
    }
    return ExitDone;
}

int changeReport(CliContext &context, const std::function<int(CliWorkspace &)> &change)
{
    CliWorkspace workspace(context);
    const int opened = workspace.openForChange(context.argument(0));
    if (opened == ExitRefused)
        return opened;
    const int changed = change(workspace);
    if (changed != ExitDone && changed != ExitProblems)
        return changed;
    workspace.document.setModified();
    return std::max({opened, changed, workspace.save()});
}

} // namespace tallyfen
