/*
 * Runs Smtp::Client against a local SmtpTestServer and judges each exchange by the commands the
 * server logged and by the client's signals, counted with QSignalSpy. A test queues messages with
 * append, points the client at a port with sendTo, then waits in settled until mailSent,
 * serverError or error has fired. Covers delivering a whole queue over one connection, the HELO
 * fallback, a refusal at each step, a refused connection, sending again mid-exchange, STARTTLS
 * with its plain-text fallback and replies that never end.
 */
#include "EventWait.h"
#include "SmtpTestServer.h"

#include "errorreport/SmtpClient.h"

#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// The default body ends its lines with bare CRs, as reports do.
Smtp::Message mail(const QString &body = QStringLiteral("line one\rline two\r"))
{
    return Smtp::Message{QStringLiteral("from@example.org"), QStringLiteral("to@example.org"),
                         QStringLiteral("Test"), body};
}

struct ClientFixture {
    // Declared before the spies because members are built in order and each spy needs the client
    // already made.
    Smtp::Client client;
    QSignalSpy established{&client, &Smtp::Client::connectionEstablished};
    QSignalSpy progress{&client, &Smtp::Client::sendProgress};
    QSignalSpy serverError{&client, &Smtp::Client::serverError};
    QSignalSpy sent{&client, &Smtp::Client::mailSent};
    QSignalSpy error{&client, &Smtp::Client::error};

    void sendTo(uint16_t port)
    {
        client.setAddress(QStringLiteral("127.0.0.1"));
        client.setPort(port);
        client.send();
    }
    // Waits through waitUntil until any one of the three outcome signals has fired; false if none
    // came within ms milliseconds.
    bool settled(int ms = 30000)
    {
        return waitUntil([&] { return sent.size() + serverError.size() + error.size() > 0; }, ms);
    }
};
} // namespace

TEST(SmtpClient, DeliversTheQueueInOneExchange)
{
    SmtpTestServer server;
    ClientFixture f;
    f.client.append(mail());
    f.client.append(mail(QStringLiteral("second")));
    f.sendTo(server.port());
    ASSERT_TRUE(f.settled());
    EXPECT_EQ(f.sent.size(), 1);
    EXPECT_EQ(f.established.size(), 1);
    EXPECT_FALSE(f.progress.isEmpty());
    EXPECT_TRUE(f.client.queue().isEmpty());
    ASSERT_EQ(server.sessions.size(), 1);
    const QStringList &commands = server.sessions[0].commands;
    // After the greeting come four commands per message, MAIL, RCPT, DATA and the ending dot, with
    // no reconnect in between.
    ASSERT_GE(commands.size(), 9);
    EXPECT_TRUE(commands[0].startsWith(QLatin1String("EHLO [127.0.0.1]")));
    EXPECT_EQ(
        commands.mid(1, 8),
        QStringList({"MAIL FROM:<from@example.org>", "RCPT TO:<to@example.org>", "DATA", ".",
                     "MAIL FROM:<from@example.org>", "RCPT TO:<to@example.org>", "DATA", "."}));
    // The session's data holds the last message, whose one-line body arrives ended by CR LF.
    EXPECT_EQ(SmtpTestServer::bodyOf(server.sessions[0].data), "second\r\n");
    // The last progress report counts every byte of the mail.
    EXPECT_EQ(f.progress.last().at(1).toLongLong(), 0);
}

TEST(SmtpClient, FallsBackToHeloWhenEhloIsRefused)
{
    SmtpTestServer server;
    server.refuseEhlo = true;
    ClientFixture f;
    f.client.append(mail());
    f.sendTo(server.port());
    ASSERT_TRUE(f.settled());
    EXPECT_EQ(f.sent.size(), 1);
    EXPECT_TRUE(server.sessions[0].commands[1].startsWith(QLatin1String("HELO ")));
}

TEST(SmtpClient, ARefusedStepHandsTheMessageBack)
{
    // A fresh server per step refuses just that command with 550; each time the message comes back
    // as the serverError signal's third argument and is not left in the queue.
    for (const QByteArray step : {"MAIL", "RCPT", "DATA", "."}) {
        SmtpTestServer server;
        server.refuse = step;
        server.refuseCode = 550;
        ClientFixture f;
        f.client.append(mail(QStringLiteral("the body")));
        f.sendTo(server.port());
        ASSERT_TRUE(f.settled()) << step.constData();
        ASSERT_EQ(f.serverError.size(), 1) << step.constData();
        EXPECT_EQ(f.serverError[0][0].toInt(), 550);
        EXPECT_EQ(f.serverError[0][2].value<Smtp::Message>().body, "the body");
        EXPECT_TRUE(f.client.queue().isEmpty());
        EXPECT_EQ(f.sent.size(), 0);
        EXPECT_EQ(server.deliveries(), 0);
    }
}

TEST(SmtpClient, ARefusedConnectionIsASocketErrorThatKeepsTheQueue)
{
    ClientFixture f;
    f.client.append(mail());
    // Nothing listens on closedPort, so the attempt fails at the socket, reported through error
    // with code 102, and the mail stays queued.
    f.sendTo(SmtpTestServer::closedPort());
    ASSERT_TRUE(f.settled());
    EXPECT_EQ(f.error.size(), 1);
    EXPECT_EQ(f.client.lastErrorCode(), 102);
    EXPECT_EQ(f.client.queue().size(), 1);
}

