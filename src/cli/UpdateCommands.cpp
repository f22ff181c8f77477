#include "UpdateCommands.h"

#include "Cli.h"
#include "CliWorkspace.h"
#include "app/UpdateCheck.h"

#include <QCommandLineParser>

namespace tallyfen {

static int checkUpdate(CliContext &c)
{
    CliWorkspace workspace(c);
    UpdateCheck check(workspace.settings);
    if (c.parser.isSet(QStringLiteral("url")))
        check.setServer(c.parser.value(QStringLiteral("url")));
    check.checkFromMenu(workspace.dialogs);
    return check.checkFailed() ? ExitProblems : ExitDone;
}

CliCommand checkUpdateCommand()
{
    return {"check-update",
            "",
            "Ask the maker's server whether a newer version exists, as the Help menu does.",
            {QCommandLineOption(QStringLiteral("url"),
                                QStringLiteral("Server to ask instead of the one in the preferences."),
                                QStringLiteral("URL"))},
            0,
            checkUpdate};
}

} // namespace tallyfen
