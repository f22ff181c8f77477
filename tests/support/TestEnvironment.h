#pragma once

#include <QTemporaryDir>

namespace tallyfen {

// Points the per-user settings and the home folder at a fresh temporary folder, so that a test
// starts from the defaults and never touches the real user's settings. Create one before any
// QSettings is made.
class TestEnvironment
{
public:
    TestEnvironment();
    QString home() const { return dir.path(); }

private:
    QTemporaryDir dir;
};

} // namespace tallyfen
