// Whole-file writes: a failure at any byte keeps the earlier file, and new files left by an
// interrupted write are cleared away.
#include "BoundByPermissions.h"
#include "OtherCopy.h"
#include "TestSupport.h"

#include "model/AtomicTextFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace
{

// Makes every write fail as on a full disk while it lives.
struct FullDisk {
    FullDisk()
    {
        AtomicTextFile::setWriteHook([](qint64) { return false; });
    }
    ~FullDisk() { AtomicTextFile::setWriteHook({}); }
};

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

TEST(AtomicTextFile, WritesEveryLineAndReplacesTheFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.xml");
    writeText(path, "old");
    QString error;
    ASSERT_TRUE(AtomicTextFile::writeLines(path, {"one", QString(70000, 'x'), ""}, &error));
    EXPECT_EQ(readText(path), "one\n" + QString(70000, 'x') + "\n\n");
    EXPECT_EQ(entries(dir.path()), QStringList{"a.xml"});
}

TEST(AtomicTextFile, FullDiskKeepsTheEarlierFileAndSaysWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.xml");
    writeText(path, "earlier");
    {
        // Smaller than any write buffer: the failure must still be seen.
        FullDisk full;
        QString error;
        EXPECT_FALSE(AtomicTextFile::writeLines(path, {"x"}, &error));
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(readText(path), "earlier");
    EXPECT_EQ(entries(dir.path()), QStringList{"a.xml"});

    // A folder where the file belongs is refused without touching it.
    QDir(dir.path()).mkdir("b.xml");
    QString error;
    EXPECT_FALSE(AtomicTextFile::writeLines(dir.filePath("b.xml"), {"x"}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(dir.filePath("b.xml")).isDir());
}

// Only files the writer made are ever taken for its leftovers: their names carry its mark. A
// name of the user's that merely looks like one (of the marker and six letters, or with a
// check code made up or moved from another name) is the user's file and stays.
TEST(AtomicTextFile, LeftoversOfInterruptedWritesAreRemovedAndNothingElse)
{
    QTemporaryDir dir, elsewhere;
    const QString otherLeft = leftoverOfKilledWrite(elsewhere.filePath("b"));
    const QString left = leftoverOfKilledWrite(dir.filePath("a.xml"));
    ASSERT_TRUE(left.startsWith("a.xml.qvwrite-")) << left.toStdString();
    const QString code = left.right(10);
    QStringList kept = {"a.xml.damaged",
                        "a.xml.backup",
                        "a.xml.qvwrite-12345",
                        "a.xml.qvwrite-Ab12Cd",
                        "notes.qvwrite-backup",
                        "budget.qvwrite-2024Q3",
                        "notes.qvwrite",
                        "a.xml.qvwrite-Ab12Cd0123456789",
                        "c.xml.qvwrite-" + left.mid(14, 6) + code,
                        "a.xml.qvwrite-" + otherLeft.mid(10, 6) + code};
    for (const QString &name : kept)
        writeText(dir.filePath(name), "x");
    EXPECT_EQ(AtomicTextFile::removeLeftovers(dir.path()), 1);
    kept.sort();
    EXPECT_EQ(entries(dir.path()), kept);
    EXPECT_EQ(AtomicTextFile::removeLeftovers(QString()), 0);
}

// A write cut short by the program's end (here another copy of the program killed in the middle
// of one) leaves its new file beside the file; the next write in that folder clears it, and
// what any other file's write left there, never a write still under way.
TEST(AtomicTextFile, WhatAKilledWriteLeftGoesWithTheNextWriteInItsFolder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("plan.qvk");
    writeText(path, "earlier");
    {
        OtherCopy killed;
        const QString left = killed.start(path, OtherCopy::Locks::Shared);
        ASSERT_TRUE(left.startsWith("plan.qvk.qvwrite-")) << left.toStdString();
        killed.kill();
        EXPECT_EQ(entries(dir.path()), (QStringList{"plan.qvk", left}));
    }

    AtomicTextFile::Stream underWay; // a write of the same file in progress meanwhile
    ASSERT_TRUE(underWay.open(path));
    QString error;
    ASSERT_TRUE(AtomicTextFile::writeLines(path, {"saved"}, &error));
    EXPECT_EQ(readText(path), "saved\n");
    const std::string held = QFileInfo(underWay.fileName()).fileName().toStdString();
    EXPECT_EQ(entries(dir.path()).join(' ').toStdString(), "plan.qvk " + held);

    // A picture's export killed mid-write goes with the next write of any file there; a file
    // of the user's named like one stays.
    ASSERT_FALSE(leftoverOfKilledWrite(dir.filePath("c.png")).isEmpty());
    writeText(dir.filePath("notes.qvwrite-backup"), "the user's");
    ASSERT_TRUE(AtomicTextFile::writeLines(dir.filePath("notes.txt"), {"x"}, &error));
    EXPECT_EQ(entries(dir.path()).join(' ').toStdString(),
              "notes.qvwrite-backup notes.txt plan.qvk " + held);
}

// Another running copy of the program saving the same file keeps its new file, whether its lock
// is seen here (a local disk) or not (a network folder whose locks stay on each machine): this
// copy's clearing and its own save of the file leave it, and the other copy's save ends well.
TEST(AtomicTextFile, ASaveUnderWayInAnotherCopyIsNeverRemoved)
{
    for (const OtherCopy::Locks locks : {OtherCopy::Locks::Shared, OtherCopy::Locks::NotShared}) {
        SCOPED_TRACE(locks == OtherCopy::Locks::Shared ? "locks shared" : "locks not shared");
        QTemporaryDir dir;
        const QString path = dir.filePath("plan.qvk");
        writeText(path, "earlier");
        OtherCopy other;
        const QString its = other.start(path, locks);
        ASSERT_FALSE(its.isEmpty());
        {
            std::optional<UnsharedLocks> unshared;
            if (locks == OtherCopy::Locks::NotShared)
                unshared.emplace();
            EXPECT_EQ(AtomicTextFile::removeLeftovers(dir.path()), 0);
            EXPECT_EQ(AtomicTextFile::removeLeftoversOf(path), 0);
            QString error;
            ASSERT_TRUE(AtomicTextFile::writeLines(path, {"this copy's"}, &error));
            EXPECT_EQ(entries(dir.path()), (QStringList{"plan.qvk", its}));
        }
        EXPECT_EQ(other.finish(), "saved");
        EXPECT_TRUE(readText(path).endsWith("the other copy's end\n"));
        EXPECT_EQ(entries(dir.path()), QStringList{"plan.qvk"});
    }
}

// Where locks cannot be told to reach every copy, a file of the writer's naming that nobody
// seems to hold is a leftover only once nothing was written to it for an hour; a time ahead of
// this machine's clock (another machine's) keeps it too.
TEST(AtomicTextFile, WhereLocksAreNotSeenOnlyAQuietLeftoverIsRemoved)
{
    const struct {
        int minutesAgo;
        bool removed;
    } cases[] = {{0, false}, {30, false}, {59, false}, {-10, false}, {61, true}, {60 * 24, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.minutesAgo);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.xml");
        const QString leftover = dir.filePath(leftoverOfKilledWrite(path));
        QFile file(leftover);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * c.minutesAgo),
                                     QFileDevice::FileModificationTime));
        file.close();
        UnsharedLocks unshared;
        // Every way in judges alike: the folder's clearing, a file's, and a write of that file.
        EXPECT_EQ(AtomicTextFile::removeLeftovers(dir.path()), c.removed ? 1 : 0);
        EXPECT_EQ(AtomicTextFile::removeLeftoversOf(path), 0);
        ASSERT_TRUE(AtomicTextFile::writeLines(path, {"saved"}, nullptr));
        EXPECT_EQ(QFileInfo::exists(leftover), !c.removed);
    }
}

