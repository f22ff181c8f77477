#include "TestUpdateCheck.h"

#include "app/Preferences.h"
#include "app/UpdateCheck.h"
#include "support/LocalHttpServer.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include "support/TestMain.h"
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tallyfen;

namespace {

const QByteArray pagePath = "/tallyfen/versioncheck/release8version.html";
const QString noConnection =
    QStringLiteral("Unable to check for updates\nas there is no Internet connection available.");

QString nowAvailable(const QString &version)
{
    return QStringLiteral("Version ") + version +
           QStringLiteral(
               " is now available from our website. \n\nIt is recommended you use the Download Update "
               "function from the Help menu and download the new version. \n\nOnce downloaded, you can "
               "un-install this version and install and use the newer version. \n\nSaved files and "
               "settings will not be affected.");
}

} // namespace

TestUpdateCheck::TestUpdateCheck() = default;
TestUpdateCheck::~TestUpdateCheck() = default;

void TestUpdateCheck::init()
{
    environment = std::make_unique<TestEnvironment>();
    QSettings().clear();
}

void TestUpdateCheck::digitRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number"); // -1: no number

    QTest::newRow("7 characters") << "8.0.0.1" << 8001;
    QTest::newRow("separators are skipped, not read") << "8x0y0z1" << 8001;
    QTest::newRow("8 characters take the last two") << "8.0.0.12" << 80012;
    QTest::newRow("8.0.0.10 is above 8.0.0.9") << "8.0.0.10" << 80010;
    QTest::newRow("letter in 7") << "8.0.0.a" << 999999;
    QTest::newRow("line feed after 7") << "8.0.0.1\n" << 999999;
    QTest::newRow("sign") << "-.0.0.1" << 999999;
    QTest::newRow("blank") << " .0.0.1" << 999999;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("6 characters") << "8.0.01" << -1;
    QTest::newRow("9 characters") << "8.0.0.123" << -1;
    QTest::newRow("an error page") << "<html><body>Not found</body></html>" << -1;
}

void TestUpdateCheck::digitRule()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(UpdateCheck::versionNumber(text).value_or(-1), number);
}

void TestUpdateCheck::pageBodies_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("atStartup");
    QTest::addColumn<QStringList>("fromMenu");

    QTest::newRow("same version") << 200 << QByteArray("8.0.0.1") << QStringList{}
                                  << QStringList{"Latest Version is 8.0.0.1"};
    QTest::newRow("older version") << 200 << QByteArray("8.0.0.0") << QStringList{}
                                   << QStringList{"Latest Version is 8.0.0.0"};
    QTest::newRow("newer version") << 200 << QByteArray("8.0.0.2") << QStringList{nowAvailable("8.0.0.2")}
                                   << QStringList{nowAvailable("8.0.0.2")};
    QTest::newRow("8 characters are newer than 7")
        << 200 << QByteArray("8.0.0.10") << QStringList{nowAvailable("8.0.0.10")}
        << QStringList{nowAvailable("8.0.0.10")};
    QTest::newRow("7 characters that do not convert")
        << 200 << QByteArray("8.0.0.x") << QStringList{"Version number does not convert to a valid integer."}
        << QStringList{"Version number does not convert to a valid integer."};
    QTest::newRow("8 characters that do not convert")
        << 200 << QByteArray("8.0.0.1x") << QStringList{"Version number does not convert to a valid integer."}
        << QStringList{"Version number does not convert to a valid integer."};
    QTest::newRow("empty page") << 200 << QByteArray() << QStringList{} << QStringList{};
    QTest::newRow("longer page") << 200 << QByteArray("<html><body>8.0.0.2</body></html>") << QStringList{}
                                 << QStringList{};
    QTest::newRow("six characters") << 200 << QByteArray("8.0.02") << QStringList{} << QStringList{};
    QTest::newRow("error page is not the version")
        << 404 << QByteArray("8.0.0.9") << QStringList{} << QStringList{};
    QTest::newRow("huge page") << 200 << QByteArray(1 << 20, '8') << QStringList{} << QStringList{};
}

