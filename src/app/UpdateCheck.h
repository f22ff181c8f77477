#pragma once

#include "common/UserDialogs.h"

#include <QString>

#include <functional>
#include <optional>

class QObject;
class QSettings;

namespace tallyfen {

class Preferences;

// Compares this program's version with the one the maker publishes on a short web page. The
// addresses are settings of the "User Preferences" group, so that a bureau can point the check at
// a mirror and tests at a server of their own. The latest version found is kept for the run.
class UpdateCheck
{
public:
    static const QString serverValue;      // "Update Server"
    static const QString updatesPageValue; // "Updates Page"
    static const QString homePageValue;    // "Home Page"
    static const QString defaultServer;
    static const QString versionPagePath;
    static constexpr int invalidVersion = 999999;

    // ownVersion is this build's version unless a test stands in another.
    explicit UpdateCheck(QSettings &store, const QString &ownVersion = ownVersionText());

    // The version of this build, four dot-separated numbers.
    static QString ownVersionText();
    // The digit rule: a 7-character text gives its characters 0, 2, 4 and 6 as one number, an
    // 8-character text also character 7; 999999 when those are not all digits; no number for
    // any other length.
    static std::optional<int> versionNumber(const QString &text);

    QString server() const { return serverAddress; }
    void setServer(const QString &address) { serverAddress = address; }
    QString versionPageUrl() const;
    QString updatesPage() const;
    QString homePage() const;

    // At start-up: checks only when the preference asks for it, and speaks only when a newer
    // version exists or something went wrong.
    void checkAtStartup(const Preferences &preferences, UserDialogs &dialogs);
    // The Help menu's command: as at start-up, and otherwise names the latest version known.
    void checkFromMenu(UserDialogs &dialogs);

    // The same two checks for the desktop: the page is fetched on a thread of its own, so that a
    // slow network never holds up the window, and the messages are shown on the thread of
    // context once the page is in. A check whose context is gone by then says nothing; the
    // context must not outlive this object.
    // then runs once the start-up check has said what it had to say (at once when it is off), so
    // that what start-up shows next never lands on top of its message.
    void startAtStartup(const Preferences &preferences, UserDialogs &dialogs, QObject *context,
                        const std::function<void()> &then = {});
    void startFromMenu(UserDialogs &dialogs, QObject *context);
    // Checks started in the background and not yet ended.
    int running() const { return runningChecks; }

    int ownVersionNumber() const { return ownNumber; }
    int latestVersionNumber() const { return latestNumber; }
    QString latestVersionText() const { return latestText; }
    bool checkFailed() const { return failed; }

private:
    enum class Asked { AtStartup, FromMenu };
    void readOwnVersion(UserDialogs &dialogs);
    void start(Asked asked, UserDialogs &dialogs, QObject *context, const std::function<void()> &then = {});
    // Takes a fetched page (none when the server could not be reached) and says what it means.
    void finish(Asked asked, const std::optional<QString> &page, UserDialogs &dialogs);
    // Fetches the version page; touches nothing else, so any thread may run it.
    static std::optional<QString> fetch(const QByteArray &url);

    QSettings &settings;
    QString serverAddress;
    QString ownText;
    int ownNumber = 0;
    int latestNumber = 0;
    QString latestText;
    bool failed = false;
    int runningChecks = 0;
};

} // namespace tallyfen