// The writer checks that it holds its lock. Where a lock is trusted to keep its file from being
// cleared away, a refused one fails the write before anything is written, with the reason;
// where locks are not trusted anyway, the write goes on. The same whether the file system makes
// the writer's file without a name first or names it as it is made.
TEST(AtomicTextFile, AWriteWhoseLockIsRefusedFailsOnlyWhereLocksAreTrusted)
{
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "made without a name first" : "named as it is made");
        QTemporaryDir dir;
        const QString path = dir.filePath("a.xml");
        writeText(path, "earlier");
        AtomicTextFile::FolderTest refused;
        refused.noUnnamedFiles = !unnamed;
        refused.locksRefused = true;
        AtomicTextFile::setFolderTest(refused);
        QString error;
        EXPECT_FALSE(AtomicTextFile::writeLines(path, {"new"}, &error));
        EXPECT_EQ(error,
                  QStringLiteral("No file can be made in the folder \"%1\" (%2), so \"%3\" was "
                                 "not written.")
                      .arg(dir.path(), QString::fromLocal8Bit(std::strerror(ENOLCK)), path));
        EXPECT_EQ(readText(path), "earlier");
        EXPECT_EQ(entries(dir.path()), QStringList{"a.xml"});

        refused.cannotTell = true;
        AtomicTextFile::setFolderTest(refused);
        EXPECT_TRUE(AtomicTextFile::writeLines(path, {"new"}, &error));
        AtomicTextFile::setFolderTest({});
        EXPECT_EQ(readText(path), "new\n");
        EXPECT_EQ(entries(dir.path()), QStringList{"a.xml"});

        // A file named as it is made is held as any while the write runs: a clearing of the
        // folder leaves it.
        refused = {};
        refused.noUnnamedFiles = !unnamed;
        AtomicTextFile::setFolderTest(refused);
        AtomicTextFile::Stream stream;
        ASSERT_TRUE(stream.open(path)) << stream.errorString().toStdString();
        EXPECT_EQ(AtomicTextFile::removeLeftovers(dir.path()), 0);
        EXPECT_TRUE(stream.write(QByteArray("streamed")) && stream.commit())
            << stream.errorString().toStdString();
        AtomicTextFile::setFolderTest({});
        EXPECT_EQ(readText(path), "streamed");
    }
}