void TestUpdateCheck::pageBodies()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, atStartup);
    QFETCH(QStringList, fromMenu);

    LocalHttpServer server;
    server.respond(pagePath, {status, body, {}});
    QSettings settings;
    settings.setValue("User Preferences/Update Server", server.address());
    Preferences preferences(settings);

    UpdateCheck startup(settings, QStringLiteral("8.0.0.1"));
    ScriptedDialogs startupDialogs;
    startup.checkAtStartup(preferences, startupDialogs);
    QCOMPARE(startupDialogs.messages(), atStartup);
    QVERIFY(!startup.checkFailed());

    UpdateCheck menu(settings, QStringLiteral("8.0.0.1"));
    ScriptedDialogs menuDialogs;
    menu.checkFromMenu(menuDialogs);
    QCOMPARE(menuDialogs.messages(), fromMenu);
    QCOMPARE(server.requestedPaths(), QStringList(2, QString::fromLatin1(pagePath)));
}

void TestUpdateCheck::redirectFollowed()
{
    LocalHttpServer server;
    server.respond(pagePath, {302, {}, "/moved/version.html"});
    server.respond("/moved/version.html", {200, "8.0.0.2", {}});
    QSettings settings;
    UpdateCheck check(settings, QStringLiteral("8.0.0.1"));
    check.setServer(server.address() + u'/');
    ScriptedDialogs dialogs;
    check.checkFromMenu(dialogs);
    QCOMPARE(dialogs.messages(), QStringList{nowAvailable("8.0.0.2")});
    QCOMPARE(check.latestVersionNumber(), 8002);
    QCOMPARE(server.requestedPaths(),
             (QStringList{QString::fromLatin1(pagePath), QStringLiteral("/moved/version.html")}));
}

void TestUpdateCheck::serverDown()
{
    QSettings settings;
    settings.setValue("User Preferences/Update Server", LocalHttpServer::closedAddress());
    Preferences preferences(settings);
    UpdateCheck check(settings, QStringLiteral("8.0.0.1"));
    ScriptedDialogs dialogs;
    check.checkAtStartup(preferences, dialogs);
    QCOMPARE(dialogs.messages(), QStringList{noConnection});
    QVERIFY(check.checkFailed());

    ScriptedDialogs menuDialogs;
    check.checkFromMenu(menuDialogs);
    QCOMPARE(menuDialogs.messages(), QStringList{noConnection});
    QCOMPARE(check.latestVersionNumber(), 0);
}

// A server whose certificate nobody vouches for could send any version; the check must not
// believe it. openssl's test server answers every request with a page of its own, which an
// unverified check would take as an (ignored) version page without a word.
void TestUpdateCheck::unverifiedCertificateRefused()
{
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty())
        QSKIP("openssl is not installed");
    QTemporaryDir dir;
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    const QString certificate = dir.filePath(QStringLiteral("certificate.pem"));
    QProcess make;
    make.setProcessChannelMode(QProcess::MergedChannels);
    make.start(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", certificate,
                         "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    QVERIFY(make.waitForFinished(30000));
    QCOMPARE(make.exitCode(), 0);
    const QString address = LocalHttpServer::closedAddress();
    const QString port = address.section(u':', -1);
    QProcess server;
    server.start(openssl, {"s_server", "-accept", "127.0.0.1:" + port, "-cert", certificate, "-key", key,
                           "-www", "-quiet"});
    QVERIFY(server.waitForStarted());
    bool listening = false;
    for (int attempt = 0; attempt < 100 && !listening; ++attempt) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port.toUShort());
        listening = probe.waitForConnected(100);
        if (!listening)
            QTest::qWait(50);
    }
    QVERIFY(listening);

    QSettings settings;
    UpdateCheck check(settings, QStringLiteral("8.0.0.1"));
    check.setServer(QStringLiteral("https://127.0.0.1:") + port);
    ScriptedDialogs dialogs;
    check.checkFromMenu(dialogs);
    QCOMPARE(dialogs.messages(), QStringList{noConnection});
    QVERIFY(check.checkFailed());
    server.kill();
    server.waitForFinished();
}

