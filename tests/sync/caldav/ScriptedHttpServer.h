/*
 * Gives a test a fake HTTP peer. The constructor listens on a free local port. For each
 * connection, bytes are gathered in a per-socket buffer until the head and a body of the declared
 * Content-Length have arrived. That request is then appended to requests and the script's reply is
 * written back. answer builds a reply whose Content-Length matches its body, and url names the
 * port to point the client at.
 */
#pragma once

#include <QByteArrayList>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

// An HTTP server on 127.0.0.1 that answers each whole request (head and body)
// with what the test's script returns for it, and keeps the requests. It
// answers while the client under test waits in its own event loop.
class ScriptedHttpServer
{
public:
    using Script = std::function<QByteArray(const QByteArray &request)>;

    explicit ScriptedHttpServer(Script script) : m_script(std::move(script))
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            // One buffer per connection, freed when its socket is destroyed.
            auto *pending = new QByteArray;
            QObject::connect(socket, &QObject::destroyed, [pending] { delete pending; });
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, pending] {
                *pending += socket->readAll();
                const qsizetype headEnd = pending->indexOf("\r\n\r\n");
                if (headEnd < 0)
                    return;
                const QByteArray head = pending->left(headEnd).toLower();
                const qsizetype lengthAt = head.indexOf("content-length:");
                // The head was lowered, so the header name matches in any case; 15 is the length
                // of content-length:, and a head without that header means a body of 0 bytes.
                const qsizetype length =
                    lengthAt < 0 ? 0
                                 : head.mid(lengthAt + 15, head.indexOf("\r\n", lengthAt) - lengthAt - 15)
                                       .trimmed()
                                       .toLongLong();
                if (pending->size() < headEnd + 4 + length)
                    return;
                const QByteArray request = pending->left(headEnd + 4 + length);
                // Only the consumed bytes are dropped, so any bytes after this request stay
                // buffered.
                pending->remove(0, request.size());
                requests.append(request);
                socket->write(m_script(request));
            });
        });
    }

    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort())); }
    static QByteArray answer(const QByteArray &statusLine, const QByteArray &body = {},
                             const QByteArray &headers = {})
    {
        return "HTTP/1.1 " + statusLine + "\r\n" + headers +
               "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }

    QByteArrayList requests;

private:
    Script m_script;
    QTcpServer m_server;
};