// The streaming form, as a download uses it: pieces written as they come, read back, then moved
// into place or dropped.
TEST(AtomicTextFile, StreamWritesPiecesAndMovesThemIntoPlace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("data.bin");
    writeText(path, "old");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    AtomicTextFile::Stream out;
    ASSERT_TRUE(out.open(path)) << out.errorString().toStdString();
    ASSERT_TRUE(out.write("first,"));
    ASSERT_TRUE(out.write(QByteArray(100000, 'y')));
    EXPECT_EQ(out.size(), 100006);
    // The new file is open to nobody the file is closed to meanwhile.
    EXPECT_EQ(QFile::permissions(out.fileName()) & 0x0777,
              QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    char back[6];
    EXPECT_EQ(out.readAt(0, back, 6), 6);
    EXPECT_EQ(QByteArray(back, 6), "first,");
    EXPECT_EQ(readText(path), "old");
    ASSERT_TRUE(out.commit());
    EXPECT_EQ(readText(path), "first," + QString(100000, 'y'));
    EXPECT_EQ(QFile::permissions(path) & 0x0777,
              QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    EXPECT_EQ(entries(dir.path()), QStringList{"data.bin"});

    // Dropped: the old file stays and the new one goes.
    AtomicTextFile::Stream dropped;
    ASSERT_TRUE(dropped.open(path));
    ASSERT_TRUE(dropped.write("never"));
    dropped.discard();
    EXPECT_EQ(readText(path), "first," + QString(100000, 'y'));
    EXPECT_EQ(entries(dir.path()), QStringList{"data.bin"});
}

// A file that is a link (a project in a synced folder, preferences in a dotfiles folder) is
// written where the link leads, in that folder, and the link stays and shows the new content.
TEST(AtomicTextFile, ALinkIsWrittenThroughToTheFileItLeadsTo)
{
    QTemporaryDir dir, outside;
    const QString target = outside.filePath("real.xml");
    writeText(target, "earlier");
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // Left by a cut-short write of the target, beside it, and a link named as such a file.
    ASSERT_FALSE(leftoverOfKilledWrite(target).isEmpty());
    const QString linkLikeLeftover = outside.filePath(leftoverOfKilledWrite(target));
    ASSERT_TRUE(QFile::remove(linkLikeLeftover));
    ASSERT_TRUE(QFile::link(target, linkLikeLeftover));
    // A chain: a relative link to a link that leads out of the folder.
    const QString path = dir.filePath("a.xml");
    ASSERT_TRUE(QFile::link(target, dir.filePath("b.xml")));
    ASSERT_TRUE(::symlink("b.xml", QFile::encodeName(path).constData()) == 0);

    AtomicTextFile::Stream out;
    ASSERT_TRUE(out.open(path)) << out.errorString().toStdString();
    EXPECT_EQ(QFileInfo(out.fileName()).absolutePath(),
              QFileInfo(outside.path()).canonicalFilePath());
    ASSERT_TRUE(out.write("new"));
    ASSERT_TRUE(out.commit());
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_TRUE(QFileInfo(dir.filePath("b.xml")).isSymLink());
    EXPECT_EQ(readText(path), "new");
    EXPECT_EQ(readText(target), "new");
    EXPECT_EQ(QFile::permissions(target) & 0x0777,
              QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    EXPECT_EQ(entries(dir.path()), (QStringList{"a.xml", "b.xml"}));
    EXPECT_EQ(entries(outside.path()),
              (QStringList{"real.xml", QFileInfo(linkLikeLeftover).fileName()}));

    // Clearing a file's leftovers goes where its link leads, too.
    ASSERT_FALSE(leftoverOfKilledWrite(target).isEmpty());
    EXPECT_EQ(AtomicTextFile::removeLeftoversOf(path), 1);

    // A link to a file not there yet makes a plain file where it leads.
    const QString later = outside.filePath("later.xml");
    ASSERT_TRUE(QFile::link(later, dir.filePath("later.xml")));
    ASSERT_TRUE(AtomicTextFile::writeBytes(dir.filePath("later.xml"), "made", nullptr));
    EXPECT_TRUE(QFileInfo(dir.filePath("later.xml")).isSymLink());
    EXPECT_FALSE(QFileInfo(later).isSymLink());
    EXPECT_EQ(readText(later), "made");
}

// A ".." after a link is taken where the system takes it, above the link's target: every way of
// writing it (a dot, a doubled slash, a link to a link, a path from the current folder) writes
// the file a read by the same path reads, and the file its text names with the link struck out
// stays as it was. The destination and its folder say where the write lands.
TEST(AtomicTextFile, ADotDotAfterALinkWritesTheFileTheSystemMeans)
{
    QTemporaryDir dir;
    const QString t = QFileInfo(dir.path()).canonicalFilePath();
    ASSERT_TRUE(QDir().mkpath(t + "/home/d"));
    ASSERT_TRUE(QDir().mkpath(t + "/links"));
    ASSERT_TRUE(QFile::link(t + "/home/d", t + "/links/lnk"));
    ASSERT_TRUE(QFile::link(t + "/links/lnk", t + "/links/again"));
    ASSERT_EQ(::symlink("../home/d", QFile::encodeName(t + "/links/rel").constData()), 0);
    const QString meant = t + "/home/x.qvk";
    const QString other = t + "/links/x.qvk";
    std::optional<InFolder> links(std::in_place, t + "/links");
    ASSERT_TRUE(links->entered());
    for (const QString &path :
         {t + "/links/lnk/../x.qvk", t + "/links/lnk/./../x.qvk", t + "/links/lnk//../x.qvk",
          t + "/links/again/../x.qvk", t + "/links/rel/../x.qvk", QStringLiteral("lnk/../x.qvk")}) {
        SCOPED_TRACE(path.toStdString());
        writeText(meant, "the file read");
        writeText(other, "another file");
        const AtomicTextFile::Destination to = AtomicTextFile::destination(path);
        EXPECT_EQ(to.obstacle, AtomicTextFile::Obstacle::None) << to.reason.toStdString();
        EXPECT_EQ(QFileInfo(to.folder).canonicalFilePath(), t + "/home") << to.folder.toStdString();
        QString error;
        EXPECT_TRUE(AtomicTextFile::writeBytes(path, "saved", &error)) << error.toStdString();
        EXPECT_EQ(readText(path), "saved");
        EXPECT_EQ(readText(meant), "saved");
        EXPECT_EQ(readText(other), "another file");
    }
    // A ".." after a name that is not there fails as the system fails it, making nothing.
    QString error;
    EXPECT_FALSE(AtomicTextFile::writeBytes(t + "/links/none/../x.qvk", "saved", &error));
    EXPECT_EQ(readText(other), "another file");
    links.reset();
    EXPECT_EQ(entries(t + "/home/d"), QStringList());
}

// Links that lead nowhere a file can be written are refused with the reason, naming the link
// the user chose, and nothing changes.
TEST(AtomicTextFile, ALinkThatLeadsNowhereWritableIsRefused)
{
    QTemporaryDir dir, outside;
    const struct {
        const char *name;
        QString to;
        const char *error;
    } cases[] = {
        {"missing-folder.xml", outside.filePath("none/a.xml"),
         "The link \"%1\" leads into a folder that is not there."},
        {"folder.xml", outside.path(), "A folder stands where the file \"%1\" belongs."},
        {"loop.xml", dir.filePath("loop2.xml"), "The link \"%1\" leads round in a loop."},
    };
    ASSERT_TRUE(QFile::link(dir.filePath("loop.xml"), dir.filePath("loop2.xml")));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(QFile::link(c.to, path));
        QString error;
        EXPECT_FALSE(AtomicTextFile::writeBytes(path, "new", &error));
        EXPECT_EQ(error, QString::fromLatin1(c.error).arg(path));
        EXPECT_TRUE(QFileInfo(path).isSymLink());
        EXPECT_EQ(AtomicTextFile::removeLeftoversOf(path), 0);
    }
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDir::Name),
              (QStringList{"folder.xml", "loop.xml", "loop2.xml", "missing-folder.xml"}));
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
}

