#pragma once

#include <QStringList>

namespace tallyfen {

// The manual pages of both programs and the bash completion of tallyfen-cli, made from the
// command table so that they say what --help says. guideTopics are the section ids that
// `tallyfen-cli help` completes.
QString cliManualPage();
QString desktopManualPage();
QString cliBashCompletion(const QStringList &guideTopics);

} // namespace tallyfen
