#pragma once

// A small HTTP server on 127.0.0.1 for the update tests: each path answers with a body, or
// breaks off, or never answers, as a test asks.
#include "EventWait.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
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
        // Hostile headers that never end: the status line, then
        EndlessLine,  // one header line that never ends, as fast as the client takes it
        EndlessLines, // short header lines without end, as fast as the client takes them
        DripLines,    // short header lines without end, one every 10 ms
        Redirect,     // a redirection (the status given) to the address in the body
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
        m_cutOffTimer.setSingleShot(true);
        connect(&m_cutOffTimer, &QTimer::timeout, this, [this] {
            m_cutOff = true;
            for (const QPointer<QTcpSocket> &s : m_sockets)
                if (s)
                    s->abort();
        });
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
    // Connections the client still holds open.
    int openConnections() const
    {
        int open = 0;
        for (const QPointer<QTcpSocket> &s : m_sockets)
            open += s && s->state() == QAbstractSocket::ConnectedState;
        return open;
    }
    // Whether the client lets go of every connection: the server sees each closed, by the
    // events that tell it so. The bound is far above any machine's slowness; only a client that
    // holds a connection open meets it.
    bool letGo(int boundMs = 30000)
    {
        return waitUntil([this] { return openConnections() == 0; }, boundMs);
    }
    // Bounds a test whose client would otherwise read from a hostile mode for ever: once `ms`
    // have passed the server drops every connection, and cutOff() tells that it had to. Far
    // above any machine's slowness: a client that stops by itself never meets it.
    void cutOffAfter(int ms = 60000)
    {
        m_cutOff = false;
        m_cutOffTimer.start(ms);
    }
    bool cutOff() const { return m_cutOff; }
    // Header bytes sent by the hostile modes.
    qint64 headerBytesSent() const { return m_headerBytes; }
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
        if (route.mode == EndlessLine || route.mode == EndlessLines || route.mode == DripLines)
            return sendEndlessHeader(s, route.mode);
        if (route.mode == Redirect) {
            s->write("HTTP/1.1 " + QByteArray::number(route.status) + " Moved\r\nLocation: " +
                     route.body + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            s->disconnectFromHost();
            return;
        }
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

    void sendEndlessHeader(QTcpSocket *s, Mode mode)
    {
        s->write("HTTP/1.1 200 OK\r\nX-Endless: ");
        if (mode == EndlessLines)
            s->write("1\r\n");
        const QByteArray piece = mode == EndlessLine    ? QByteArray(16 * 1024, 'a')
                                 : mode == EndlessLines ? QByteArray("X-More: 1\r\n").repeated(1024)
                                                        : QByteArray("X-More: 1\r\n");
        auto *more = new QTimer(s);
        // Fast modes keep the socket's buffer topped up; the drip adds a line now and then.
        more->setInterval(mode == DripLines ? 10 : 0);
        connect(more, &QTimer::timeout, s, [this, s, piece, mode] {
            if (s->state() != QAbstractSocket::ConnectedState)
                return;
            if (mode == DripLines) {
                m_headerBytes += s->write(piece);
                return;
            }
            while (s->bytesToWrite() < 256 * 1024)
                m_headerBytes += s->write(piece);
        });
        more->start();
    }

    QTcpServer m_server;
    QHash<QByteArray, Route> m_routes;
    QHash<QByteArray, int> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QPointer<QTcpSocket>> m_sockets;
    QList<std::pair<QPointer<QTcpSocket>, QByteArray>> m_stalled;
    qint64 m_headerBytes = 0;
    QTimer m_cutOffTimer;
    bool m_cutOff = false;
};
