#pragma once

// A mail server on loopback for the tests: it speaks enough SMTP to take a mail, can be told to
// refuse a command, to stay silent or to offer STARTTLS, and records every exchange.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

class SmtpTestServer
{
public:
    struct Session {
        QStringList commands; // every command line, without its line end
        QByteArray data;      // what came between DATA and the closing "." line, as sent
        bool delivered = false;
    };

    // How the server behaves.
    bool silent = false;        // accepts the connection and never says a word
    int greetDelayMs = 0;       // waits this long before greeting
    bool offerStartTls = false; // lists STARTTLS after EHLO
    bool refuseEhlo = false;    // answers EHLO with 502, so the client must fall back to HELO
    QByteArray refuse;          // the command it refuses ("MAIL", "RCPT", "DATA", "." the mail)
    int refuseCode = 554;

    QList<Session> sessions;

    SmtpTestServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] { accept(); });
    }

    uint16_t port() const { return m_server.serverPort(); }
    int deliveries() const
    {
        int n = 0;
        for (const Session &s : sessions)
            n += s.delivered ? 1 : 0;
        return n;
    }

    // A port on loopback that nothing listens on.
    static uint16_t closedPort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const uint16_t port = probe.serverPort();
        probe.close();
        return port;
    }

    // The body of a mail as its reader sees it: dot-stuffing undone, headers dropped.
    static QByteArray bodyOf(const QByteArray &data)
    {
        QByteArray unstuffed;
        for (const QByteArray &line : data.split('\n'))
            unstuffed += (line.startsWith('.') ? line.mid(1) : line) + '\n';
        unstuffed.chop(1);
        return unstuffed.mid(unstuffed.indexOf("\r\n\r\n") + 4);
    }

private:
    struct Connection {
        QTcpSocket *socket = nullptr;
        qsizetype session = 0;
        bool inData = false;
        QByteArray buffer;
    };

    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            sessions.append(Session());
            auto connection = std::make_shared<Connection>();
            connection->socket = socket;
            connection->session = sessions.size() - 1;
            m_connections.append(connection);
            QObject::connect(socket, &QTcpSocket::readyRead,
                             [this, connection] { read(*connection); });
            if (silent)
                continue;
            QTimer::singleShot(greetDelayMs, socket,
                               [socket] { socket->write("220 loopback ESMTP test server\r\n"); });
        }
    }

    static void reply(Connection &c, const QByteArray &line) { c.socket->write(line + "\r\n"); }

    void read(Connection &c)
    {
        c.buffer += c.socket->readAll();
        Session &session = sessions[c.session];
        if (silent)
            return;
        for (;;) {
            if (c.inData) {
                const qsizetype end = c.buffer.indexOf("\r\n.\r\n");
                if (end < 0)
                    return;
                session.data = c.buffer.left(end + 2);
                c.buffer.remove(0, end + 5);
                c.inData = false;
                session.commands.append(QStringLiteral("."));
                if (refuse == ".") {
                    reply(c, QByteArray::number(refuseCode) + " mail refused");
                } else {
                    session.delivered = true;
                    reply(c, "250 queued");
                }
                continue;
            }
            const qsizetype end = c.buffer.indexOf("\r\n");
            if (end < 0)
                return;
            const QByteArray line = c.buffer.left(end);
            c.buffer.remove(0, end + 2);
            session.commands.append(QString::fromUtf8(line));
            const QByteArray verb = line.split(' ').first().split(':').first().toUpper();
            if (!refuse.isEmpty() && verb == refuse) {
                reply(c, QByteArray::number(refuseCode) + " refused");
            } else if (verb == "EHLO") {
                if (refuseEhlo)
                    reply(c, "502 command not implemented");
                else if (offerStartTls)
                    reply(c, "250-loopback\r\n250-8BITMIME\r\n250-STARTTLS\r\n250 HELP");
                else
                    reply(c, "250-loopback\r\n250-8BITMIME\r\n250 HELP");
            } else if (verb == "HELO" || verb == "MAIL" || verb == "RCPT") {
                reply(c, "250 OK");
            } else if (verb == "STARTTLS") {
                reply(c, "454 TLS not available now");
            } else if (verb == "DATA") {
                c.inData = true;
                reply(c, "354 go ahead");
            } else if (verb == "QUIT") {
                reply(c, "221 bye");
                c.socket->disconnectFromHost();
                return;
            } else {
                reply(c, "500 unknown command");
            }
        }
    }

    QTcpServer m_server;
    QList<std::shared_ptr<Connection>> m_connections;
};