void TestUpdateCheck::startupCheckSwitchedOff()
{
    LocalHttpServer server;
    server.respond(pagePath, {200, "8.0.0.2", {}});
    QSettings settings;
    settings.setValue("User Preferences/Update Server", server.address());
    settings.setValue("User Preferences/Check Updates", "1");
    Preferences preferences(settings);
    UpdateCheck check(settings, QStringLiteral("8.0.0.1"));
    ScriptedDialogs dialogs;
    check.checkAtStartup(preferences, dialogs);
    QVERIFY(dialogs.shown.isEmpty());
    QVERIFY(server.requestedPaths().isEmpty());

    // An empty value counts as switched on.
    settings.setValue("User Preferences/Check Updates", "");
    Preferences emptyValue(settings);
    check.checkAtStartup(emptyValue, dialogs);
    QCOMPARE(dialogs.messages(), QStringList{nowAvailable("8.0.0.2")});
}

void TestUpdateCheck::latestVersionKeptForTheRun()
{
    LocalHttpServer server;
    server.respond(pagePath, {200, "8.0.0.1", {}});
    QSettings settings;
    UpdateCheck check(settings, QStringLiteral("8.0.0.1"));
    check.setServer(server.address());
    ScriptedDialogs dialogs;
    check.checkFromMenu(dialogs);
    QCOMPARE(check.latestVersionText(), QStringLiteral("8.0.0.1"));

    // A broken page later in the run leaves the version already read.
    server.respond(pagePath, {200, "<html>busy</html>", {}});
    check.checkFromMenu(dialogs);
    QCOMPARE(dialogs.messages(), QStringList(2, QStringLiteral("Latest Version is 8.0.0.1")));
    QCOMPARE(check.latestVersionNumber(), 8001);

    // The connection comes back after a failed check: the check speaks again.
    check.setServer(LocalHttpServer::closedAddress());
    check.checkFromMenu(dialogs);
    QVERIFY(check.checkFailed());
    check.setServer(server.address());
    server.respond(pagePath, {200, "8.0.0.3", {}});
    check.checkFromMenu(dialogs);
    QVERIFY(!check.checkFailed());
    QCOMPARE(dialogs.messages().last(), nowAvailable("8.0.0.3"));
}

void TestUpdateCheck::ownVersionThatDoesNotConvert_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("message");
    QTest::newRow("7 characters") << "8.0.0.x"
                                  << "Error - Version number does not convert to a valid integer.";
    QTest::newRow("8 characters") << "8.0.0.1x"
                                  << "Error- Version number does not convert to a valid integer.";
}

void TestUpdateCheck::ownVersionThatDoesNotConvert()
{
    QFETCH(QString, own);
    QFETCH(QString, message);
    LocalHttpServer server;
    server.respond(pagePath, {200, "0.0.0.1", {}});
    QSettings settings;
    UpdateCheck check(settings, own);
    check.setServer(server.address());
    ScriptedDialogs dialogs;
    check.checkFromMenu(dialogs);
    // The own version counts as 0, so any published version is newer.
    QCOMPARE(dialogs.messages(), (QStringList{message, nowAvailable("0.0.0.1")}));
    QCOMPARE(check.ownVersionNumber(), 0);
}

void TestUpdateCheck::addressesAreSettings()
{
    QSettings settings;
    {
        UpdateCheck check(settings);
        QCOMPARE(check.ownVersionNumber(), 0);
        QVERIFY(check.server().startsWith(QLatin1String("https://")));
        QVERIFY(check.updatesPage().startsWith(QLatin1String("https://")));
        QVERIFY(check.homePage().startsWith(QLatin1String("https://")));
        QCOMPARE(check.versionPageUrl(), check.server() + QString::fromLatin1(pagePath));
    }
    settings.setValue("User Preferences/Update Server", "https://mirror.example/");
    settings.setValue("User Preferences/Updates Page", "https://mirror.example/get");
    settings.setValue("User Preferences/Home Page", "https://mirror.example/home");
    UpdateCheck check(settings);
    QCOMPARE(check.versionPageUrl(),
             QStringLiteral("https://mirror.example") + QString::fromLatin1(pagePath));
    QCOMPARE(check.updatesPage(), QStringLiteral("https://mirror.example/get"));
    QCOMPARE(check.homePage(), QStringLiteral("https://mirror.example/home"));
    QCOMPARE(UpdateCheck::ownVersionText(), QStringLiteral(TALLYFEN_VERSION));
    QCOMPARE(UpdateCheck::versionNumber(UpdateCheck::ownVersionText()), 8001);
}

