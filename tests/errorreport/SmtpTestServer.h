#pragma once

// A mail server on loopback for the tests: it speaks enough SMTP to take a mail, can be told to
// refuse a command, to stay silent, to offer STARTTLS (and then refuse it, or go through with a
// certificate of the tests' own, or break the handshake), or to send a reply that never ends;
// it records every exchange.

#include "TestSupport.h"

#include <QByteArray>
#include <QFile>
#include <QHostAddress>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QStringList>
#include <QTcpServer>
#include <QTimer>

#include <algorithm>
#include <memory>

class SmtpTestServer
{
public:
    struct Session {
        QStringList commands; // every command line, without its line end
        QByteArray data;      // what came between DATA and the closing "." line, as sent
        bool delivered = false;
        bool encrypted = false; // the mail came over TLS
    };

    enum class Tls {
        None,    // STARTTLS is not offered
        Refuse,  // offered, then refused with 454
        Certify, // offered and started, with the tests' own certificate for 127.0.0.1
        Break,   // offered and accepted, then plain text where the handshake belongs
    };
    enum class Endless {
        None,
        Line,          // a greeting line that never ends
        Continuations, // "220-" continuation lines that never end
    };

    // How the server behaves.
    bool silent = false;     // accepts the connection and never says a word
    int greetDelayMs = 0;    // waits this long before greeting
    Tls tls = Tls::None;     // what comes of STARTTLS
    bool refuseEhlo = false; // answers EHLO with 502, so the client must fall back to HELO
    QByteArray refuse;       // the command it refuses ("MAIL", "RCPT", "DATA", "." the mail)
    int refuseCode = 554;
    Endless endless = Endless::None;

    QList<Session> sessions;
    qint64 endlessSent = 0; // bytes of never-ending replies handed to the network
    int hangUps = 0;        // connections the client closed

    SmtpTestServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] { accept(); });
    }
    ~SmtpTestServer()
    {
        for (const auto &c : m_connections)
            c->socket->disconnect();
    }

    uint16_t port() const { return m_server.serverPort(); }
    int deliveries() const
    {
        int n = 0;
        for (const Session &s : sessions)
            n += s.delivered ? 1 : 0;
        return n;
    }

    // The certificate the server shows: self-signed, for 127.0.0.1.
    static QSslCertificate certificate()
    {
        return QSslCertificate::fromPath(testDataPath(QStringLiteral("smtp/loopback-cert.pem")))
            .value(0);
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

    // The body as its reader sees it once its transfer encoding is undone (quoted-printable
    // or none).
    static QByteArray decodedBodyOf(const QByteArray &data)
    {
        const QByteArray body = bodyOf(data);
        const QByteArray head = data.left(data.indexOf("\r\n\r\n") + 2).toLower();
        if (!head.contains("\r\ncontent-transfer-encoding: quoted-printable\r\n"))
            return body;
        QByteArray decoded;
        for (qsizetype i = 0; i < body.size(); ++i) {
            if (body.at(i) != '=') {
                decoded += body.at(i);
            } else if (body.mid(i + 1, 2) == "\r\n") {
                i += 2; // a soft line break
            } else {
                bool hex = false;
                decoded += char(body.mid(i + 1, 2).toInt(&hex, 16));
                if (!hex)
                    return "not quoted-printable at " + QByteArray::number(i);
                i += 2;
            }
        }
        return decoded;
    }

    // The longest line of the mail as sent, its CR LF not counted; -1 when a byte is beyond
    // 7-bit or a CR or LF stands alone.
    static qsizetype longestSevenBitLine(const QByteArray &data)
    {
        if (data.count('\r') != data.count("\r\n") || data.count('\n') != data.count("\r\n"))
            return -1;
        qsizetype longest = 0;
        for (const QByteArray &line : data.split('\n')) {
            for (const char c : line)
                if (static_cast<unsigned char>(c) >= 128)
                    return -1;
            longest = std::max(longest, line.size() - (line.endsWith('\r') ? 1 : 0));
        }
        return longest;
    }

private:
    // Hands out TLS-capable sockets that start in plain text.
    class Listener : public QTcpServer
    {
    protected:
        void incomingConnection(qintptr descriptor) override
        {
            auto *socket = new QSslSocket(this);
            if (socket->setSocketDescriptor(descriptor))
                addPendingConnection(socket);
            else
                delete socket;
        }
    };

    struct Connection {
        QSslSocket *socket = nullptr;
        qsizetype session = 0;
        bool inData = false;
        QByteArray buffer;
    };

    void accept()
    {
        while (auto *socket = static_cast<QSslSocket *>(m_server.nextPendingConnection())) {
            sessions.append(Session());
            auto connection = std::make_shared<Connection>();
            connection->socket = socket;
            connection->session = sessions.size() - 1;
            m_connections.append(connection);
            QObject::connect(socket, &QSslSocket::readyRead,
                             [this, connection] { read(*connection); });
            QObject::connect(socket, &QAbstractSocket::disconnected, [this] { ++hangUps; });
            if (silent)
                continue;
            if (endless != Endless::None) {
                startEndless(socket);
                continue;
            }
            QTimer::singleShot(greetDelayMs, socket,
                               [socket] { socket->write("220 loopback ESMTP test server\r\n"); });
        }
    }

    // Sends the never-ending reply as fast as the client takes it, and no faster.
    void startEndless(QSslSocket *socket)
    {
        const QByteArray piece = endless == Endless::Line
                                     ? QByteArray(16 * 1024, 'x')
                                     : QByteArray("220-still greeting you\r\n").repeated(512);
        auto more = [this, socket, piece] {
            while (socket->state() == QAbstractSocket::ConnectedState &&
                   socket->bytesToWrite() < 64 * 1024) {
                socket->write(piece);
                endlessSent += piece.size();
            }
        };
        QObject::connect(socket, &QIODevice::bytesWritten, socket, more);
        if (endless == Endless::Line)
            socket->write("220 ");
        more();
    }

    static void reply(Connection &c, const QByteArray &line) { c.socket->write(line + "\r\n"); }

    void startTls(Connection &c)
    {
        if (tls == Tls::Refuse)
            return reply(c, "454 TLS not available now");
        reply(c, "220 ready to start TLS");
        if (tls == Tls::Break) {
            c.socket->write("this is no handshake\r\n");
            c.socket->disconnectFromHost();
            return;
        }
        QFile key(testDataPath(QStringLiteral("smtp/loopback-key.pem")));
        key.open(QIODevice::ReadOnly);
        c.socket->setLocalCertificate(certificate());
        c.socket->setPrivateKey(QSslKey(key.readAll(), QSsl::Rsa));
        c.socket->startServerEncryption();
    }

    void read(Connection &c)
    {
        c.buffer += c.socket->readAll();
        Session &session = sessions[c.session];
        if (silent || endless != Endless::None)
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
                    session.encrypted = c.socket->isEncrypted();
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
            const bool offerTls = tls != Tls::None && !c.socket->isEncrypted();
            if (!refuse.isEmpty() && verb == refuse) {
                reply(c, QByteArray::number(refuseCode) + " refused");
            } else if (verb == "EHLO") {
                if (refuseEhlo)
                    reply(c, "502 command not implemented");
                else if (offerTls)
                    reply(c, "250-loopback\r\n250-8BITMIME\r\n250-STARTTLS\r\n250 HELP");
                else
                    reply(c, "250-loopback\r\n250-8BITMIME\r\n250 HELP");
            } else if (verb == "HELO" || verb == "MAIL" || verb == "RCPT") {
                reply(c, "250 OK");
            } else if (verb == "STARTTLS" && offerTls) {
                c.buffer.clear();
                return startTls(c);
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

    Listener m_server;
    QList<std::shared_ptr<Connection>> m_connections;
};
