#include "app/HelpPageLimits.h"

#include "model/WholeFile.h"

#include <cstring>

namespace HelpPageLimits
{

namespace
{

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool nameIs(const QByteArray &name, const char *const *list)
{
    for (; *list; ++list)
        if (name == *list)
            return true;
    return false;
}

// Elements that never hold others.
const char *const kVoid[] = {"area", "base", "br",    "col",    "embed", "hr",  "img",  "input",
                             "link", "meta", "param", "source", "track", "wbr", nullptr};
// Elements whose end the HTML reader supplies itself when the next one starts: they do not
// stack up, so they are not counted.
const char *const kSelfEnding[] = {"p",        "li",    "dt",    "dd",    "tr",     "td",
                                   "th",       "thead", "tbody", "tfoot", "option", "optgroup",
                                   "colgroup", "rt",    "rp",    nullptr};
// Elements inside a line: a run of text goes on through them.
const char *const kInline[] = {"a",      "abbr", "b",   "big", "cite", "code",  "em",   "font",
                               "i",      "kbd",  "q",   "s",   "samp", "small", "span", "strike",
                               "strong", "sub",  "sup", "tt",  "u",    "var",   nullptr};

} // namespace

Verdict check(const QByteArray &html)
{
    if (html.size() > kMostBytes)
        return Verdict::TooLarge;
    // Tag names and the ends of script and style are matched in lower case, once for the page.
    const QByteArray lower = html.toLower();
    const char *p = lower.constData();
    const char *const end = p + lower.size();
    int depth = 0;
    int tables = 0;
    int run = 0;
    while (p < end) {
        const char c = *p;
        if (c != '<') {
            if (isSpace(c))
                run = 0;
            else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++run > kMostUnbrokenRun)
                return Verdict::RunTooLong; // counted by characters, not by UTF-8 bytes
            ++p;
            continue;
        }
        // A comment, a declaration or a processing instruction holds no element.
        if (end - p >= 4 && std::memcmp(p, "<!--", 4) == 0) {
            const QByteArray rest = QByteArray::fromRawData(p + 4, int(end - p - 4));
            const qsizetype close = rest.indexOf("-->");
            p = close < 0 ? end : p + 4 + close + 3;
            continue;
        }
        const bool closing = p + 1 < end && p[1] == '/';
        const char *nameStart = p + (closing ? 2 : 1);
        if (nameStart < end && (*nameStart == '!' || *nameStart == '?')) {
            const char *gt =
                static_cast<const char *>(std::memchr(nameStart, '>', end - nameStart));
            p = gt ? gt + 1 : end;
            continue;
        }
        if (nameStart >= end || !isLetter(*nameStart)) {
            // A '<' that opens no tag is text.
            if (++run > kMostUnbrokenRun)
                return Verdict::RunTooLong;
            ++p;
            continue;
        }
        const char *nameEnd = nameStart;
        while (nameEnd < end && (isLetter(*nameEnd) || (*nameEnd >= '0' && *nameEnd <= '9')))
            ++nameEnd;
        const QByteArray name(nameStart, int(nameEnd - nameStart));
        const char *gt = static_cast<const char *>(std::memchr(nameEnd, '>', end - nameEnd));
        const bool selfClosed = gt && gt > nameEnd && gt[-1] == '/';
        p = gt ? gt + 1 : end;
        if (!nameIs(name, kInline))
            run = 0;
        if (name == "script" || name == "style") {
            // Their content is no markup.
            if (!closing && !selfClosed) {
                const QByteArray endTag = "</" + name;
                const qsizetype close = lower.indexOf(endTag, p - lower.constData());
                p = close < 0 ? end : lower.constData() + close;
            }
            continue;
        }
        if (selfClosed || nameIs(name, kVoid) || nameIs(name, kSelfEnding))
            continue;
        const bool table = name == "table";
        if (closing) {
            depth = depth > 0 ? depth - 1 : 0;
            if (table)
                tables = tables > 0 ? tables - 1 : 0;
            continue;
        }
        if (++depth > kMostNesting)
            return Verdict::TooDeep;
        if (table && ++tables > kMostTableNesting)
            return Verdict::TablesTooDeep;
    }
    return Verdict::Fits;
}

Verdict checkFile(const QString &path)
{
    QByteArray html;
    switch (WholeFile::readBytes(path, html, nullptr, kMostBytes)) {
    case WholeFile::Status::Read:
        return check(html);
    case WholeFile::Status::TooLarge:
        return Verdict::TooLarge;
    default:
        return Verdict::Unreadable;
    }
}

} // namespace HelpPageLimits
