#pragma once

// Readable failure messages for the Qt values tests compare: without these, GoogleTest prints a
// QString as its characters' code units and a QRect or a QVariant as the bytes of the object.
// Every test translation unit sees this header (tests/CMakeLists.txt includes it in each), so a
// comparison prints alike wherever it is written.

#include <QByteArray>
#include <QChar>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QUrl>
#include <QVariant>

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

namespace QtPrinting
{

// A character as C++ writes it in a literal: quotes, backslashes and control characters escaped.
inline void escaped(std::ostream &os, unsigned char c, char quote)
{
    switch (c) {
    case '\n':
        os << "\\n";
        return;
    case '\r':
        os << "\\r";
        return;
    case '\t':
        os << "\\t";
        return;
    case '\\':
        os << "\\\\";
        return;
    default:
        break;
    }
    if (c == static_cast<unsigned char>(quote)) {
        os << '\\' << quote;
    } else if (c < 0x20 || c == 0x7f) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", unsigned(c));
        os << hex;
    } else {
        os << char(c);
    }
}

// UTF-8 text in double quotes; bytes of other text are escaped when `bytes` is set.
inline void quoted(std::ostream &os, const QByteArray &text, bool bytes)
{
    os << '"';
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (bytes && c >= 0x80) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", unsigned(c));
            os << hex;
        } else {
            escaped(os, c, '"');
        }
    }
    os << '"';
}

// What Qt's own debug stream writes for a value.
template <class T> void debugged(std::ostream &os, const T &value)
{
    QString text;
    QDebug(&text).nospace() << value;
    os << text.toStdString();
}

} // namespace QtPrinting

inline void PrintTo(const QString &s, std::ostream *os)
{
    if (s.isNull())
        *os << "QString()";
    else
        QtPrinting::quoted(*os, s.toUtf8(), false);
}
inline void PrintTo(const QChar &c, std::ostream *os)
{
    PrintTo(QString(c), os);
}
inline void PrintTo(const QByteArray &b, std::ostream *os)
{
    QtPrinting::quoted(*os, b, true);
}
inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i) {
        *os << (i == 0 ? " " : ", ");
        PrintTo(list.at(i), os);
    }
    *os << (list.isEmpty() ? "}" : " }");
}
inline void PrintTo(const QRect &r, std::ostream *os)
{
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}
inline void PrintTo(const QRectF &r, std::ostream *os)
{
    *os << "QRectF(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}
inline void PrintTo(const QPoint &p, std::ostream *os)
{
    *os << "QPoint(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QPointF &p, std::ostream *os)
{
    *os << "QPointF(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QSize &s, std::ostream *os)
{
    *os << "QSize(" << s.width() << " x " << s.height() << ")";
}
inline void PrintTo(const QSizeF &s, std::ostream *os)
{
    *os << "QSizeF(" << s.width() << " x " << s.height() << ")";
}
inline void PrintTo(const QMargins &m, std::ostream *os)
{
    *os << "QMargins(" << m.left() << ", " << m.top() << ", " << m.right() << ", " << m.bottom()
        << ")";
}
inline void PrintTo(const QColor &c, std::ostream *os)
{
    if (c.isValid())
        *os << "QColor(" << c.name(QColor::HexArgb).toStdString() << ")";
    else
        *os << "QColor(invalid)";
}
inline void PrintTo(const QUrl &u, std::ostream *os)
{
    *os << "QUrl(";
    PrintTo(u.toString(), os);
    *os << ")";
}
inline void PrintTo(const QDate &d, std::ostream *os)
{
    QtPrinting::debugged(*os, d);
}
inline void PrintTo(const QTime &t, std::ostream *os)
{
    QtPrinting::debugged(*os, t);
}
inline void PrintTo(const QDateTime &d, std::ostream *os)
{
    QtPrinting::debugged(*os, d);
}
inline void PrintTo(const QImage &image, std::ostream *os)
{
    *os << "QImage(" << image.width() << " x " << image.height() << ", format "
        << int(image.format()) << ")";
}
inline void PrintTo(const QVariant &v, std::ostream *os)
{
    if (!v.isValid()) {
        *os << "QVariant(invalid)";
        return;
    }
    *os << "QVariant(" << v.typeName() << ", ";
    if (v.canConvert<QString>())
        PrintTo(v.toString(), os);
    else
        QtPrinting::debugged(*os, v);
    *os << ")";
}

// A C string compared with a Qt text is a text too. GoogleTest prints a C string compared with
// anything but a std::string as a pointer; it is told here as it tells itself of std::string.
namespace QtPrinting
{
inline QString textOf(const QString *, const char *c)
{
    return QString::fromUtf8(c);
}
inline QString textOf(const QString *, const char16_t *c)
{
    return QString::fromUtf16(c);
}
inline QByteArray textOf(const QByteArray *, const char *c)
{
    return QByteArray(c);
}
} // namespace QtPrinting

namespace testing
{
namespace internal
{
#define QV_FORMAT_C_STRING_AS_TEXT(CharType, TextType)                                             \
    template <> class FormatForComparison<CharType *, TextType>                                    \
    {                                                                                              \
    public:                                                                                        \
        static ::std::string Format(CharType *value)                                               \
        {                                                                                          \
            if (!value)                                                                            \
                return "NULL";                                                                     \
            return ::testing::PrintToString(                                                       \
                ::QtPrinting::textOf(static_cast<const TextType *>(nullptr), value));              \
        }                                                                                          \
    }
QV_FORMAT_C_STRING_AS_TEXT(char, QString);
QV_FORMAT_C_STRING_AS_TEXT(const char, QString);
QV_FORMAT_C_STRING_AS_TEXT(char16_t, QString);
QV_FORMAT_C_STRING_AS_TEXT(const char16_t, QString);
QV_FORMAT_C_STRING_AS_TEXT(char, QByteArray);
QV_FORMAT_C_STRING_AS_TEXT(const char, QByteArray);
#undef QV_FORMAT_C_STRING_AS_TEXT
} // namespace internal
} // namespace testing
