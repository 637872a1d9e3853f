/*
 * Drives one SMTP exchange per send as a state machine over a QSslSocket. connectSocket opens the
 * socket and wires its signals, onReadyRead splits incoming bytes into reply lines and gathers
 * multi-line replies, and handleReply advances m_state and writes the next command for each
 * complete reply. Every socket slot first checks that its socket is still m_socket, so events from
 * a dropped socket are ignored. dropSocket and refuse reset the buffer, the reply lines and the
 * state to Idle; fallBackToPlainText reconnects with m_plainOnly set so that STARTTLS is skipped.
 * Signals report progress, refusals, success and socket errors to the owner.
 */
#include "errorreport/SmtpClient.h"

#include <QDateTime>
#include <QHostAddress>
#include <QSslSocket>

namespace Smtp
{

Client::Client(QObject *parent) : QObject(parent) {}

Client::~Client()
{
    dropSocket();
}

// Groups Qt's socket errors into the client's codes; several Qt errors share 102 or 106, and
// anything unlisted gives 0.
int Client::errorCode(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::SocketAccessError:
        return 100;
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::RemoteHostClosedError:
    case QAbstractSocket::NetworkError:
        return 102;
    case QAbstractSocket::HostNotFoundError:
        return 103;
    case QAbstractSocket::AddressInUseError:
        return 105;
    case QAbstractSocket::UnsupportedSocketOperationError:
    case QAbstractSocket::OperationError:
        return 106;
    case QAbstractSocket::SocketResourceError:
        return 108;
    default:
        return 0;
    }
}

void Client::dropSocket()
{
    m_state = State::Idle;
    m_buffer.clear();
    m_replyLines.clear();
    m_replyBytes = 0;
    // The fields are reset even when no socket exists, so a dropped client always starts the next
    // send clean.
    if (!m_socket)
        return;
    QSslSocket *old = m_socket;
    m_socket = nullptr;
    // Cutting the connections first means nothing the socket emits while it is aborted reaches
    // this client; deleteLater is used because this can run from inside one of that socket's own
    // signal handlers.
    old->disconnect(this);
    old->abort();
    old->deleteLater();
}

void Client::abort()
{
    dropSocket();
}

void Client::send()
{
    dropSocket();
    // Each send may try TLS again even if the last one fell back; an empty queue leaves the client
    // idle and emits nothing.
    m_plainOnly = false;
    if (m_queue.isEmpty())
        return;
    connectSocket();
}

void Client::connectSocket()
{
    auto *socket = new QSslSocket(this);
    // What the server sends is read in bounded pieces, never all at once.
    socket->setReadBufferSize(kMaxReplyBytes);
    m_socket = socket;
    m_encrypted = false;
    m_state = State::Greeting;
    // The lambdas capture the socket so that each slot can tell a stale socket from the current
    // one.
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    connect(socket, &QAbstractSocket::errorOccurred, this,
            [this, socket](QAbstractSocket::SocketError e) { onSocketError(socket, e); });
    connect(socket, &QSslSocket::encrypted, this, [this, socket] { onEncrypted(socket); });
    connect(socket, &QIODevice::bytesWritten, this,
            [this, socket](qint64 bytes) { onBytesWritten(socket, bytes); });
    socket->connectToHost(m_host, m_port == 0 ? 25 : m_port);
}

void Client::onSocketError(QSslSocket *socket, QAbstractSocket::SocketError error)
{
    // Once the last message has gone the server may hang up as it likes.
    if (socket != m_socket || m_state == State::Quit || m_state == State::Idle)
        return;
    // A failed handshake (a certificate that does not verify, say) is the TLS step failing.
    if (m_state == State::TlsHandshake)
        return fallBackToPlainText();
    // Any other error while a message is under way closes the connection but keeps the queue, so
    // send() can deliver it again.
    m_lastError = errorCode(error);
    dropSocket();
    emit this->error();
}