// The program's own folders are written without following any link: a link where the file
// belongs is replaced, never written through, and a folder that is a link is refused.
TEST(AtomicTextFile, NeverFollowWritesNoLink)
{
    QTemporaryDir dir, outside;
    const QString victim = outside.filePath("victim.txt");
    writeText(victim, "untouched");
    const QString path = dir.filePath("data.bin");
    ASSERT_TRUE(QFile::link(victim, path));
    AtomicTextFile::Stream replaced;
    ASSERT_TRUE(replaced.open(path, AtomicTextFile::Links::NeverFollow));
    EXPECT_EQ(QFileInfo(replaced.fileName()).absolutePath(),
              QFileInfo(dir.path()).absoluteFilePath());
    ASSERT_TRUE(replaced.write("new"));
    ASSERT_TRUE(replaced.commit());
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(readText(path), "new");
    EXPECT_EQ(readText(victim), "untouched");

    const QString linkedFolder = dir.filePath("temp");
    ASSERT_TRUE(QFile::link(outside.path(), linkedFolder));
    AtomicTextFile::Stream refused;
    EXPECT_FALSE(refused.open(linkedFolder + "/data.bin", AtomicTextFile::Links::NeverFollow));
    EXPECT_FALSE(refused.errorString().isEmpty());
    EXPECT_FALSE(refused.write("x"));
    const QString left = leftoverOfKilledWrite(outside.filePath("x"));
    ASSERT_FALSE(left.isEmpty());
    EXPECT_EQ(AtomicTextFile::removeLeftovers(linkedFolder, AtomicTextFile::Links::NeverFollow), 0);
    EXPECT_EQ(entries(outside.path()), (QStringList{"victim.txt", left}));
}

