#pragma once

#include <QObject>
#include <QString>

namespace tallyfen {

// Root ignores folder permissions, so a test of an access-denied folder runs itself again as an
// unprivileged user. In the root run this starts the test function named in a child process
// under setpriv and returns whether it passed; in the child it returns -1 and the test goes on.
// readOnlyFolder is made by root, readable by everyone and writable by no one else; the child
// finds it in readOnlyFolder() too.
int rerunUnprivileged(const QObject *test, const char *testFunction);
QString readOnlyFolder();

} // namespace tallyfen
