// The documents among the program's arguments, and the menus' shortcut texts.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

// Arguments starting with "-" are options and are dropped, and so are empty ones. After a first
// "--", every argument is a document, a later "--" included.
TEST(Startup, DocumentArguments)
{
    const struct {
        QStringList args;
        QStringList documents;
    } cases[] = {
        {{}, {}},
        {{"/home/u/a.qvk"}, {"/home/u/a.qvk"}},
        {{"a.qvk", "b.qvk"}, {"a.qvk", "b.qvk"}},
        {{"--verbose", "a.qvk", "-x"}, {"a.qvk"}},
        {{"--", "-odd name.qvk", "--"}, {"-odd name.qvk", "--"}},
        {{""}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Startup::documentArguments(c.args), c.documents)
            << c.args.join(' ').toStdString();
}

// "Cmd" in a shortcut text becomes "Ctrl" and the rest is kept; an empty text stays empty.
TEST(MenuShortcuts, CommandBecomesControl)
{
    const struct {
        const char *in;
        const char *out;
    } cases[] = {
        {"Cmd+N", "Ctrl+N"}, {"Cmd+Shift+S", "Ctrl+Shift+S"}, {"Cmd+,", "Ctrl+,"}, {"", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(menuShortcutText(c.in), c.out);
}
