// The help index: whatever "help.xml" holds, reading ends without deep recursion, and the menu
// read, written out as an index and read again is the same menu.
#include "FuzzSupport.h"

#include "app/HelpIndex.h"
#include "model/XmlText.h"

#include <stdexcept>

namespace
{

// Writes entries back as the index reader takes them: a submenu becomes a HelpMenu holding its
// children, written recursively, and an item becomes a HelpItem. The id drops the name's first two
// characters, so a name "xyabc" is written as id "abc". Attribute values are escaped with true,
// element text without.
void write(const QVector<HelpIndex::Entry> &entries, QString &out)
{
    for (const HelpIndex::Entry &e : entries) {
        const QString id = XmlText::escape(e.name.mid(2), true);
        if (e.isSubmenu) {
            out += QStringLiteral("<HelpMenu id=\"%1\" name=\"%2\">")
                       .arg(id, XmlText::escape(e.caption, true));
            write(e.children, out);
            out += QStringLiteral("</HelpMenu>");
        } else {
            out += QStringLiteral("<HelpItem id=\"%1\"><MenuText>%2</MenuText><HelpFileName>%3"
                                  "</HelpFileName></HelpItem>")
                       .arg(id, XmlText::escape(e.caption), XmlText::escape(e.fileName));
        }
    }
}

// The count is checked first, so indexing b[i] stays in range; then each entry is compared field
// by field and its children depth-first, stopping at the first difference.
void same(const QVector<HelpIndex::Entry> &a, const QVector<HelpIndex::Entry> &b)
{
    Fuzz::same(QStringLiteral("entry count"), a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        Fuzz::same(QStringLiteral("kind"), a[i].isSubmenu, b[i].isSubmenu);
        Fuzz::same(QStringLiteral("name"), a[i].name, b[i].name);
        Fuzz::same(QStringLiteral("caption"), a[i].caption, b[i].caption);
        Fuzz::same(QStringLiteral("page"), a[i].fileName, b[i].fileName);
        same(a[i].children, b[i].children);
    }
}

// Returns false for a file that will not load or nests too deep; read runs only after both checks
// pass.
bool readIndex(const QString &path, QVector<HelpIndex::Entry> &entries)
{
    pugi::xml_document document;
    if (!HelpIndex::load(document, path) || HelpIndex::tooDeep(document.first_child()))
        return false;
    entries = HelpIndex::read(document.first_child()); // throws only beyond the depth checked
    return true;
}

void check(const uint8_t *data, size_t size)
{
    // Clears the presenter's records so dialogs from the last input do not count.
    Fuzz::presenter();
    const QString path = Fuzz::put(QStringLiteral("help.xml"), data, size);
    QVector<HelpIndex::Entry> first;
    // An input the reader refuses is no finding; only what was read must survive the round trip.
    if (!readIndex(path, first))
        return;
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Help>");
    write(first, text);
    text += QStringLiteral("</Help>");
    // The line overload of put adds a newline after the text.
    Fuzz::put(QStringLiteral("help-again.xml"), QStringList{text});
    QVector<HelpIndex::Entry> again;
    // Unlike the first read, failing to read the program's own output is a finding.
    if (!readIndex(Fuzz::folder() + QStringLiteral("/help-again.xml"), again))
        Fuzz::fail(QStringLiteral("The index written from a menu read could not be read"));
    same(first, again);
}

} // namespace

QV_FUZZ_TARGET("fuzz_help_index", check)
