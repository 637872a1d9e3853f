#include "SmtpTestServer.h"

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
                       "Content-Transfer-Encoding: quoted-printable\r\n"
                       "\r\n"
                       "Report Contents:\r\n"
                       "..\r\n"
                       "\r\n"
                       "..\r\n"
                       "Bcc: evil@example.org\r\n"
                       "...x\r\n"
                       "=C3=84\r\n"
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

// What every server must take: a body of short 7-bit lines goes as it stands; anything else in
// quoted-printable, whose lines stay within the limit and read back to the very bytes.
TEST(MailMessage, BodiesBeyondShortSevenBitLinesGoQuotedPrintable)
{
    struct Case {
        QByteArray text; // with CR LF line ends
        QByteArray encoded;
    };
    const QByteArray line75(75, 'a');
    const QList<Case> cases = {
        {"a=b\r\n", "a=3Db\r\n"},
        {"blank at the end \r\ntab\t\r\n in between \t x\r\n",
         "blank at the end=20\r\ntab=09\r\n in between \t x\r\n"},
        {"Gr\xC3\xB6\xC3\x9F"
         "e \xE2\x82\xAC\r\n",
         "Gr=C3=B6=C3=9Fe =E2=82=AC\r\n"},
        {"\x1B[0m\x7F\r\n", "=1B[0m=7F\r\n"},
        {line75 + "\r\n", line75 + "\r\n"},
        {line75 + "b\r\n", line75 + "=\r\nb\r\n"},
        // An encoded byte is never split by a soft line break.
        {QByteArray(74, 'a') + "=\r\n", QByteArray(74, 'a') + "=\r\n=3D\r\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Smtp::quotedPrintable(c.text), c.encoded) << c.text.toStdString();

    EXPECT_TRUE(Smtp::isPlainSevenBit("short\r\n\ttabbed\r\n" + QByteArray(998, 'x') + "\r\n"));
    EXPECT_FALSE(Smtp::isPlainSevenBit(QByteArray(999, 'x') + "\r\n"));
    EXPECT_FALSE(Smtp::isPlainSevenBit("\xC3\x84\r\n"));
    EXPECT_FALSE(Smtp::isPlainSevenBit(QByteArray("nul\0\r\n", 6)));

    // A plain body keeps its bytes and says so; a long line or a letter beyond ASCII is
    // encoded, and reads back whole.
    const QDateTime date = QDateTime::currentDateTimeUtc();
    const QByteArray plain = Smtp::dataPayload({"a@b", "c@d", "s", "one\rtwo"}, date);
    EXPECT_TRUE(plain.contains("\r\nContent-Transfer-Encoding: 7bit\r\n\r\none\r\ntwo\r\n.\r\n"));
    const QString report = QStringLiteral("Path: /home/jörg/") + QString(3000, QLatin1Char('p')) +
                           QStringLiteral(" =end \r.leading dot\rÄ\u20AC\U0001F600 \r");
    const QByteArray payload = Smtp::dataPayload({"a@b", "c@d", "s", report}, date);
    EXPECT_TRUE(payload.contains("\r\nContent-Transfer-Encoding: quoted-printable\r\n"));
    EXPECT_EQ(SmtpTestServer::longestSevenBitLine(payload), Smtp::kMaxQuotedPrintableLine);
    EXPECT_EQ(SmtpTestServer::decodedBodyOf(payload.left(payload.size() - 3)),
              QByteArray(report.toUtf8()).replace('\r', "\r\n"));
}
