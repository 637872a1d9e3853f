// Where the help window's links may lead, and the pages the index names.
#include "HelpFixture.h"

#include "app/HelpNavigation.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

using HelpNavigation::Action;
using HelpNavigation::PageLookup;

// decide resolves a link against the current page. It loads files that resolve inside the
// canonical help folder, with the scheme matched in any case. It opens http, https and mailto
// links externally. It refuses everything else: escapes through ".." or a symbolic link, missing
// files, other local paths, files on another host, other schemes and Windows paths.
TEST(HelpNavigation, LinksLoadOnlyInsideTheHelpFolder)
{
    HelpFixture fx;
    const QUrl current = QUrl::fromLocalFile(fx.page("a.html"));
    // A link out of the folder through a symbolic link is refused like "..".
    QFile::link(QDir(fx.folders.program()).filePath("outside.html"), fx.page("sneaky.html"));

    const struct {
        QString link;
        Action action;
    } cases[] = {
        {"b.html", Action::Load},
        {"sub/c.html", Action::Load},
        {"#top", Action::Load},
        {QUrl::fromLocalFile(fx.page("b.html")).toString(), Action::Load},
        {QUrl::fromLocalFile(fx.page("b.html")).toString().replace("file://", "FILE://"),
         Action::Load},
        {"../outside.html", Action::Refuse},
        {"sub/../../outside.html", Action::Refuse},
        {"sneaky.html", Action::Refuse},
        {"missing.html", Action::Refuse},
        {QUrl::fromLocalFile(QDir(fx.folders.program()).filePath("outside.html")).toString(),
         Action::Refuse},
        {"file:///etc/passwd", Action::Refuse},
        {"file://server/share/a.html", Action::Refuse},
        {"https://example.org/page?file://x", Action::OpenExternally},
        {"http://example.org/", Action::OpenExternally},
        {"HTTPS://example.org/", Action::OpenExternally},
        {"mailto:someone@example.org", Action::OpenExternally},
        {"ftp://example.org/a.html", Action::Refuse},
        {"javascript:alert(1)", Action::Refuse},
        {"data:text/html,hello", Action::Refuse},
        {"C:\\help\\a.html", Action::Refuse},
    };
    for (const auto &c : cases) {
        const HelpNavigation::Decision d =
            HelpNavigation::decide(QUrl(c.link), current, fx.helpFolder);
        EXPECT_EQ(int(d.action), int(c.action)) << c.link.toStdString();
        // A loaded URL must lie under the canonical help folder, so symbolic links in the path are
        // resolved before the comparison.
        if (d.action == Action::Load) {
            EXPECT_TRUE(
                d.url.toLocalFile().startsWith(QFileInfo(fx.helpFolder).canonicalFilePath()));
        }
    }
    // Without a page shown a relative link has nothing to be relative to.
    EXPECT_EQ(HelpNavigation::decide(QUrl("b.html"), QUrl(), fx.helpFolder).action, Action::Refuse);
}

// findPage looks up a name from the index relative to the help folder. It is Found when the name
// is a file, Missing for an empty name, a folder or a file that does not exist, and CannotForm for
// names that leave the folder, are absolute, are URLs or use backslashes.
TEST(HelpNavigation, PageNamesFromTheIndex)
{
    HelpFixture fx;
    const struct {
        const char *name;
        PageLookup result;
    } cases[] = {
        {"a.html", PageLookup::Found},
        {"sub/c.html", PageLookup::Found},
        {"a.html#top", PageLookup::Found},
        {"missing.html", PageLookup::Missing},
        {"", PageLookup::Missing},
        {"sub", PageLookup::Missing},
        {"../outside.html", PageLookup::CannotForm},
        {"/etc/passwd", PageLookup::CannotForm},
        {"http://example.org/", PageLookup::CannotForm},
        {"sub\\c.html", PageLookup::CannotForm},
    };
    for (const auto &c : cases)
        EXPECT_EQ(int(HelpNavigation::findPage(fx.helpFolder, c.name).result), int(c.result))
            << c.name;
    // The part after "#" is split off and returned as the fragment, so "a.html#top" is found as
    // a.html.
    EXPECT_EQ(HelpNavigation::findPage(fx.helpFolder, "a.html#top").fragment, "top");
}

// Scans each shipped page's href values and decides each one against the page it appears in; no
// link may be refused, and each page must have more than one link.
TEST(HelpNavigation, ShippedPagesLinkOnlyToEachOther)
{
    const QString folder = resourcePath("Quorvid_Rorizu_Help");
    const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
    int pages = 0;
    QDirIterator it(folder, {"*.html"});
    while (it.hasNext()) {
        const QString path = it.next();
        ++pages;
        const QString text = readText(path);
        int links = 0;
        for (auto m = href.globalMatch(text); m.hasNext();) {
            const QString target = m.next().captured(1);
            ++links;
            const HelpNavigation::Decision d =
                HelpNavigation::decide(QUrl(target), QUrl::fromLocalFile(path), folder);
            EXPECT_NE(int(d.action), int(Action::Refuse))
                << path.toStdString() << " -> " << target.toStdString();
        }
        EXPECT_GT(links, 1) << path.toStdString();
    }
    EXPECT_GE(pages, 6);
}
