#pragma once

#include "model/WholeFile.h"

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include <stdexcept>

// XML helpers shared by the preferences and tank-list files: escaping values on the way out,
// decoding them on the way in, and the XML text of selected nodes that the key search reads.
namespace XmlText
{

// Raised when a file is not well-formed XML, told apart from every other failure.
class NotWellFormed : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Escapes the characters XML reserves (& < >, the double quote too when `attribute`) and
// control characters, so any text survives a write and a read.
QString escape(const QString &text, bool attribute = false);
// Decodes the predefined entities and character references; unknown entities stay as written.
QString decode(const QString &text);

// The most characters a text read from a data file keeps: far more than any name, caption or
// description a person reads, few enough for a window to lay out at once.
inline constexpr int kMostTextLength = 1000;

// A text held to kMostTextLength characters (never splitting a character in two).
QString readable(const QString &text);

// Raised for a file larger than its reader takes, which is never read.
class TooLarge : public std::runtime_error
{
public:
    TooLarge(const std::string &what, qint64 mostBytes)
        : std::runtime_error(what), m_mostBytes(mostBytes)
    {
    }
    qint64 mostBytes() const { return m_mostBytes; }

private:
    qint64 m_mostBytes;
};

// Raised for a file that is not there, is no regular file, or cannot be opened or read: why, as
// WholeFile tells it.
class Unreadable : public std::runtime_error
{
public:
    Unreadable(const std::string &what, WholeFile::Status status)
        : std::runtime_error(what), m_status(status)
    {
    }
    WholeFile::Status status() const { return m_status; }

private:
    WholeFile::Status m_status;
};

// Parses a file of at most `mostBytes` bytes (see WholeFile's limits). No DTD or external
// entity is ever loaded. Throws NotWellFormed for a file that does not parse, TooLarge for one
// larger than that, and Unreadable when the file cannot be read at all.
void loadFile(pugi::xml_document &doc, const QString &path, qint64 mostBytes);
// The same for the bytes of a file already read.
void loadBytes(pugi::xml_document &doc, const QByteArray &bytes);

// The XML text of a node or of a node list: each element with its start and end tags, values
// escaped, empty elements written as a start tag followed by an end tag.
QString nodeText(const pugi::xml_node &node);
QString nodeSetText(const pugi::xpath_node_set &nodes);

} // namespace XmlText
