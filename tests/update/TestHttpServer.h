#pragma once

// A small HTTP server on 127.0.0.1 for the update tests: each path answers with a body, or
// breaks off, or never answers, as a test asks.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

class TestHttpServer : public QObject
{
public:
    enum Mode {
        Normal,     // the whole body
        CloseEarly, // headers for the whole body, a tenth of it, then the connection closes
        Silent,     // reads the request and never answers
        Stall,      // headers and half of the body, then nothing until release()
        Drip,       // headers, then the body one byte every 20 ms
    };
    struct Route {
        QByteArray body;
        int status = 200;
        Mode mode = Normal;
    };

    TestHttpServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, &TestHttpServer::accept);
        m_server.listen(QHostAddress::LocalHost, 0);
    }
    ~TestHttpServer() override
    {
        for (const QPointer<QTcpSocket> &s : m_sockets)
            if (s)
                s->abort();
    }

    void set(const QByteArray &path, const QByteArray &body, int status = 200, Mode mode = Normal)
    {
        m_routes.insert(path, Route{body, status, mode});
    }
    QString url(const QByteArray &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()) +
               QString::fromLatin1(path);
    }
    int requests(const QByteArray &path) const { return m_requests.value(path); }
    // Sends the rest of every stalled body and closes those connections.
    void release()
    {
        for (auto &[socket, rest] : m_stalled)
            if (socket) {
                socket->write(rest);
                socket->disconnectFromHost();
            }
        m_stalled.clear();
    }

private:
    void accept()
    {
        while (QTcpSocket *s = m_server.nextPendingConnection()) {
            m_sockets.append(s);
            s->setParent(this);
            connect(s, &QTcpSocket::readyRead, this, [this, s] { serve(s); });
        }
    }
    void serve(QTcpSocket *s)
    {
        QByteArray &buffer = m_buffers[s];
        buffer += s->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        const QByteArray path = buffer.split(' ').value(1);
        buffer.clear();
        m_requests[path] += 1;
        const Route route = m_routes.value(path, Route{"not here", 404, Normal});
        if (route.mode == Silent)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + " X\r\n" +
                          "Content-Type: application/octet-stream\r\nContent-Length: " +
                          QByteArray::number(route.body.size()) + "\r\nConnection: close\r\n\r\n";
        if (route.mode == Normal) {
            s->write(head + route.body);
            s->disconnectFromHost();
        } else if (route.mode == CloseEarly) {
            s->write(head + route.body.left(route.body.size() / 10));
            s->flush();
            s->disconnectFromHost();
        } else if (route.mode == Drip) {
            s->write(head);
            auto *drip = new QTimer(s);
            drip->setInterval(20);
            connect(drip, &QTimer::timeout, s, [s, drip, body = route.body, at = 0]() mutable {
                if (at < body.size())
                    s->write(body.mid(at++, 1));
                else
                    drip->stop();
            });
            drip->start();
        } else {
            const int half = route.body.size() / 2;
            s->write(head + route.body.left(half));
            m_stalled.append({QPointer<QTcpSocket>(s), route.body.mid(half)});
        }
    }

    QTcpServer m_server;
    QHash<QByteArray, Route> m_routes;
    QHash<QByteArray, int> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QPointer<QTcpSocket>> m_sockets;
    QList<std::pair<QPointer<QTcpSocket>, QByteArray>> m_stalled;
};
