/*
 * Implements LoopbackHttpServer. Each new connection is parented to the server, and its readyRead
 * goes to readRequest. readRequest waits until the header is complete, records the target and
 * emits requestReceived, then passes the path, query removed, to answer. answer takes the response
 * from the table, or a 404 when the path is not set, and acts on its Behaviour; for Endless,
 * sendEndlessly keeps writing the body.
 */
#include "loopback-http-server.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace {

QByteArray reasonPhrase(int status)
{
    // Only 200, 301 and 404 get their proper phrase; any other status goes out with the word
    // Status.
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(QObject *parent)
    : QObject(parent)
{
    connect(&server, &QTcpServer::newConnection, this, [this] {
        // Loops because one newConnection signal can cover several pending connections.
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            // Sockets go with the server; stalled ones stay open until then.
            socket->setParent(this);
            // readyRead can fire many times for one request, so readRequest checks the answered
            // property itself.
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        }
    });
}

bool LoopbackHttpServer::listen()
{
    // Without a port, QTcpServer picks any free port; url() reads it back with serverPort().
    return server.listen(QHostAddress::LocalHost);
}

QUrl LoopbackHttpServer::url(const QString &path) const
{
    return QUrl(QString("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path));
}

QUrl LoopbackHttpServer::refusingUrl(const QString &path)
{
    // A port just given up is not handed out again at once.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    // probe is destroyed when the function returns, which frees the port the URL names.
    return QUrl(QString("http://127.0.0.1:%1%2").arg(probe.serverPort()).arg(path));
}

void LoopbackHttpServer::setResponse(const QString &path, const Response &response)
{
    responses.insert(path, response);
}

void LoopbackHttpServer::setRedirect(const QString &path, const QUrl &target)
{
    Response response;
    response.status = 301;
    response.headers.append({"Location", target.toEncoded()});
    responses.insert(path, response);
}

int LoopbackHttpServer::requestCount(const QString &path) const
{
    int count = 0;
    for (const QString &target : targets)
        count += target.section('?', 0, 0) == path;
    return count;
}

void LoopbackHttpServer::readRequest(QTcpSocket *socket)
{
    // The request is answered once its header is complete; a GET has no body.
    if (socket->property("answered").toBool() || !socket->peek(64 * 1024).contains("\r\n\r\n"))
        return;
    // Setting the flag first means bytes that arrive after the header never trigger a second
    // answer.
    socket->setProperty("answered", true);
    const QByteArray requestLine = socket->readLine().trimmed();
    // The rest of the header is read and dropped; only the request line is used.
    socket->readAll();
    // value(1) is the target; if the request line has no space, the target is an empty string.
    const QString target = QString::fromLatin1(requestLine.split(' ').value(1));
    targets << target;
    emit requestReceived(target);
    answer(socket, target.section('?', 0, 0));
}

void LoopbackHttpServer::answer(QTcpSocket *socket, const QString &path)
{
    Response response;
    // Paths never set answer 404 with a short HTML body.
    if (responses.contains(path)) {
        response = responses.value(path);
    } else {
        response.status = 404;
        response.body = "<html><body>Not found</body></html>";
    }
    // A stalled socket stays open, held by the server, until the server is destroyed.
    if (response.behaviour == Behaviour::Stall)
        return;
    if (response.behaviour == Behaviour::Close) {
        socket->close();
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status)
                      + "\r\nContent-Type: " + response.contentType + "\r\nConnection: close\r\n";
    for (const auto &header : response.headers)
        head += header.first + ": " + header.second + "\r\n";
    if (response.behaviour == Behaviour::Endless) {
        // Without a length the body ends only when the connection does.
        socket->write(head + "\r\n");
        sendEndlessly(socket, response.body);
        return;
    }
    // A set announcedLength overrides the real size. With a 10-byte body, 100 is announced and the
    // socket stays open, while 5 sends all 10 bytes and then disconnects.
    const qint64 length = response.announcedLength >= 0 ? response.announcedLength : response.body.size();
    socket->write(head + "Content-Length: " + QByteArray::number(length) + "\r\n\r\n" + response.body);
    if (length <= response.body.size())
        socket->disconnectFromHost();
}

void LoopbackHttpServer::sendEndlessly(QTcpSocket *socket, const QByteArray &body)
{
    // Topped up as it drains, so that the server itself holds little.
    const auto topUp = [socket, body] {
        // An empty body would never fill the buffer, so the loop stops at once. Otherwise it
        // writes until about 1 MiB is queued: a 4 KiB body goes out 256 times.
        while (!body.isEmpty() && socket->state() == QAbstractSocket::ConnectedState
               && socket->bytesToWrite() < 1024 * 1024)
            socket->write(body);
    };
    // The socket is the lambda's context, so the connection ends when the socket is deleted.
    connect(socket, &QTcpSocket::bytesWritten, socket, topUp);
    topUp();
}
