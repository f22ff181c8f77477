#include "UpdateCheck.h"

#include "Preferences.h"

#include <QSettings>
#include <QThread>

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
    if (!preferences.checkForUpdates())
        return;
    readOwnVersion(dialogs);
    finish(Asked::AtStartup, fetch(versionPageUrl().toUtf8()), dialogs);
}

void UpdateCheck::checkFromMenu(UserDialogs &dialogs)
{
    readOwnVersion(dialogs);
    finish(Asked::FromMenu, fetch(versionPageUrl().toUtf8()), dialogs);
}

void UpdateCheck::startAtStartup(const Preferences &preferences, UserDialogs &dialogs, QObject *context,
                                 const std::function<void()> &then)
{
    if (preferences.checkForUpdates())
        start(Asked::AtStartup, dialogs, context, then);
    else if (then)
        then();
}

void UpdateCheck::startFromMenu(UserDialogs &dialogs, QObject *context)
{
    start(Asked::FromMenu, dialogs, context);
}

void UpdateCheck::start(Asked asked, UserDialogs &dialogs, QObject *context,
                        const std::function<void()> &then)
{
    readOwnVersion(dialogs);
    auto page = std::make_shared<std::optional<QString>>();
    QThread *thread = QThread::create([page, url = versionPageUrl().toUtf8()] { *page = fetch(url); });
    // The context lives no longer than this object, so this is still there whenever the answer is.
    QObject::connect(thread, &QThread::finished, context, [this, asked, page, &dialogs, then] {
        --runningChecks;
        finish(asked, *page, dialogs);
        if (then)
            then();
    });
    // Not parented: a fetch still waiting for the network when the program ends is let go
    // rather than waited for.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    ++runningChecks;
    thread->start();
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

void UpdateCheck::finish(Asked asked, const std::optional<QString> &page, UserDialogs &dialogs)
{
    failed = !page;
    if (failed) {
        dialogs.showMessage(
            QStringLiteral("Unable to check for updates\nas there is no Internet connection available."));
        return;
    }
    if (const std::optional<int> number = versionNumber(*page)) {
        if (*number == invalidVersion) {
            dialogs.showMessage(QStringLiteral("Version number does not convert to a valid integer."));
        } else {
            latestNumber = *number;
            latestText = *page;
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
    // Until a version has been read there is nothing to name.
    else if (asked == Asked::FromMenu && !latestText.isEmpty())
        dialogs.showMessage(QStringLiteral("Latest Version is ") + latestText,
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
std::optional<QString> UpdateCheck::fetch(const QByteArray &url)
{
    // libcurl's global set-up must not run on two threads at once; a static runs it once.
    static const bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!curlReady)
        return std::nullopt;
    const std::unique_ptr<CURL, CurlCleanup> curl(curl_easy_init());
    if (!curl)
        return std::nullopt;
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

    if (received.tooLong)
        return QString();
    if (result != CURLE_OK)
        return std::nullopt;
    if (status >= 200 && status < 300)
        return QString::fromUtf8(received.bytes);
    return QString();
}

} // namespace tallyfen
