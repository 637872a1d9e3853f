#pragma once

#include "errorreport/SmtpMessage.h"

#include <QAbstractSocket>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>

class QSslSocket;

namespace Smtp
{

// A small SMTP client on the event loop: it keeps a queue of messages and, asked to send,
// connects to its server, greets it (EHLO, HELO when EHLO is refused), switches to TLS when the
// server offers STARTTLS, and delivers the queued messages one after the other. When the switch
// to TLS fails (refused, or a certificate that does not verify) the messages, which hold nothing
// secret, go in plain text on a new connection to the same server.
//
// A server's reply is held to the mail standard's limits with room to spare: a line longer than
// kMaxReplyLine or a reply larger than kMaxReplyBytes fails the exchange as a refusal does.
//
// Socket error codes (lastErrorCode): 100 the socket could not be opened, 102 connection lost or
// refused, 103 host name not resolved, 105 address in use, 106 invalid state, 108 out of
// resources, 0 anything else. A failed switch to TLS is no error: the exchange goes on in plain
// text (see above).
class Client : public QObject
{
    Q_OBJECT
public:
    // The standard allows 512 bytes for a reply line and sets no limit on the number of lines.
    static constexpr qsizetype kMaxReplyLine = 2048;
    static constexpr qsizetype kMaxReplyBytes = 64 * 1024;

    explicit Client(QObject *parent = nullptr);
    ~Client() override;

    void setAddress(const QString &host) { m_host = host; }
    QString address() const { return m_host; }
    // Port 0 stands for 25.
    void setPort(uint16_t port) { m_port = port; }
    uint16_t port() const { return m_port; }

    // A message stays at the head of the queue until it has gone or the server has refused it.
    void append(const Message &message) { m_queue.append(message); }
    const QList<Message> &queue() const { return m_queue; }

    // Connects to the address and port and delivers the queue. A connection still open is
    // dropped first, so asking again (on another port, say) starts afresh.
    void send();
    // Drops the connection without a word; no event follows.
    void abort();

    int lastErrorCode() const { return m_lastError; }
    // True when the switch to TLS failed in the current (or last) send and the exchange went on
    // in plain text.
    bool fellBackToPlainText() const { return m_plainOnly; }
    static int errorCode(QAbstractSocket::SocketError error);

signals:
    // The server's greeting has arrived.
    void connectionEstablished(const QString &greeting);
    // Any reply of the server: the exchange is alive.
    void serverReplied();
    // Bytes of the current message handed to the network and bytes still to go.
    void sendProgress(qint64 sent, qint64 left);
    // The server refused a step of sending `message`, which has been taken off the queue; the
    // connection is closed.
    void serverError(int code, const QString &text, const Smtp::Message &message);
    // The queue is empty and everything went.
    void mailSent();
    // A socket error (lastErrorCode); the connection is closed and the queue kept.
    void error();

private:
    enum class State {
        Idle,
        Greeting,
        Ehlo,
        Helo,
        StartTls,
        TlsHandshake,
        MailFrom,
        RcptTo,
        Data,
        Body,
        Quit,
    };

    void dropSocket();
    void connectSocket();
    void fallBackToPlainText();
    void onReadyRead(QSslSocket *socket);
    void onSocketError(QSslSocket *socket, QAbstractSocket::SocketError error);
    void onEncrypted(QSslSocket *socket);
    void onBytesWritten(QSslSocket *socket, qint64 bytes);
    void handleReply(int code, const QStringList &lines);
    void refuse(int code, const QString &text);
    void command(const QByteArray &line, State next);
    void greet(bool extended);
    void startMessage();

    QString m_host;
    uint16_t m_port = 0;
    QList<Message> m_queue;
    int m_lastError = 0;

    QPointer<QSslSocket> m_socket;
    State m_state = State::Idle;
    QByteArray m_buffer;
    QStringList m_replyLines;
    qsizetype m_replyBytes = 0;
    bool m_encrypted = false;
    bool m_plainOnly = false; // TLS failed: this send goes on without it
    qint64 m_payloadSize = 0;
    qint64 m_payloadWritten = 0;
};

} // namespace Smtp
