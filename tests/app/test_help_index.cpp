// The help index: what it names, and the shipped index.
#include "TestSupport.h"

#include "app/HelpIndex.h"
#include "model/Globals.h"

#include <QFileInfo>

#include <functional>

#include <gtest/gtest.h>

TEST(HelpIndex, ReadsNamesCaptionsAndPagesAsWritten)
{
    pugi::xml_document doc;
    ASSERT_TRUE(HelpIndex::load(doc, testDataPath("app/help_quirks.xml")));
    // first_child is the index's root element; read returns its entries in document order.
    const QVector<HelpIndex::Entry> entries = HelpIndex::read(doc.first_child());

    struct Row {
        const char *name;
        const char *caption;
        const char *page;
    };
    // The element holding "hidden" is not an index element, so its item is passed over.
    const Row expected[] = {
        {"HMlower", "Lower case", "lower.html"}, {"HMblanks", "  Spaced words ", "blanks.html"},
        {"HMnofile", "Pumps & Curves", ""},      {"HM", "No id", "first-noid.html"},
        {"HMx", "Same id, first", "x1.html"},    {"HMX", "Same id, second", "x2.html"},
    };
    // Names are kept as written: an entry with no id gets just "HM", and ids differing only in
    // case ("x" and "X") give two entries. Captions keep their spaces, and an entry with no page
    // has an empty file name.
    ASSERT_EQ(entries.size(), int(std::size(expected)));
    for (int i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(entries[i].isSubmenu);
        EXPECT_EQ(entries[i].name, expected[i].name);
        EXPECT_EQ(entries[i].caption, expected[i].caption);
        EXPECT_EQ(entries[i].fileName, expected[i].page);
    }
}

// Only the five named XML entities and numeric references, decimal or hex, are decoded. An
// ampersand that does not start a known entity is left as it is.
TEST(HelpIndex, DecodesEntitiesOnly)
{
    const struct {
        const char *in;
        const char *out;
    } cases[] = {
        {"A &amp; B", "A & B"},
        {"&lt;tag&gt;", "<tag>"},
        {"&quot;q&quot; &apos;", "\"q\" '"},
        {"&#65;&#x42;", "AB"},
        {"AT&T", "AT&T"},
        {"&unknown;", "&unknown;"},
        {"no entities", "no entities"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HelpIndex::decodeEntities(c.in), c.out) << c.in;
}

TEST(HelpIndex, ShippedIndexNamesExistingPagesAndAVersion)
{
    const QString folder = resourcePath("Quorvid_Rorizu_Help");
    const QString text = readText(folder + "/help.xml");
    // The shipped index must carry a Version key, read from its raw text.
    EXPECT_FALSE(Globals::ParseKey("Version", text, 1).isEmpty());

    pugi::xml_document doc;
    ASSERT_TRUE(HelpIndex::load(doc, folder + "/help.xml"));
    int pages = 0;
    int submenus = 0;
    // Walks submenus recursively, counting pages and submenus, and checks that each page named is
    // a file in the help folder.
    std::function<void(const QVector<HelpIndex::Entry> &)> walk = [&](const auto &entries) {
        for (const HelpIndex::Entry &e : entries) {
            if (e.isSubmenu) {
                ++submenus;
                walk(e.children);
                continue;
            }
            ++pages;
            EXPECT_TRUE(QFileInfo(folder + "/" + e.fileName).isFile()) << e.fileName.toStdString();
        }
    };
    walk(HelpIndex::read(doc.first_child()));
    // The shipped index has between 6 and 10 pages and exactly one submenu.
    EXPECT_GE(pages, 6);
    EXPECT_LE(pages, 10);
    EXPECT_EQ(submenus, 1);
}