// What was put in the new file's place is not the stream's to remove.
TEST(AtomicTextFile, StreamRemovesOnlyTheFileItMade)
{
    QTemporaryDir dir, outside;
    const QString victim = outside.filePath("victim.txt");
    writeText(victim, "untouched");
    AtomicTextFile::Stream out;
    ASSERT_TRUE(out.open(dir.filePath("data.bin")));
    const QString made = out.fileName();
    ASSERT_TRUE(QFile::remove(made));
    ASSERT_TRUE(QFile::link(victim, made));
    out.discard();
    EXPECT_TRUE(QFileInfo(made).isSymLink());
    EXPECT_EQ(readText(victim), "untouched");
}

TEST(AtomicTextFile, StreamStopsAtTheFirstFailedWrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("data.bin");
    writeText(path, "earlier");
    AtomicTextFile::Stream out;
    ASSERT_TRUE(out.open(path));
    ASSERT_TRUE(out.write("piece one"));
    {
        FullDisk full;
        EXPECT_FALSE(out.write("piece two"));
    }
    EXPECT_FALSE(out.errorString().isEmpty());
    EXPECT_FALSE(out.write("piece three")); // the disk came back; the file has a hole
    EXPECT_FALSE(out.commit());
    EXPECT_EQ(readText(path), "earlier");
    EXPECT_EQ(entries(dir.path()), QStringList{"data.bin"});
}