TEST(SmtpClient, SendingAgainDropsTheOpenConnectionAndStartsAfresh)
{
    SmtpTestServer silent;
    silent.silent = true;
    SmtpTestServer server;
    ClientFixture f;
    f.client.append(mail());
    f.sendTo(silent.port());
    // Waiting for the silent server's session makes sure the first connection is open before the
    // second send drops it.
    ASSERT_TRUE(waitUntil([&] { return silent.sessions.size() == 1; }));
    f.sendTo(server.port());
    ASSERT_TRUE(f.settled());
    // Dropping the first connection raises no error signal, and only the second server receives
    // the mail.
    EXPECT_EQ(f.sent.size(), 1);
    EXPECT_EQ(f.error.size(), 0);
    EXPECT_EQ(server.deliveries(), 1);
}

// The client trusts the tests' certificate while it lives.
struct TrustTheTestCertificate {
    // Kept so the destructor can put the process-wide default back exactly.
    QSslConfiguration previous = QSslConfiguration::defaultConfiguration();
    TrustTheTestCertificate()
    {
        QSslConfiguration trusting = previous;
        trusting.addCaCertificate(SmtpTestServer::certificate());
        // The default applies to sockets made afterwards, so this object must exist before the
        // server and client of its scope.
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    ~TrustTheTestCertificate() { QSslConfiguration::setDefaultConfiguration(previous); }
};

// STARTTLS is used when the server offers it; when the switch fails (refused, a certificate that
// does not verify, a broken handshake) the mail goes in plain text on a new connection.
TEST(SmtpClient, UsesStartTlsWhenOfferedAndPlainTextWhenItFails)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS backend";
    ASSERT_FALSE(SmtpTestServer::certificate().isNull());
    {
        // Declared first in the block so it is destroyed last, after the server and client.
        TrustTheTestCertificate trust;
        SmtpTestServer server;
        server.tls = SmtpTestServer::Tls::Certify;
        ClientFixture f;
        f.client.append(mail());
        f.sendTo(server.port());
        ASSERT_TRUE(f.settled());
        EXPECT_EQ(f.sent.size(), 1);
        ASSERT_EQ(server.sessions.size(), 1);
        EXPECT_TRUE(server.sessions[0].encrypted);
        // After STARTTLS the client greets again before MAIL.
        EXPECT_EQ(server.sessions[0].commands.mid(1, 3),
                  QStringList({"STARTTLS", "EHLO [127.0.0.1]", "MAIL FROM:<from@example.org>"}));
        EXPECT_FALSE(f.client.fellBackToPlainText());
    }
    // These run outside the trust scope, so Certify now fails verification; each failure leaves a
    // first session that tried STARTTLS and delivered nothing, then an unencrypted second session
    // that delivers.
    for (const auto tls :
         {SmtpTestServer::Tls::Refuse, SmtpTestServer::Tls::Certify, SmtpTestServer::Tls::Break}) {
        SCOPED_TRACE(int(tls));
        SmtpTestServer server;
        server.tls = tls;
        ClientFixture f;
        f.client.append(mail(QStringLiteral("the body")));
        f.sendTo(server.port());
        ASSERT_TRUE(f.settled());
        EXPECT_EQ(f.sent.size(), 1);
        EXPECT_EQ(f.serverError.size() + f.error.size(), 0);
        ASSERT_EQ(server.sessions.size(), 2);
        EXPECT_EQ(server.sessions[0].commands.filter("STARTTLS").size(), 1);
        EXPECT_EQ(server.deliveries(), 1);
        EXPECT_EQ(server.sessions[1].commands.filter("STARTTLS").size(), 0);
        EXPECT_TRUE(server.sessions[1].delivered);
        EXPECT_FALSE(server.sessions[1].encrypted);
        EXPECT_EQ(SmtpTestServer::bodyOf(server.sessions[1].data), "the body\r\n");
        EXPECT_TRUE(f.client.fellBackToPlainText());
    }
}

// A reply that never ends fails the attempt long before memory runs short: the message is
// handed back (for the retry) and the connection closed.
TEST(SmtpClient, ARunawayReplyFailsTheAttempt)
{
    // Both kinds of endless reply must end the same way: one serverError with the message handed
    // back and an empty queue.
    for (const auto endless :
         {SmtpTestServer::Endless::Line, SmtpTestServer::Endless::Continuations}) {
        SCOPED_TRACE(int(endless));
        SmtpTestServer server;
        server.endless = endless;
        ClientFixture f;
        f.client.append(mail(QStringLiteral("the body")));
        f.sendTo(server.port());
        ASSERT_TRUE(f.settled());
        ASSERT_EQ(f.serverError.size(), 1);
        EXPECT_EQ(f.serverError[0][2].value<Smtp::Message>().body, "the body");
        EXPECT_TRUE(f.client.queue().isEmpty());
        // The server sees exactly one hang-up, showing the client closed the connection itself.
        EXPECT_TRUE(waitUntil([&] { return server.hangUps == 1; }));
        // What the network held in between, no more.
        EXPECT_LT(server.endlessSent, 64 * 1024 * 1024);
    }
}
