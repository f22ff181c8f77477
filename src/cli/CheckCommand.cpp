#include "CheckCommand.h"

#include "Cli.h"
#include "CliWorkspace.h"
#include "checks/CheckAll.h"
#include "checks/PayeeListSort.h"
#include "model/Report.h"

#include <QTextStream>

#include <algorithm>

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

CliCommand checkCommand()
{
    static const QCommandLineOption save(
        QStringLiteral("save"),
        QStringLiteral("Write the results and the tidied fields back to the Report file."));
    return {"check",
            "REPORT",
            "Check every payee of a Report and print each one's result.",
            {save, yesOption()},
            1,
            [](CliContext &c) {
                CliWorkspace workspace(c);
                const int opened =
                    c.isSet(save) ? workspace.openForChange(c.argument(0)) : workspace.open(c.argument(0));
                if (opened == ExitRefused)
                    return opened;
                Report &report = workspace.report;
                HeldMessages held(workspace.dialogs);
                PayeeListSort sort;
                const CheckAllResult result = CheckAll(report, held, sort);
                for (const auto &[payeeID, record] : report.Payees)
                    c.out << payeeID << '\t' << record.Checked << '\n';
                c.out.flush();
                held.release();

                if (c.isSet(save) && result.modified) {
                    if (const int saved = workspace.save(); saved != ExitDone)
                        return saved;
                }
                return std::max(opened, result.ErrorCount > 0 ? int(ExitProblems) : int(ExitDone));
            }};
}

} // namespace tallyfen
