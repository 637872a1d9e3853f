#pragma once

#include <QString>
#include <QVector>

#include <pugixml.hpp>

// The help index "help.xml": HelpItem elements (attribute id, children MenuText and
// HelpFileName), optionally grouped into HelpMenu submenus (attributes id and name), under a root
// element of any name. Element names are matched without regard to letter case; any other
// element is passed over with everything inside it.
namespace HelpIndex
{

struct Entry {
    bool isSubmenu = false;
    QString name;     // "HM" + id
    QString caption;  // MenuText of an item, the name attribute of a submenu
    QString fileName; // HelpFileName of an item, relative to the help folder
    QVector<Entry> children;
};

// The help folder beside the program and the index file inside it.
QString helpFolder();
QString indexPath();

// Parses an index file. Comments are kept as nodes: a comment before the root element is then the
// document's first child and yields no entries, exactly as the menus treat it.
pugi::xml_parse_result load(pugi::xml_document &document, const QString &path);

// The deepest nesting of submenus a help index may have: far more than any menu a person can
// use. An index nested deeper is damaged.
inline constexpr int kMostMenuDepth = 16;

// Whether HelpMenu elements below `node` nest deeper than kMostMenuDepth. Walks without
// recursion, so any depth of file is answered.
bool tooDeep(const pugi::xml_node &node);

// The entries for the children of one node (the root, or a HelpMenu element), in document order.
// Throws std::length_error for submenus nested deeper than kMostMenuDepth.
QVector<Entry> read(const pugi::xml_node &node, int depth = 0);

// Decodes the five predefined entities and numeric character references.
QString decodeEntities(const QString &text);

} // namespace HelpIndex