// A new file is as open to others as the user's umask says; a file that was there keeps its
// permissions, but never runs as its owner or group (setuid, setgid). A copy of a file is no
// more open than the original.
TEST(AtomicTextFile, ANewFileFollowsTheUmaskAndAnOldOneKeepsItsPermissions)
{
    const struct {
        mode_t umask;
        mode_t before; // 0: no file there
        mode_t after;
    } cases[] = {
        {077, 0, 0600},     {022, 0, 0644},     {002, 0, 0664},     {077, 0644, 0644},
        {022, 04755, 0755}, {022, 02750, 0750}, {077, 06775, 0775}, {000, 0400, 0400},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::asprintf("umask %03o, before %04o", c.umask, c.before).toStdString());
        QTemporaryDir dir;
        const QString path = dir.filePath("plan.qvk");
        if (c.before != 0) {
            writeText(path, "earlier");
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.before), 0);
        }
        const mode_t was = ::umask(c.umask);
        const bool written = AtomicTextFile::writeBytes(path, "new", nullptr);
        ::umask(was);
        ASSERT_TRUE(written);
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.after);
    }

    QTemporaryDir dir;
    const QString original = dir.filePath("prefs.plist");
    writeText(original, "private");
    ASSERT_EQ(::chmod(QFile::encodeName(original).constData(), 0640), 0);
    const mode_t was = ::umask(002);
    const bool copied = AtomicTextFile::writeCopy(dir.filePath("prefs.plist.damaged"), "private",
                                                  original, nullptr);
    ::umask(was);
    ASSERT_TRUE(copied);
    EXPECT_EQ(QFile::permissions(dir.filePath("prefs.plist.damaged")) & 0x0777,
              QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
}

// Every name the folder takes can be written, however little room it leaves for the new file's
// marker and six characters: that file is then named after as much of the name as leaves room,
// never half a character, and what a killed write of it left is still told as its leftover.
TEST(AtomicTextFile, ANameAsLongAsTheFolderTakesIsWrittenAndItsLeftoversFound)
{
    QTemporaryDir dir;
    const long longest = ::pathconf(QFile::encodeName(dir.path()).constData(), _PC_NAME_MAX);
    ASSERT_GT(longest, 20);
    // Two-byte letters from the name's first byte or from its second: a cut for room falls on a
    // character's first byte or inside a character.
    for (const QString &lead : {QString(), QStringLiteral("a")}) {
        QString name = lead;
        while (QFile::encodeName(name).size() + 2 + 4 <= longest)
            name += QStringLiteral("ж");
        name += QStringLiteral(".qvk");
        const qsizetype bytes = QFile::encodeName(name).size();
        SCOPED_TRACE(bytes);
        ASSERT_GT(bytes + 15, longest);
        const QString path = dir.filePath(name);
        QString error;
        ASSERT_TRUE(AtomicTextFile::writeLines(path, {"first"}, &error)) << error.toStdString();
        EXPECT_EQ(readText(path), "first\n");

        OtherCopy killed;
        const QString left = killed.start(path, OtherCopy::Locks::Shared);
        ASSERT_FALSE(left.isEmpty());
        killed.kill();
        const QByteArray leftBytes = QFile::encodeName(left);
        EXPECT_LE(leftBytes.size(), longest);
        EXPECT_EQ(QString::fromUtf8(leftBytes).toUtf8(), leftBytes); // whole characters
        EXPECT_TRUE(left.startsWith(name.left(100)));
        EXPECT_EQ(AtomicTextFile::removeLeftoversOf(path), 1);
        ASSERT_TRUE(AtomicTextFile::writeLines(path, {"second"}, &error)) << error.toStdString();
        EXPECT_EQ(readText(path), "second\n");
        EXPECT_EQ(entries(dir.path()), QStringList{name});
        QFile::remove(path);
    }
}

