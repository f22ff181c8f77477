#include "UpdateCheck.h"

#include "Preferences.h"

#include <QSettings>

#include <curl/curl.h>

#include <memory>

namespace tallyfen {

const QString UpdateCheck::serverValue = QStringLiteral("Update Server");
const QString UpdateCheck::updatesPageValue = QStringLiteral("Updates Page");
const QString UpdateCheck::homePageValue = QStringLiteral("Home Page");
const QString UpdateCheck::defaultServer = QStringLiteral("https://www.ostrel.com.au");
const QString UpdateCheck::versionPagePath = QStringLiteral("/tallyfen/versioncheck/release8version.html");

// The page holds a version of a few characters; anything much longer is not the version page,
// and a server must not be able to fill our memory.
static constexpr size_t maxBodySize = 64 * 1024;
// The connection gets 20 seconds; the whole transfer may not hold the window up for longer than a
// minute, even on a server that answers one byte at a time.
static constexpr long connectTimeoutSeconds = 20;
static constexpr long transferTimeoutSeconds = 60;

static QString readSetting(QSettings &settings, const QString &name, const QString &fallback)
{
    settings.beginGroup(Preferences::group);
    QString value = settings.value(name).toString();
    settings.endGroup();
    return value.isEmpty() ? fallback : value;
}

UpdateCheck::UpdateCheck(QSettings &store, const QString &ownVersion)
    : settings(store), serverAddress(readSetting(store, serverValue, defaultServer)), ownText(ownVersion)
{
}

QString UpdateCheck::ownVersionText()
{
    return QStringLiteral(TALLYFEN_VERSION);
}

std::optional<int> UpdateCheck::versionNumber(const QString &text)
{
    if (text.size() != 7 && text.size() != 8)
        return std::nullopt;
    QString digits = QString(text[0]) + text[2] + text[4] + text[6];
    if (text.size() == 8)
        digits += text[7];
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return invalidVersion;
    return digits.toInt();
}

QString UpdateCheck::versionPageUrl() const
{
    QString base = serverAddress;
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + versionPagePath;
}

QString UpdateCheck::updatesPage() const
{
    return readSetting(settings, updatesPageValue, defaultServer + QStringLiteral("/tallyfen/download.html"));
}

QString UpdateCheck::homePage() const
{
    return readSetting(settings, homePageValue, defaultServer + u'/');
}

void UpdateCheck::checkAtStartup(const Preferences &preferences, UserDialogs &dialogs)
{
    if (preferences.checkForUpdates())
        check(dialogs);
}

void UpdateCheck::checkFromMenu(UserDialogs &dialogs)
{
    check(dialogs);
    // Until a version has been read there is nothing to name.
    if (!failed && latestNumber <= ownNumber && !latestText.isEmpty())
        dialogs.showMessage(QStringLiteral("Latest Version is ") + latestText,
                            UserDialogs::Icon::Information);
}

void UpdateCheck::readOwnVersion(UserDialogs &dialogs)
{
    const std::optional<int> number = versionNumber(ownText);
    ownNumber = number.value_or(0);
    if (ownNumber == invalidVersion) {
        dialogs.showMessage(
            ownText.size() == 7
                ? QStringLiteral("Error - Version number does not convert to a valid integer.")
                : QStringLiteral("Error- Version number does not convert to a valid integer."));
        ownNumber = 0;
    }
}

void UpdateCheck::check(UserDialogs &dialogs)
{
    failed = false;
    readOwnVersion(dialogs);

    QString body;
    if (!fetch(body)) {
        dialogs.showMessage(
            QStringLiteral("Unable to check for updates\nas there is no Internet connection available."));
        failed = true;
        return;
    }
    if (const std::optional<int> number = versionNumber(body)) {
        if (*number == invalidVersion) {
            dialogs.showMessage(QStringLiteral("Version number does not convert to a valid integer."));
        } else {
            latestNumber = *number;
            latestText = body;
        }
    }
    if (latestNumber > ownNumber)
        dialogs.showMessage(
            QStringLiteral("Version ") + latestText +
                QStringLiteral(
                    " is now available from our website. \n\nIt is recommended you use the Download Update "
                    "function from the Help menu and download the new version. \n\nOnce downloaded, you "
                    "can un-install this version and install and use the newer version. \n\nSaved files "
                    "and settings will not be affected."),
            UserDialogs::Icon::Information);
}

namespace {

struct Received
{
    QByteArray bytes;
    bool tooLong = false;
};

size_t collect(char *data, size_t size, size_t count, void *userData)
{
    auto *received = static_cast<Received *>(userData);
    const size_t length = size * count;
    if (size_t(received->bytes.size()) + length > maxBodySize) {
        received->tooLong = true;
        return 0;
    }
    received->bytes.append(data, qsizetype(length));
    return length;
}

struct CurlCleanup
{
    void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
};

} // namespace

// Whether the Internet can be reached is judged by the configured server itself: when it cannot
// be reached, or not over a verified connection, there is no connection to check with. A page
// the server reports as an error counts as an empty page.
bool UpdateCheck::fetch(QString &body) const
{
    const std::unique_ptr<CURL, CurlCleanup> curl(curl_easy_init());
    if (!curl)
        return false;
    const QByteArray url = versionPageUrl().toUtf8();
    const bool secure = url.startsWith("https:");
    Received received;
    CURL *handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect may not take a secure check to a plain connection that anyone could answer.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_2TLS));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, transferTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &received);
    const CURLcode result = curl_easy_perform(handle);
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);

    body.clear();
    if (received.tooLong)
        return true;
    if (result != CURLE_OK)
        return false;
    if (status >= 200 && status < 300)
        body = QString::fromUtf8(received.bytes);
    return true;
}

} // namespace tallyfen
