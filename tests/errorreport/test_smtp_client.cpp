#include "SmtpTestServer.h"

#include "errorreport/SmtpClient.h"

#include <QSignalSpy>
#include <QSslSocket>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
Smtp::Message mail(const QString &body = QStringLiteral("line one\rline two\r"))
{
    return Smtp::Message{QStringLiteral("from@example.org"), QStringLiteral("to@example.org"),
                         QStringLiteral("Test"), body};
}

struct ClientFixture {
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
    bool settled(int ms = 5000)
    {
        return QTest::qWaitFor([&] { return sent.size() + serverError.size() + error.size() > 0; },
                               ms);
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
    ASSERT_GE(commands.size(), 9);
    EXPECT_TRUE(commands[0].startsWith(QLatin1String("EHLO [127.0.0.1]")));
    EXPECT_EQ(
        commands.mid(1, 8),
        QStringList({"MAIL FROM:<from@example.org>", "RCPT TO:<to@example.org>", "DATA", ".",
                     "MAIL FROM:<from@example.org>", "RCPT TO:<to@example.org>", "DATA", "."}));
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.sessions.size() == 1; }, 5000));
    f.sendTo(server.port());
    ASSERT_TRUE(f.settled());
    EXPECT_EQ(f.sent.size(), 1);
    EXPECT_EQ(f.error.size(), 0);
    EXPECT_EQ(server.deliveries(), 1);
}

TEST(SmtpClient, UsesStartTlsWhenTheServerOffersIt)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS backend";
    SmtpTestServer server;
    server.offerStartTls = true;
    ClientFixture f;
    f.client.append(mail());
    f.sendTo(server.port());
    ASSERT_TRUE(f.settled());
    // The test server cannot speak TLS: the attempt fails instead of going on in the clear.
    const QStringList &commands = server.sessions[0].commands;
    ASSERT_EQ(commands.size(), 2);
    EXPECT_EQ(commands[1], "STARTTLS");
    EXPECT_EQ(f.sent.size(), 0);
    EXPECT_EQ(f.serverError.size() + f.error.size(), 1);
    EXPECT_EQ(server.deliveries(), 0);
}
