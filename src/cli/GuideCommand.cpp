#include "GuideCommand.h"

#include "Cli.h"
#include "app/Guide.h"

#include <QTextStream>

namespace tallyfen {

namespace {

int printGuide(CliContext &c)
{
    if (c.argumentCount() > 1) {
        c.err << "Usage: tallyfen-cli help [OPTIONS] [TOPIC]\n";
        return ExitUsage;
    }
    const QString folder = Guide::installedFolder();
    const std::optional<Guide> guide = folder.isEmpty() ? std::nullopt : Guide::load(folder);
    if (!guide) {
        c.err << "The guide is not installed: share/tallyfen/guide beside the program holds no chapters.\n";
        return ExitRefused;
    }
    if (c.argumentCount() == 0) {
        c.out << "Sections of the guide (tallyfen-cli help TOPIC prints one):\n";
        for (const Guide::Section &section : guide->sections())
            c.out << QString(2 * section.level, u' ') << section.id << "  " << section.title << '\n';
        return ExitDone;
    }
    const QString topic = c.argument(0);
    if (!guide->section(topic)) {
        c.err << "The guide has no section " << topic
              << ". Run tallyfen-cli help for the list of sections.\n";
        return ExitUsage;
    }
    c.out << guideMarkdownAsText(guide->sectionMarkdown(topic)) << '\n';
    return ExitDone;
}

} // namespace

CliCommand guideCommand()
{
    return {"help", "[TOPIC]", "Print a section of the user guide as text; without TOPIC, list the sections.",
            {},     -1,        printGuide};
}

} // namespace tallyfen
