/*
 * Turns a Message into the bytes an SMTP server expects after DATA. dataPayload builds the headers
 * and runs the body through withCrLf. It then uses isPlainSevenBit to choose between sending the
 * body as it stands and sending it as quoted-printable, dot-stuffs the whole and appends the
 * closing dot line. headerValue keeps user strings on one header line.
 */
#include "errorreport/SmtpMessage.h"

#include <QLocale>

namespace Smtp
{

QByteArray withCrLf(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size() + text.size() / 16 + 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        // Example: "a\rb\nc" becomes "a\r\nb\r\nc\r\n"; a CR LF pair is copied once, not doubled.
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text.at(i + 1) == '\n')
                ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    // An empty text becomes a lone CR LF.
    if (!out.endsWith("\r\n"))
        out += "\r\n";
    return out;
}

QByteArray dotStuffed(const QByteArray &crlfText)
{
    QByteArray out;
    out.reserve(crlfText.size() + 16);
    bool lineStart = true;
    for (const char c : crlfText) {
        // Example: the line ".x" goes out as "..x", which the server turns back into ".x".
        if (lineStart && c == '.')
            out += '.';
        out += c;
        lineStart = (c == '\n');
    }
    return out;
}

bool isPlainSevenBit(const QByteArray &crlfText)
{
    qsizetype lineLength = 0;
    for (qsizetype i = 0; i < crlfText.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(crlfText.at(i));
        // Only a CR directly followed by LF ends a line; a lone CR counts as a control character
        // and fails the test.
        if (c == '\r' && i + 1 < crlfText.size() && crlfText.at(i + 1) == '\n') {
            ++i;
            lineLength = 0;
            continue;
        }
        // lineLength counts the characters before the CR LF, so a 998-character line passes and a
        // 999-character one fails.
        if (c >= 128 || (c < 32 && c != '\t') || c == 127 || ++lineLength > kMaxSmtpLine)
            return false;
    }
    return true;
}

QByteArray quotedPrintable(const QByteArray &crlfText)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    out.reserve(crlfText.size() * 3 / 2 + 16);
    // Splitting on LF leaves a CR on every piece but the last; for text ending in CR LF the last
    // piece is empty and is skipped.
    const QList<QByteArray> lines = crlfText.split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QByteArray line = lines.at(n);
        const bool ended = n + 1 < lines.size(); // followed by a line end
        if (!ended && line.isEmpty())
            break; // after the text's last line end
        if (ended && line.endsWith('\r'))
            line.chop(1);
        qsizetype length = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(line.at(i));
            const bool blank = c == ' ' || c == '\t';
            const bool last = i + 1 == line.size();
            char token[3];
            int size = 1;
            // A blank stays literal only inside a line; a trailing space or tab is encoded so that
            // relays stripping trailing blanks cannot lose it.
            if ((c >= 33 && c <= 126 && c != '=') || (blank && !last)) {
                token[0] = char(c);
            } else {
                // Example: byte 0xC3 becomes "=C3", and "=" itself becomes "=3D".
                token[0] = '=';
                token[1] = hex[c >> 4];
                token[2] = hex[c & 15];
                size = 3;
            }
            // Room for the soft line break's "=" stays on every line.
            if (length + size > kMaxQuotedPrintableLine - 1) {
                out += "=\r\n";
                length = 0;
            }
            out.append(token, size);
            length += size;
        }
        if (ended)
            out += "\r\n";
    }
    return out;
}

QString headerValue(const QString &value)
{
    QString out = value;
    for (QChar &c : out) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return out;
}

namespace
{
QByteArray subjectHeader(const QString &subject)
{
    const QString value = headerValue(subject);
    bool ascii = true;
    // Any character of 128 or more sends the subject as a base64 encoded word instead of raw
    // bytes.
    for (const QChar c : value)
        ascii = ascii && c.unicode() < 128;
    if (ascii)
        return value.toLatin1();
    return "=?UTF-8?B?" + value.toUtf8().toBase64() + "?=";
}

// Mail dates are in English whatever the user's locale, and given in UTC.
QByteArray mailDate(const QDateTime &date)
{
    return QLocale::c()
               .toString(date.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss"))
               .toLatin1() +
           " +0000";
}
} // namespace

QByteArray dataPayload(const Message &message, const QDateTime &date)
{
    QByteArray head;
    head += "Date: " + mailDate(date) + "\r\n";
    head += "From: <" + headerValue(message.sender).toUtf8() + ">\r\n";
    head += "To: <" + headerValue(message.recipient).toUtf8() + ">\r\n";
    head += "Subject: " + subjectHeader(message.subject) + "\r\n";
    head += "MIME-Version: 1.0\r\n";
    head += "Content-Type: text/plain; charset=UTF-8\r\n";
    const QByteArray text = withCrLf(message.body.toUtf8());
    const bool plain = isPlainSevenBit(text);
    head += plain ? "Content-Transfer-Encoding: 7bit\r\n"
                  : "Content-Transfer-Encoding: quoted-printable\r\n";
    head += "\r\n";
    // Dot-stuffing covers headers and body together; the final ".\r\n" is added afterwards, so it
    // is never stuffed itself.
    return dotStuffed(head + (plain ? text : quotedPrintable(text))) + ".\r\n";
}

} // namespace Smtp
