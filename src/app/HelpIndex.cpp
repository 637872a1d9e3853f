/*
 * Loads the help index through WholeFile with a size cap and parses it with pugixml. It then turns
 * HelpItem and HelpMenu elements into a tree of Entry values. tooDeep answers the nesting question
 * without recursion, while read recurses and throws past kMostMenuDepth. An item's caption and
 * file name are taken from the item's XML printed back as text, then passed through
 * decodeEntities.
 */
#include "app/HelpIndex.h"

#include "model/Globals.h"
#include "model/Paths.h"
#include "model/WholeFile.h"
#include "model/XmlText.h"

#include <QDir>

#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace HelpIndex
{
namespace
{

// Only element nodes can match, so text and comment nodes are never taken as items or menus.
bool hasName(const pugi::xml_node &node, const char *name)
{
    return node.type() == pugi::node_element &&
           QString::fromUtf8(node.name()).compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// Returns the first attribute whose name matches without regard to case, or an empty string; a
// missing id therefore yields the bare name "HM".
QString attribute(const pugi::xml_node &node, const char *name)
{
    for (const pugi::xml_attribute &a : node.attributes()) {
        if (QString::fromUtf8(a.name()).compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(a.value());
    }
    return {};
}

// The node written back as XML, the way the tag reader expects to search it.
QString xmlText(const pugi::xml_node &node)
{
    std::ostringstream out;
    // format_raw adds no indentation or line breaks, so the printed text holds only what the
    // element itself contains.
    node.print(out, "", pugi::format_raw);
    return QString::fromStdString(out.str());
}

} // namespace

QString helpFolder()
{
    return QDir(Paths::programFolder()).filePath(QStringLiteral("Quorvid_Rorizu_Help"));
}

QString indexPath()
{
    return QDir(helpFolder()).filePath(QStringLiteral("help.xml"));
}

pugi::xml_parse_result load(pugi::xml_document &document, const QString &path)
{
    QByteArray bytes;
    // Every outcome other than Read, including a file over kLargestProgramFile, is reported as
    // status_file_not_found, so callers see a single failure kind.
    if (WholeFile::readBytes(path, bytes, nullptr, WholeFile::kLargestProgramFile) !=
        WholeFile::Status::Read) {
        pugi::xml_parse_result failed;
        failed.status = pugi::status_file_not_found;
        return failed;
    }
    // No DOCTYPE handling: pugixml never fetches external entities or DTDs.
    return document.load_buffer(bytes.constData(), size_t(bytes.size()),
                                pugi::parse_default | pugi::parse_comments);
}

// HelpMenu children of `node` have depth 1. With kMostMenuDepth at 16, a seventeenth nested
// HelpMenu makes the answer true. Like read, it never descends into elements other than HelpMenu.
bool tooDeep(const pugi::xml_node &node)
{
    // Each HelpMenu found is pushed with its depth; other elements are never entered.
    std::vector<std::pair<pugi::xml_node, int>> pending{{node, 0}};
    while (!pending.empty()) {
        const auto [parent, depth] = pending.back();
        pending.pop_back();
        for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
            if (!hasName(child, "HelpMenu"))
                continue;
            if (depth + 1 > kMostMenuDepth)
                return true;
            pending.emplace_back(child, depth + 1);
        }
    }
    return false;
}

QVector<Entry> read(const pugi::xml_node &node, int depth)
{
    QVector<Entry> entries;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (hasName(child, "HelpItem")) {
            const QString text = xmlText(child);
            Entry e;
            // pugixml escapes markup characters when it prints a node, so the values found by
            // ParseKey in that text are decoded before use.
            e.name = QStringLiteral("HM") + XmlText::readable(attribute(child, "id"));
            e.caption = XmlText::readable(
                decodeEntities(Globals::ParseKey(QStringLiteral("MenuText"), text, 1)));
            e.fileName = XmlText::readable(
                decodeEntities(Globals::ParseKey(QStringLiteral("HelpFileName"), text, 1)));
            entries.append(e);
        } else if (hasName(child, "HelpMenu")) {
            Entry e;
            e.isSubmenu = true;
            e.name = QStringLiteral("HM") + XmlText::readable(attribute(child, "id"));
            e.caption = XmlText::readable(attribute(child, "name"));
            // The depth is checked before recursing, so the call stack never grows past
            // kMostMenuDepth levels of read.
            if (depth + 1 > kMostMenuDepth)
                throw std::length_error("Help submenus are nested too deep.");
            e.children = read(child, depth + 1);
            entries.append(e);
        }
    }
    return entries;
}

QString decodeEntities(const QString &text)
{
    // Text without '&' is returned as it came in, without building a new string.
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        const qsizetype semi = c == QLatin1Char('&') ? text.indexOf(QLatin1Char(';'), i) : -1;
        // A reference is taken only when a ';' lies at most ten characters after the '&'. Anything
        // else keeps the '&' literally, and scanning goes on at the next character.
        if (semi < 0 || semi - i > 10) {
            out.append(c);
            ++i;
            continue;
        }
        const QString ref = text.mid(i + 1, semi - i - 1);
        QString decoded;
        if (ref == QLatin1String("amp"))
            decoded = QStringLiteral("&");
        else if (ref == QLatin1String("lt"))
            decoded = QStringLiteral("<");
        else if (ref == QLatin1String("gt"))
            decoded = QStringLiteral(">");
        else if (ref == QLatin1String("quot"))
            decoded = QStringLiteral("\"");
        else if (ref == QLatin1String("apos"))
            decoded = QStringLiteral("'");
        else if (ref.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint code = ref.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)
                                  ? ref.mid(2).toUInt(&ok, 16)
                                  : ref.mid(1).toUInt(&ok, 10);
            // Decoding is a single pass, so "&amp;lt;" becomes "&lt;", not "<". Zero, values above
            // 0x10FFFF and non-digits stay as written, while "&#X41;" and "&#65;" both give "A".
            if (ok && code > 0 && code <= 0x10FFFF) {
                const char32_t cp = code;
                decoded = QString::fromUcs4(&cp, 1);
            }
        }
        if (decoded.isEmpty()) {
            out.append(c);
            ++i;
            continue;
        }
        out.append(decoded);
        i = semi + 1;
    }
    return out;
}

} // namespace HelpIndex
