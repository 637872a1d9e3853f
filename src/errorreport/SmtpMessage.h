#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMetaType>
#include <QString>

namespace Smtp
{

// One plain-text mail: a sender, one recipient, a subject and a body.
struct Message {
    QString sender;
    QString recipient;
    QString subject;
    QString body;
};

// Any line break the text holds (CR LF, a bare CR or a bare LF) becomes CR LF, and the text ends
// with one.
QByteArray withCrLf(const QByteArray &text);

// The lines of `crlfText` that begin with "." get a second one, so that no line of the body can
// be read as the end of the mail.
QByteArray dotStuffed(const QByteArray &crlfText);

// The longest line SMTP carries, its CR LF not counted, and the longest line of a
// quoted-printable body, its soft line break included.
inline constexpr qsizetype kMaxSmtpLine = 998;
inline constexpr qsizetype kMaxQuotedPrintableLine = 76;

// Whether text with CR LF line ends can go as it stands to every server: 7-bit characters
// (no control characters but tabs and the line ends) and no line longer than SMTP allows.
bool isPlainSevenBit(const QByteArray &crlfText);

// `crlfText` (CR LF line ends) as quoted-printable: every byte beyond 7-bit printable text
// written "=XX", "=" and a line-ending blank too, and no line longer than
// kMaxQuotedPrintableLine, longer ones broken with soft line breaks ("=" at the end of a line)
// that a reader removes. Line ends stay.
QByteArray quotedPrintable(const QByteArray &crlfText);

// A header value on one line: line breaks and other control characters become spaces, so that a
// value can never add a header of its own.
QString headerValue(const QString &value);

// What follows the DATA command: the headers, an empty line, the body with CR LF line ends and
// dot-stuffing, and the closing "." line. The mail is what every server must take, whatever it
// announced: a body of plain short 7-bit lines as it stands, any other body (letters beyond
// ASCII, a line longer than SMTP allows) in UTF-8 as quoted-printable.
QByteArray dataPayload(const Message &message, const QDateTime &date);

} // namespace Smtp

Q_DECLARE_METATYPE(Smtp::Message)