// Where a write lands and what stands in its way, as the checks before a write see it: in the
// folder of the file a link leads to, whatever the link's own folder allows.
TEST(AtomicTextFile, TheDestinationIsWhereALinkLeads)
{
    QTemporaryDir dir, outside;
    const QString target = outside.filePath("real.pdf");
    const QString link = dir.filePath("out.pdf");
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_TRUE(::symlink("out.pdf", QFile::encodeName(dir.filePath("chain.pdf")).constData()) ==
                0);
    ASSERT_TRUE(QFile::link(outside.filePath("none/x.pdf"), dir.filePath("broken.pdf")));
    QDir(dir.path()).mkdir("folder.pdf");
    const QString real = QFileInfo(outside.path()).canonicalFilePath();

    using AtomicTextFile::Obstacle;
    const struct {
        QString path;
        QString lands;
        Obstacle obstacle;
    } cases[] = {
        {link, real + "/real.pdf", Obstacle::None},
        {dir.filePath("chain.pdf"), real + "/real.pdf", Obstacle::None},
        {dir.filePath("plain.pdf"), dir.filePath("plain.pdf"), Obstacle::None},
        {dir.filePath("broken.pdf"), dir.filePath("broken.pdf"), Obstacle::BrokenLink},
        {dir.filePath("folder.pdf"), dir.filePath("folder.pdf"), Obstacle::FolderStands},
        {dir.filePath("none/x.pdf"), dir.filePath("none/x.pdf"), Obstacle::NoFolder},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const AtomicTextFile::Destination to = AtomicTextFile::destination(c.path);
        EXPECT_EQ(to.path, c.lands);
        EXPECT_EQ(to.obstacle, c.obstacle);
        EXPECT_EQ(to.reason.isEmpty(), c.obstacle == Obstacle::None);
    }
    EXPECT_EQ(AtomicTextFile::destination(dir.filePath("broken.pdf")).reason,
              QStringLiteral("The link \"%1\" leads into a folder that is not there.")
                  .arg(dir.filePath("broken.pdf")));
    EXPECT_FALSE(QFileInfo::exists(target)); // nothing was made on the way
}

// The same, where permissions bind: a link in a folder the user may not write in, leading to one
// the user may, is written; a link the other way round is not, and neither is a file there
// that the user may not write.
TEST(AtomicTextFile, TheDestinationsPermissionsAreTheTargetFolders)
{
    if (BoundByPermissions::ranInChild())
        return;
    QTemporaryDir closed, open;
    const QString intoOpen = closed.filePath("out.pdf");
    ASSERT_TRUE(QFile::link(open.filePath("real.pdf"), intoOpen));
    const QString intoClosed = open.filePath("back.pdf");
    ASSERT_TRUE(QFile::link(closed.filePath("real.pdf"), intoClosed));
    const QString readOnly = open.filePath("kept.pdf");
    writeText(readOnly, "kept");
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    QFile::setPermissions(closed.path(), QFile::ReadOwner | QFile::ExeOwner);

    using AtomicTextFile::Obstacle;
    EXPECT_EQ(AtomicTextFile::destination(intoOpen).obstacle, Obstacle::None);
    EXPECT_EQ(AtomicTextFile::destination(intoClosed).obstacle, Obstacle::NotPermitted);
    EXPECT_EQ(AtomicTextFile::destination(readOnly).obstacle, Obstacle::FileReadOnly);
    EXPECT_EQ(AtomicTextFile::destination(closed.filePath("new.pdf")).obstacle,
              Obstacle::NotPermitted);
    QString error;
    EXPECT_TRUE(AtomicTextFile::writeBytes(intoOpen, "through", &error)) << error.toStdString();
    EXPECT_EQ(readText(open.filePath("real.pdf")), "through");
    QFile::setPermissions(closed.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
