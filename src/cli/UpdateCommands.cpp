#include "UpdateCommands.h"

#include "Cli.h"
#include "CliSession.h"
#include "app/UpdateCheck.h"

#include <QCommandLineParser>

namespace tallyfen {

static int checkUpdate(CliContext &c)
{
    CliSession session(c.err, false);
    UpdateCheck check(session.settings);
    if (c.parser.isSet(QStringLiteral("url")))
        check.setServer(c.parser.value(QStringLiteral("url")));
    check.checkFromMenu(session.dialogs);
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
