#pragma once

#include <QTemporaryDir>

namespace tallyfen {

// Points the home folder, the XDG folders and the per-user settings at a fresh temporary
// folder, so that a test starts from the defaults and never touches the real user's files. The
// test executable makes one for the whole run; a test that needs a fresh start makes another
// before any QSettings is made.
class TestEnvironment
{
public:
    TestEnvironment();
    bool isValid() const { return dir.isValid(); }
    QString home() const { return dir.path(); }

private:
    QTemporaryDir dir;
};

} // namespace tallyfen
