#pragma once

#include "common/UserDialogs.h"

#include <QString>

#include <optional>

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

    int ownVersionNumber() const { return ownNumber; }
    int latestVersionNumber() const { return latestNumber; }
    QString latestVersionText() const { return latestText; }
    bool checkFailed() const { return failed; }

private:
    void readOwnVersion(UserDialogs &dialogs);
    void check(UserDialogs &dialogs);
    // Fetches the version page; false when the server could not be reached.
    bool fetch(QString &body) const;

    QSettings &settings;
    QString serverAddress;
    QString ownText;
    int ownNumber = 0;
    int latestNumber = 0;
    QString latestText;
    bool failed = false;
};

} // namespace tallyfen
