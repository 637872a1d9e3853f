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

// A header value on one line: line breaks and other control characters become spaces, so that a
// value can never add a header of its own.
QString headerValue(const QString &value);

// What follows the DATA command: the headers, an empty line, the body with CR LF line ends and
// dot-stuffing, and the closing "." line.
QByteArray dataPayload(const Message &message, const QDateTime &date);

} // namespace Smtp

Q_DECLARE_METATYPE(Smtp::Message)
