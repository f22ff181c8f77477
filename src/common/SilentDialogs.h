#pragma once

#include "UserDialogs.h"

namespace tallyfen {

// Shows nothing, answers No and cancels every box: for timing runs and fuzzing, where nobody
// is there to answer.
class SilentDialogs : public UserDialogs
{
public:
    void showMessage(const QString &, Icon) override {}
    Answer askQuestion(const QString &, Buttons, Icon) override { return Answer::No; }
    QString openFileName(const FileBox &) override { return {}; }
    QString saveFileName(const FileBox &) override { return {}; }
    QString folderName(const QString &, const QString &) override { return {}; }
};

} // namespace tallyfen
