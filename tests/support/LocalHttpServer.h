#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QStringList>

#include <atomic>
#include <thread>

namespace tallyfen {

// A plain HTTP server on 127.0.0.1 for tests of code that blocks while it fetches: it answers
// on a thread of its own, one request per connection, with the response set for the path.
class LocalHttpServer
{
public:
    struct Response
    {
        int status = 200;
        QByteArray body;
        QByteArray location; // sent with 3xx answers
    };

    LocalHttpServer();
    ~LocalHttpServer();

    // The address to hand to a client, without a trailing slash.
    QString address() const;
    void respond(const QByteArray &path, const Response &response);
    QStringList requestedPaths() const;
    // While held, a request is read and recorded but answered only at release (or after ten
    // seconds, so that a client that waits for the answer on the test's own thread fails
    // instead of hanging).
    void hold() { held = true; }
    void release() { held = false; }

    // An address on which nothing listens: the port was free a moment ago and is closed again.
    static QString closedAddress();

private:
    void serve();

    std::atomic<bool> stopping{false};
    std::atomic<bool> held{false};
    std::atomic<quint16> port{0};
    mutable QMutex mutex;
    QHash<QByteArray, Response> responses;
    QStringList paths;
    std::thread thread;
};

} // namespace tallyfen
