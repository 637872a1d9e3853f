#pragma once

// An HTTP server on 127.0.0.1 that sends large bodies as fast as the loopback takes them, from a
// thread of its own, so that the program's side of the transfer is what falls behind (as with
// a fast server on a real network). It answers every request with one body: either the given
// bytes with their length, or endless bytes with no length at all until the client hangs up.
#include <QByteArray>
#include <QString>

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

class BulkHttpServer
{
public:
    // `body` empty: endless bytes without a length.
    explicit BulkHttpServer(QByteArray body = QByteArray()) : m_body(std::move(body))
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), size);
        ::listen(m_listener, 4);
        ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &size);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { run(); });
    }
    ~BulkHttpServer()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_listener);
    }

    QString url(const char *path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(QLatin1String(path));
    }
    // Bytes of bodies sent so far.
    qint64 sent() const { return m_sent; }

private:
    bool waitFor(int fd, short events)
    {
        pollfd p{fd, events, 0};
        while (!m_stop) {
            const int n = ::poll(&p, 1, 50);
            if (n > 0)
                return true;
            if (n < 0)
                return false;
        }
        return false;
    }
    void run()
    {
        while (!m_stop) {
            if (!waitFor(m_listener, POLLIN))
                return;
            const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            serve(client);
            ::close(client);
        }
    }
    void serve(int client)
    {
        QByteArray request;
        char buffer[4096];
        while (!request.contains("\r\n\r\n")) {
            if (!waitFor(client, POLLIN))
                return;
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            request.append(buffer, n);
        }
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n";
        if (!m_body.isEmpty())
            head += "Content-Length: " + QByteArray::number(m_body.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        if (!sendAll(client, head.constData(), head.size(), false))
            return;
        if (!m_body.isEmpty()) {
            sendAll(client, m_body.constData(), m_body.size(), true);
            return;
        }
        const QByteArray piece(256 * 1024, 'z');
        while (sendAll(client, piece.constData(), piece.size(), true)) {
        }
    }
    bool sendAll(int client, const char *data, qint64 size, bool counted)
    {
        while (size > 0) {
            if (!waitFor(client, POLLOUT))
                return false;
            const ssize_t n = ::send(client, data, size_t(std::min<qint64>(size, 1 << 20)),
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (n <= 0)
                return false;
            data += n;
            size -= n;
            if (counted)
                m_sent += n;
        }
        return true;
    }

    const QByteArray m_body;
    int m_listener = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_sent{0};
    std::thread m_thread;
};
