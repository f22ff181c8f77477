#pragma once

#include <QtGlobal>

namespace tallyfen {

// How long work tells its caller how far it has come and hears that the user wants it stopped.
// The desktop program shows a progress dialog with Cancel; the command line and tests pass none.
class Progress
{
public:
    virtual ~Progress() = default;

    // done of total units of work; false when the work is to stop.
    virtual bool advance(qint64 done, qint64 total) = 0;
};

} // namespace tallyfen
