#include "errorreport/SmtpMessage.h"

#include <QTimeZone>

#include <gtest/gtest.h>

TEST(MailMessage, LineEndsBecomeCrLf)
{
    struct Case {
        const char *in;
        const char *out;
    };
    const Case cases[] = {
        {"", "\r\n"},
        {"a", "a\r\n"},
        {"a\rb\r", "a\r\nb\r\n"},         // the report's own line ends
        {"a\nb\r\nc", "a\r\nb\r\nc\r\n"}, // mixed
        {"a\r\r\nb", "a\r\n\r\nb\r\n"},   // a bare CR before a CR LF is a line of its own
        {"a\n\rb", "a\r\n\r\nb\r\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Smtp::withCrLf(c.in), QByteArray(c.out)) << c.in;
}

TEST(MailMessage, LinesBeginningWithADotAreDoubled)
{
    EXPECT_EQ(Smtp::dotStuffed(".\r\nx.\r\n..y\r\n. z\r\n"), "..\r\nx.\r\n...y\r\n.. z\r\n");
}

TEST(MailMessage, HeaderValuesStayOnOneLine)
{
    EXPECT_EQ(Smtp::headerValue("a\r\nBcc: b@c\rd\ne\tf"), "a  Bcc: b@c d e f");
}

TEST(MailMessage, PayloadHasTheHeadersAndAStuffedBodyAndEndsTheMailOnce)
{
    Smtp::Message m{"from@example.org", "to@example.org", "Subject\r\nBcc: x@y", ""};
    m.body = QStringLiteral("Report Contents:\r.\r\r\n.\rBcc: evil@example.org\r\n..x\rÄ");
    const QDateTime date(QDate(2026, 3, 5), QTime(7, 8, 9), QTimeZone::utc());
    const QByteArray payload = Smtp::dataPayload(m, date);
    EXPECT_EQ(payload, "Date: Thu, 05 Mar 2026 07:08:09 +0000\r\n"
                       "From: <from@example.org>\r\n"
                       "To: <to@example.org>\r\n"
                       "Subject: Subject  Bcc: x@y\r\n"
                       "MIME-Version: 1.0\r\n"
                       "Content-Type: text/plain; charset=UTF-8\r\n"
                       "Content-Transfer-Encoding: 8bit\r\n"
                       "\r\n"
                       "Report Contents:\r\n"
                       "..\r\n"
                       "\r\n"
                       "..\r\n"
                       "Bcc: evil@example.org\r\n"
                       "...x\r\n"
                       "\xC3\x84\r\n"
                       ".\r\n");
    // Only the last line ends the mail, and no CR or LF stands alone.
    EXPECT_EQ(payload.indexOf("\r\n.\r\n"), payload.size() - 5);
    EXPECT_EQ(payload.count('\r'), payload.count("\r\n"));
    EXPECT_EQ(payload.count('\n'), payload.count("\r\n"));
}

TEST(MailMessage, ASubjectBeyondAsciiIsEncoded)
{
    Smtp::Message m{"a@b", "c@d", QStringLiteral("Fehler ü"), "x"};
    const QByteArray payload = Smtp::dataPayload(m, QDateTime::currentDateTimeUtc());
    EXPECT_TRUE(
        payload.contains("Subject: =?UTF-8?B?" + QByteArray("Fehler ü").toBase64() + "?=\r\n"));
}