void TestUpdateCheck::backgroundCheckKeepsTheEventLoopRunning_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("menu, same version")
        << true << QByteArray("8.0.0.1") << QStringList{"Latest Version is 8.0.0.1"};
    QTest::newRow("menu, newer version")
        << true << QByteArray("8.0.0.2") << QStringList{nowAvailable("8.0.0.2")};
    QTest::newRow("start-up, same version") << false << QByteArray("8.0.0.1") << QStringList{};
    QTest::newRow("start-up, newer version")
        << false << QByteArray("8.0.0.2") << QStringList{nowAvailable("8.0.0.2")};
    QTest::newRow("start-up, not a version")
        << false << QByteArray("8.0.0.x")
        << QStringList{"Version number does not convert to a valid integer."};
}

// The server takes the request and then waits: the window's events go on being handled, and the
// messages come once the page is in.
void TestUpdateCheck::backgroundCheckKeepsTheEventLoopRunning()
{
    QFETCH(bool, fromMenu);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, messages);
    LocalHttpServer server;
    server.respond(pagePath, {200, body, {}});
    server.hold();
    QSettings settings;
    settings.setValue("User Preferences/Update Server", server.address());
    Preferences preferences(settings);
    UpdateCheck check(settings, QStringLiteral("8.0.0.1"));
    ScriptedDialogs dialogs;
    QObject window;
    if (fromMenu)
        check.startFromMenu(dialogs, &window);
    else
        check.startAtStartup(preferences, dialogs, &window);
    QCOMPARE(check.running(), 1);

    bool timerRan = false;
    QTimer::singleShot(0, [&timerRan] { timerRan = true; });
    QTRY_VERIFY(timerRan);
    QTRY_COMPARE(server.requestedPaths(), QStringList{QString::fromLatin1(pagePath)});
    QVERIFY(dialogs.shown.isEmpty());
    QCOMPARE(check.running(), 1);

    server.release();
    QTRY_COMPARE(check.running(), 0);
    QCOMPARE(dialogs.messages(), messages);
    QVERIFY(!check.checkFailed());
}

void TestUpdateCheck::backgroundCheckWithoutServer()
{
    QSettings settings;
    UpdateCheck check(settings, QStringLiteral("8.0.0.1"));
    check.setServer(LocalHttpServer::closedAddress());
    ScriptedDialogs dialogs;
    QObject window;
    check.startFromMenu(dialogs, &window);
    QTRY_COMPARE(check.running(), 0);
    QCOMPARE(dialogs.messages(), QStringList{noConnection});
    QVERIFY(check.checkFailed());
}

// A window closed while its check still waits for the server hears nothing from that check.
void TestUpdateCheck::backgroundCheckDroppedWithItsWindow()
{
    LocalHttpServer server;
    server.respond(pagePath, {200, "8.0.0.2", {}});
    server.hold();
    QSettings settings;
    UpdateCheck check(settings, QStringLiteral("8.0.0.1"));
    check.setServer(server.address());
    ScriptedDialogs dialogs;
    auto closed = std::make_unique<QObject>();
    check.startFromMenu(dialogs, closed.get());
    QTRY_COMPARE(server.requestedPaths().size(), 1);
    closed.reset();

    QObject window;
    check.startFromMenu(dialogs, &window);
    server.release();
    QTRY_COMPARE(server.requestedPaths().size(), 2);
    QTRY_COMPARE(dialogs.messages(), QStringList{nowAvailable("8.0.0.2")});
}

TALLYFEN_TEST_MAIN(TestUpdateCheck)
