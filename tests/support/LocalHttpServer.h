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

    // An address on which nothing listens: the port was free a moment ago and is closed again.
    static QString closedAddress();

private:
    void serve();

    std::atomic<bool> stopping{false};
    std::atomic<quint16> port{0};
    mutable QMutex mutex;
    QHash<QByteArray, Response> responses;
    QStringList paths;
    std::thread thread;
};

} // namespace tallyfen
