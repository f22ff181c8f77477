#include "CheckCommand.h"

#include "Cli.h"
#include "CliDialogs.h"
#include "CliWorkspace.h"
#include "checks/CheckAll.h"
#include "checks/PayeeListSort.h"
#include "model/Report.h"

#include <QTextStream>

namespace tallyfen {

namespace {

// Holds Check All's messages back so that they follow the per-payee lines, as they follow the
// checking on the desktop.
class HeldMessages : public UserDialogs
{
public:
    explicit HeldMessages(UserDialogs &target) : target(target) {}

    void release()
    {
        for (const auto &[text, icon] : held)
            target.showMessage(text, icon);
        held.clear();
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
    QList<std::pair<QString, Icon>> held;
};

} // namespace

int checkCommand(const QString &path, bool save, QTextStream &out, QTextStream &err)
{
    CliWorkspace workspace(err, false);
    if (workspace.open(path) == ExitRefused)
        return ExitRefused;
    CliDialogs &dialogs = workspace.dialogs;
    Report &report = workspace.report;
    ReportDocument &document = workspace.document;

    HeldMessages held(dialogs);
    PayeeListSort sort;
    const CheckAllResult result = CheckAll(report, held, sort);
    for (const auto &[payeeID, record] : report.Payees)
        out << payeeID << '\t' << record.Checked << '\n';
    out.flush();
    held.release();

    if (save && result.modified) {
        // Writing back a Report that was read only in part would lose the rest of it.
        if (document.openedInPart()) {
            err << "The Report was read only in part, so the results were not saved.\n";
            return ExitRefused;
        }
        if (document.save(dialogs) != Outcome::Done)
            return ExitRefused;
    }
    return result.ErrorCount > 0 ? ExitProblems : ExitDone;
}

} // namespace tallyfen
