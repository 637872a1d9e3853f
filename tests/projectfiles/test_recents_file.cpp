// The recent-projects file.
#include "TestSupport.h"

#include "projectfiles/RecentsFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Builds one recent entry from its name, path and description.
RecentType entry(const QString &name, const QString &path, const QString &desc)
{
    RecentType e;
    e.Name = name;
    e.Path = path;
    e.Desc = desc;
    return e;
}

TEST(RecentsFile, WritesOneElementALineAndReadsItBack)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(RecentsFile::fileName());
    // The recents file's name is fixed and does not depend on the folder it is written in.
    EXPECT_EQ(RecentsFile::fileName(), "com.quorvid.rorizu.recent.plist");
    const QVector<RecentType> entries = {
        entry("A & B <1>.qvk", "/p/A & B <1>.qvk", "Smith & Sons - <Lot> \"7\""),
        entry("Zürich.qvk", "/p/Zürich.qvk", " - "),
    };
    QString error;
    ASSERT_EQ(RecentsFile::write(file, entries, "2.1", &error), RecentsFile::WriteStatus::Written);
    // The expected text has one element per line with tab indents. &, < and > become entities,
    // double quotes stay plain, non-ASCII letters are written as they are, and the file ends with
    // a newline.
    EXPECT_EQ(
        readText(file),
        QStringLiteral("<?xml version=\"1.0\" "
                       "encoding=\"UTF-8\"?>\n<QuorvixRorizuRecents>\n\t<version>2.1</version>\n"
                       "\t<recent>\n\t\t<name>A &amp; B &lt;1&gt;.qvk</name>\n\t\t<path>/p/A &amp; "
                       "B &lt;1&gt;.qvk</path>\n"
                       "\t\t<desc>Smith &amp; Sons - &lt;Lot&gt; \"7\"</desc>\n\t</recent>\n"
                       "\t<recent>\n\t\t<name>Zürich.qvk</name>\n\t\t<path>/p/Zürich.qvk</"
                       "path>\n\t\t<desc> - </desc>\n\t</recent>\n"
                       "</QuorvixRorizuRecents>\n"));
    // Reading the file back gives each field exactly as written, escapes undone.
    const RecentsFile::ReadResult back = RecentsFile::read(file);
    ASSERT_EQ(back.status, RecentsFile::ReadStatus::Read);
    ASSERT_EQ(back.entries.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(back.entries[i].Name, entries[i].Name);
        EXPECT_EQ(back.entries[i].Path, entries[i].Path);
        EXPECT_EQ(back.entries[i].Desc, entries[i].Desc);
    }
}

TEST(RecentsFile, MissingDamagedAndForeignFilesGiveNoEntries)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("r.plist");
    // Nothing has been written yet, so the path does not exist and the read reports Missing.
    EXPECT_EQ(RecentsFile::read(file).status, RecentsFile::ReadStatus::Missing);
    // Unclosed elements make the file not well formed.
    writeText(file, "<QuorvixRorizuRecents><recent><name>x</name>");
    EXPECT_EQ(RecentsFile::read(file).status, RecentsFile::ReadStatus::NotWellFormed);
    // A well-formed file under another root element still reads, but it yields no entries.
    writeText(file, "<Other><recent><name>x</name></recent></Other>");
    const RecentsFile::ReadResult other = RecentsFile::read(file);
    EXPECT_EQ(other.status, RecentsFile::ReadStatus::Read);
    EXPECT_TRUE(other.entries.isEmpty());
    // A missing child reads as empty text.
    writeText(file,
              "<QuorvixRorizuRecents><recent><path>/a.qvk</path></recent></QuorvixRorizuRecents>");
    const RecentsFile::ReadResult partial = RecentsFile::read(file);
    ASSERT_EQ(partial.entries.size(), 1);
    EXPECT_EQ(partial.entries[0].Name, QString());
    EXPECT_EQ(partial.entries[0].Path, "/a.qvk");

    // A folder that is really a file: nothing can be created there.
    QString error;
    // The path runs through a regular file, so no file can be created there.
    EXPECT_EQ(RecentsFile::write(file + "/r.plist", {}, "2.1", &error),
              RecentsFile::WriteStatus::NotCreated);
}

TEST(RecentsFile, AddingMovesAProjectToTheTopOnce)
{
    QVector<RecentType> list = {entry("a.qvk", "/p/a.qvk", "x"), entry("b.qvk", "/p/B.qvk", "y"),
                                entry("c.qvk", "/p/c.qvk", "z")};
    // The b entry's stored path differs from the added one only in letter case. It is replaced at
    // the top, not duplicated, so the list keeps three entries. The description joins the two
    // parts with " - ", and here the second part is empty.
    RecentsFile::addToTop(list, "b.qvk", "/p/b.qvk", "North", QString());
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].Path, "/p/b.qvk");
    EXPECT_EQ(list[0].Desc, "North - ");
    EXPECT_EQ(list[1].Path, "/p/a.qvk");
    EXPECT_EQ(list[2].Path, "/p/c.qvk");
    // A project not yet listed grows the list by one. Two empty description parts still give " -
    // ".
    RecentsFile::addToTop(list, "d.qvk", "/p/d.qvk", QString(), QString());
    EXPECT_EQ(list.size(), 4);
    EXPECT_EQ(list[0].Desc, " - ");
}

} // namespace
