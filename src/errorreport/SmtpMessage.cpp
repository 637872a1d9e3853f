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
        if (lineStart && c == '.')
            out += '.';
        out += c;
        lineStart = (c == '\n');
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
    head += "Content-Transfer-Encoding: 8bit\r\n";
    head += "\r\n";
    return dotStuffed(head + withCrLf(message.body.toUtf8())) + ".\r\n";
}

} // namespace Smtp
