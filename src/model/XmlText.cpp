/*
 * Reads XML files through WholeFile and parses them with pugixml. Each failure becomes one of
 * three exceptions, so callers can tell a file that was not read from one that does not parse.
 * escape and decode convert values on their way out to a file and back in. readable caps the
 * length of a text read from a file. nodeText prints nodes as raw XML, with no indentation.
 */
#include "model/XmlText.h"

#include "model/WholeFile.h"

#include <sstream>

namespace
{

// Whitespace-only values (a label of blanks) are values too; keep them when they are the only
// content of an element. Attribute whitespace is kept as written.
constexpr unsigned kParseFlags =
    pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_ws_pcdata_single;

// Raw output adds no indentation or line breaks, so a node's text holds only its own content; an
// empty element prints as "<a></a>", not "<a/>".
constexpr unsigned kPrintFlags = pugi::format_raw | pugi::format_no_empty_element_tags;

// Statuses about reading, memory or the parser itself are not faults in the document's text; every
// other status is, and loadBytes reports it as NotWellFormed.
bool isParseError(pugi::xml_parse_status status)
{
    switch (status) {
    case pugi::status_ok:
    case pugi::status_file_not_found:
    case pugi::status_io_error:
    case pugi::status_out_of_memory:
    case pugi::status_internal_error:
        return false;
    default:
        return true;
    }
}

} // namespace

namespace XmlText
{

QString escape(const QString &text, bool attribute)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            // Inside element content a double quote needs no escaping, so it stays as written
            // there.
            out += attribute ? QLatin1String("&quot;") : QLatin1String("\"");
            break;
        case 0:
            // XML has no way to hold a NUL, not even as a reference; no file can carry it, so
            // it is left out and the text written is the text read back.
            break;
        default:
            // A valid surrogate pair, such as the two halves of a character above U+FFFF, is
            // copied whole; the loop index skips past the low half.
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                out += c;
                out += text.at(++i);
            } else if (c.isSurrogate()) {
                // Half a character cannot be written as UTF-8; it would read back as this.
                out += QChar(QChar::ReplacementCharacter);
            } else if (c.unicode() < 0x20 &&
                       (attribute || (c != QLatin1Char('\t') && c != QLatin1Char('\n')))) {
                // A parser folds line breaks and tabs inside attributes and carriage returns
                // anywhere; other control characters are not allowed as they are.
                out += QStringLiteral("&#%1;").arg(c.unicode());
            } else {
                // In element content a tab or a line feed stays as written; in an attribute, tab 9
                // becomes "&#9;", and carriage return 13 becomes "&#13;" in both places.
                out += c;
            }
        }
    }
    return out;
}

QString decode(const QString &text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString out;
    out.reserve(text.size());
    int i = 0;
    while (i < text.size()) {
        QChar c = text.at(i);
        // A ';' more than ten characters after the '&' does not end a reference. In "a & b; c" the
        // name " b" is unknown, so the '&' is copied as it stands.
        int semi = c == QLatin1Char('&') ? text.indexOf(QLatin1Char(';'), i + 1) : -1;
        if (semi < 0 || semi - i > 10) {
            out += c;
            ++i;
            continue;
        }
        QString name = text.mid(i + 1, semi - i - 1);
        bool known = true;
        if (name == QLatin1String("amp"))
            out += QLatin1Char('&');
        else if (name == QLatin1String("lt"))
            out += QLatin1Char('<');
        else if (name == QLatin1String("gt"))
            out += QLatin1Char('>');
        else if (name == QLatin1String("quot"))
            out += QLatin1Char('"');
        else if (name == QLatin1String("apos"))
            out += QLatin1Char('\'');
        else if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)
                            ? name.mid(2).toUInt(&ok, 16)
                            : name.mid(1).toUInt(&ok, 10);
            // "&#x41;" decodes to 'A'. "&#0;", "&#x110000;" and a number that does not parse stay
            // as written.
            if (ok && code > 0 && code <= 0x10FFFF) {
                char32_t cp = code;
                out += QString::fromUcs4(&cp, 1);
            } else {
                known = false;
            }
        } else {
            known = false;
        }
        if (known) {
            i = semi + 1;
        } else {
            // Only the '&' is copied, and scanning resumes right after it, so a valid reference
            // later in the text is still decoded.
            out += c;
            ++i;
        }
    }
    return out;
}

QString readable(const QString &text)
{
    if (text.size() <= kMostTextLength)
        return text;
    int cut = kMostTextLength;
    // With 1000 as the limit, a high surrogate at index 999 would lose its low half, so the cut
    // falls at 999 instead.
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut);
}

void loadFile(pugi::xml_document &doc, const QString &path, qint64 mostBytes)
{
    QByteArray bytes;
    QString error;
    // TooLarge carries the limit, so the message can name it. Missing, Unreadable and NotRegular
    // all become Unreadable, which keeps the WholeFile status.
    switch (const WholeFile::Status status = WholeFile::readBytes(path, bytes, &error, mostBytes)) {
    case WholeFile::Status::Read:
        break;
    case WholeFile::Status::TooLarge:
        throw TooLarge(error.toStdString(), mostBytes);
    default:
        throw Unreadable(error.toStdString(), status);
    }
    loadBytes(doc, bytes);
}

void loadBytes(pugi::xml_document &doc, const QByteArray &bytes)
{
    pugi::xml_parse_result result =
        doc.load_buffer(bytes.constData(), size_t(bytes.size()), kParseFlags, pugi::encoding_auto);
    if (isParseError(result.status))
        throw NotWellFormed(std::string(result.description()) + " at offset " +
                            std::to_string(result.offset));
    // The statuses isParseError rejects (I/O, out of memory, internal) are raised as a plain
    // runtime_error.
    if (!result)
        throw std::runtime_error(result.description());
}

QString nodeText(const pugi::xml_node &node)
{
    std::ostringstream out;
    node.print(out, "", kPrintFlags, pugi::encoding_utf8);
    return QString::fromStdString(out.str());
}

QString nodeSetText(const pugi::xpath_node_set &nodes)
{
    QString text;
    // The node texts are joined with no separator between them.
    for (const pugi::xpath_node &n : nodes)
        text += nodeText(n.node());
    return text;
}

} // namespace XmlText