void Client::onReadyRead(QSslSocket *socket)
{
    if (socket != m_socket)
        return;
    m_buffer += socket->readAll();
    for (;;) {
        const qsizetype end = m_buffer.indexOf('\n');
        // Example: with 3000 bytes buffered and no line feed yet, 3000 > 2048 fails at once rather
        // than waiting for more data.
        if ((end < 0 ? m_buffer.size() : end) > kMaxReplyLine)
            return refuse(0, QStringLiteral("The server's reply line is too long."));
        if (end < 0)
            return;
        // Counts every line of the current reply, line feed included; the count resets only when
        // the reply's final line arrives.
        m_replyBytes += end + 1;
        if (m_replyBytes > kMaxReplyBytes)
            return refuse(0, QStringLiteral("The server's reply is too long."));
        QByteArray line = m_buffer.left(end);
        m_buffer.remove(0, end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        bool numeric = false;
        const int code = line.left(3).toInt(&numeric);
        if (line.size() < 3 || !numeric) {
            // Not a reply line: the server does not speak SMTP.
            refuse(0, QString::fromUtf8(line));
            return;
        }
        m_replyLines.append(QString::fromUtf8(line.mid(4)));
        // Example: "250-STARTTLS" has a hyphen after its code, so more lines follow; "250 OK" ends
        // the reply and hands all gathered lines to handleReply.
        if (line.size() > 3 && line.at(3) == '-')
            continue;
        // The lines are copied and the members cleared before handling, because handleReply may
        // start a new connection that reuses them.
        const QStringList lines = m_replyLines;
        m_replyLines.clear();
        m_replyBytes = 0;
        handleReply(code, lines);
        // A handler may have dropped this connection (an event's receiver asked to send anew).
        if (socket != m_socket)
            return;
    }
}

void Client::command(const QByteArray &line, State next)
{
    m_state = next;
    // The state moves before the write, so the reply to this command is handled as that command's
    // answer.
    m_socket->write(line + "\r\n");
}

void Client::greet(bool extended)
{
    // The local address, not the machine's name: reports are anonymous.
    const QHostAddress local = m_socket->localAddress();
    // SMTP address literals put an IPv6 address behind an "IPv6:" tag; an IPv4 one goes bare in
    // the brackets.
    QByteArray domain;
    if (local.protocol() == QAbstractSocket::IPv6Protocol)
        domain = "[IPv6:" + local.toString().toLatin1() + "]";
    else
        domain = "[" + local.toString().toLatin1() + "]";
    command((extended ? "EHLO " : "HELO ") + domain, extended ? State::Ehlo : State::Helo);
}

void Client::startMessage()
{
    // Works on the queue's head; the sender goes through headerValue so that no line break can end
    // the command early.
    const Message &message = m_queue.first();
    command("MAIL FROM:<" + headerValue(message.sender).toUtf8() + ">", State::MailFrom);
}

void Client::handleReply(int code, const QStringList &lines)
{
    // The receivers of an event may drop this connection (asking to send anew, say).
    QSslSocket *const socket = m_socket;
    emit serverReplied();
    if (m_socket != socket)
        return;
    const QString text = lines.join(QLatin1Char('\n'));
    // ok covers every 2xx reply; the greeting, STARTTLS and DATA steps demand exact codes instead.
    const bool ok = code >= 200 && code < 300;
    switch (m_state) {
    case State::Greeting:
        if (code != 220)
            return refuse(code, text);
        emit connectionEstablished(text);
        // Emitting may have replaced the socket, so EHLO goes only on the connection that greeted.
        if (m_socket == socket)
            greet(true);
        return;
    case State::Ehlo: {
        // A refused EHLO falls back to HELO on the same connection, and the HELO path never asks
        // for STARTTLS.
        if (!ok)
            return greet(false);
        bool offersTls = false;
        // Starts at 1 because the first line of an EHLO reply is the server's greeting text, not
        // an extension.
        for (qsizetype i = 1; i < lines.size(); ++i)
            offersTls = offersTls || lines.at(i).trimmed().compare(QLatin1String("STARTTLS"),
                                                                   Qt::CaseInsensitive) == 0;
        // STARTTLS is asked for at most once per connection, never after a failed switch, and only
        // when Qt has TLS support.
        if (offersTls && !m_encrypted && !m_plainOnly && QSslSocket::supportsSsl())
            return command("STARTTLS", State::StartTls);
        return startMessage();
    }
    case State::Helo:
        if (!ok)
            return refuse(code, text);
        return startMessage();
    case State::StartTls:
        // Whatever the server sent after its go-ahead came in the clear where the handshake
        // belongs: the switch has failed as surely as a refusal.
        if (code != 220 || !m_buffer.isEmpty())
            return fallBackToPlainText();
        // The handshake runs on the same socket; onEncrypted or onSocketError decides what
        // follows.
        m_state = State::TlsHandshake;
        m_socket->startClientEncryption();
        return;
    case State::TlsHandshake:
        // Nothing may be read in the clear once the handshake has begun.
        return fallBackToPlainText();
    case State::MailFrom:
        if (!ok)
            return refuse(code, text);
        return command("RCPT TO:<" + headerValue(m_queue.first().recipient).toUtf8() + ">",
                       State::RcptTo);
    case State::RcptTo:
        if (!ok)
            return refuse(code, text);
        return command("DATA", State::Data);
    case State::Data: {
        if (code != 354)
            return refuse(code, text);
        // The date is taken at DATA time, not when the message was queued.
        const QByteArray payload = dataPayload(m_queue.first(), QDateTime::currentDateTimeUtc());
        m_state = State::Body;
        // The payload size lets onBytesWritten report how many bytes are left.
        m_payloadSize = payload.size();
        m_payloadWritten = 0;
        m_socket->write(payload);
        return;
    }
    case State::Body:
        if (!ok)
            return refuse(code, text);
        // A delivered message leaves the queue only once the server has accepted the final dot.
        m_queue.removeFirst();
        if (!m_queue.isEmpty())
            return startMessage();
        // State Quit makes later replies and socket errors, the server hanging up included, be
        // ignored.
        command("QUIT", State::Quit);
        m_socket->disconnectFromHost();
        // mailSent is emitted before QUIT is answered; the disconnect is already under way.
        emit mailSent();
        return;
    case State::Quit:
    case State::Idle:
        return;
    }
}

void Client::onEncrypted(QSslSocket *socket)
{
    if (socket != m_socket || m_state != State::TlsHandshake)
        return;
    m_encrypted = true;
    // What the server offered in the clear counts for nothing now.
    greet(true);
}

void Client::onBytesWritten(QSslSocket *socket, qint64 bytes)
{
    if (socket != m_socket || m_state != State::Body || m_payloadWritten >= m_payloadSize)
        return;
    // Example: a 1000-byte payload written as 600 and then 400 reports (600, 400) and then (1000,
    // 0); later calls stop at the first check.
    m_payloadWritten = qMin(m_payloadSize, m_payloadWritten + bytes);
    emit sendProgress(m_payloadWritten, m_payloadSize - m_payloadWritten);
}

void Client::fallBackToPlainText()
{
    // Once per send: the new connection never asks for TLS again.
    dropSocket();
    // Set after dropSocket, which leaves this flag alone, so the new connection's EHLO reply skips
    // STARTTLS.
    m_plainOnly = true;
    connectSocket();
}

void Client::refuse(int code, const QString &text)
{
    // With nothing queued there is no message to report, so the connection just closes and no
    // signal follows.
    if (m_queue.isEmpty()) {
        dropSocket();
        return;
    }
    // The message is taken off the queue before the signal, so a receiver may append it again and
    // call send.
    const Message message = m_queue.takeFirst();
    if (m_socket) {
        m_socket->disconnect(this);
        // Unlike dropSocket, this sends QUIT and lets the socket close on its own before it is
        // deleted.
        m_socket->write("QUIT\r\n");
        m_socket->flush();
        m_socket->disconnectFromHost();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    m_state = State::Idle;
    m_buffer.clear();
    m_replyLines.clear();
    m_replyBytes = 0;
    // Emitted last, once the client is idle, because the receiver may start a fresh send from
    // inside the signal.
    emit serverError(code, text, message);
}

} // namespace Smtp
