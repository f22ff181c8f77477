#include "LocalHttpServer.h"

#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>

#include <chrono>
#include <future>

namespace tallyfen {

LocalHttpServer::LocalHttpServer()
{
    std::promise<void> listening;
    std::future<void> ready = listening.get_future();
    thread = std::thread([this, &listening] {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        port = server.serverPort();
        listening.set_value();
        while (!stopping) {
            if (!server.waitForNewConnection(50))
                continue;
            QTcpSocket *socket = server.nextPendingConnection();
            QByteArray request;
            while (!request.contains("\r\n\r\n") && socket->waitForReadyRead(2000))
                request += socket->readAll();
            const QByteArray path = request.split(' ').value(1);
            Response response{404, "Not found", {}};
            {
                QMutexLocker lock(&mutex);
                paths.append(QString::fromLatin1(path));
                response = responses.value(path, response);
            }
            for (int waited = 0; held && !stopping && waited < 10000; waited += 10)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            QByteArray answer = "HTTP/1.1 " + QByteArray::number(response.status) + " Answer\r\n";
            if (!response.location.isEmpty())
                answer += "Location: " + response.location + "\r\n";
            answer += "Content-Length: " + QByteArray::number(response.body.size()) +
                      "\r\nConnection: close\r\n\r\n" + response.body;
            socket->write(answer);
            socket->waitForBytesWritten(2000);
            socket->disconnectFromHost();
            if (socket->state() != QAbstractSocket::UnconnectedState)
                socket->waitForDisconnected(2000);
            delete socket;
        }
    });
    ready.wait();
}

LocalHttpServer::~LocalHttpServer()
{
    stopping = true;
    thread.join();
}

QString LocalHttpServer::address() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port.load());
}

void LocalHttpServer::respond(const QByteArray &path, const Response &response)
{
    QMutexLocker lock(&mutex);
    responses.insert(path, response);
}

QStringList LocalHttpServer::requestedPaths() const
{
    QMutexLocker lock(&mutex);
    return paths;
}

QString LocalHttpServer::closedAddress()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    const quint16 port = server.serverPort();
    server.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

} // namespace tallyfen
