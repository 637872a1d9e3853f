// The writer goes nowhere the system itself would not let the user write: a link or a file that
// a stranger may have put in a folder everyone may write in (as /tmp) is neither followed nor
// written, and a file the disk keeps from being rewritten (append-only, immutable) is refused
// before anything is made, each in words that name it and say why.
#include "AnotherUser.h"
#include "TestSupport.h"

#include "model/AtomicTextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <linux/fs.h>
#include <optional>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace
{

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void makeFolder(const QString &path, mode_t mode, const char *owner, const char *group)
{
    ASSERT_TRUE(QDir().mkpath(path));
    ASSERT_EQ(
        ::chown(encoded(path).constData(), AnotherUser::uidOf(owner), AnotherUser::gidOf(group)),
        0);
    ASSERT_EQ(::chmod(encoded(path).constData(), mode), 0);
}

void makeFile(const QString &path, const QString &text, mode_t mode, const char *owner)
{
    writeText(path, text);
    ASSERT_EQ(::chown(encoded(path).constData(), AnotherUser::uidOf(owner), uid_t(-1)), 0);
    ASSERT_EQ(::chmod(encoded(path).constData(), mode), 0);
}

void makeLink(const QString &path, const QString &to, const char *owner)
{
    QFile::remove(path);
    ASSERT_EQ(::symlink(encoded(to).constData(), encoded(path).constData()), 0);
    ASSERT_EQ(::lchown(encoded(path).constData(), AnotherUser::uidOf(owner), gid_t(-1)), 0);
}

// Writes `path` as `user` (the superuser where null); the error, or empty when it was written.
QString writeAs(const char *user, const QString &path,
                AtomicTextFile::Naming naming = AtomicTextFile::Naming::User)
{
    std::optional<AnotherUser> as;
    if (user)
        as.emplace(user, "users");
    QString error;
    if (!AtomicTextFile::writeBytes(path, "saved", &error, naming))
        return error.isEmpty() ? QStringLiteral("(no reason)") : error;
    return {};
}

AtomicTextFile::Destination destinationAs(const char *user, const QString &path)
{
    std::optional<AnotherUser> as;
    if (user)
        as.emplace(user, "users");
    return AtomicTextFile::destination(path);
}

// A mark on the disk (append-only, immutable) on a file or a folder while it lives; marking needs
// the superuser, and a file system that keeps such marks.
class DiskMark
{
public:
    DiskMark(const QString &path, int flag)
    {
        m_fd = ::open(encoded(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        int flags = 0;
        if (m_fd >= 0 && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            m_flags = flags;
            flags |= flag;
            m_set = ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (!m_set)
            m_error = std::strerror(errno);
    }
    ~DiskMark()
    {
        if (m_set) {
            EXPECT_EQ(::ioctl(m_fd, FS_IOC_SETFLAGS, &m_flags), 0);
        }
        if (m_fd >= 0)
            ::close(m_fd);
    }
    DiskMark(const DiskMark &) = delete;
    DiskMark &operator=(const DiskMark &) = delete;

    bool isSet() const { return m_set; }
    std::string error() const { return m_error; }

private:
    int m_fd = -1;
    int m_flags = 0;
    bool m_set = false;
    std::string m_error;
};

// The marks the disk keeps a file or a folder from change with, and the letter that lifts each.
const struct {
    int flag;
    QString mark;
    QString lift;
} kMarks[] = {
    {FS_APPEND_FL, "append-only", "a"},
    {FS_IMMUTABLE_FL, "immutable", "i"},
};

// A folder everyone may write in that keeps each name to its owner (the sticky bit, as /tmp),
// and one without the sticky bit, both the superuser's: the tests play other users, and mark
// files on the disk, which only the superuser may.
class AtomicTextFileStrangers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString why = AnotherUser::whyNotSharing("nobody", "users");
        if (!why.isEmpty())
            GTEST_SKIP() << why.toStdString() << " (links and files are given to other users)";
        ASSERT_TRUE(shared.isValid());
        makeFolder(everyones, 01777, "root", "root");
        makeFolder(open, 0777, "root", "root");
    }

    SharedFolder shared;
    const QString everyones = shared.filePath("tmp");
    const QString open = shared.filePath("open");
};

} // namespace

// In a folder everyone may write in that keeps each name to its owner, a link is followed only
// where it is the user's own or the folder owner's: another's may have been put there to lead
// a save into the user's private file, and neither the user nor the superuser writes through
// it. Elsewhere (a folder without the sticky bit) a link is followed as ever.
TEST_F(AtomicTextFileStrangers, AStrangersLinkInAFolderOfEveryonesIsNeverFollowed)
{
    const QString mine = shared.filePath("mine");
    makeFolder(mine, 0700, "nobody", "users");
    const QString secret = mine + "/secret.qvk";
    const QString planted = everyones + "/report.pdf";

    const struct {
        const char *name;
        QString folder;
        const char *linkOwner;
        const char *user;
        bool followed;
    } cases[] = {
        {"a stranger's link, written by the user it leads to", everyones, "daemon", "nobody",
         false},
        {"a stranger's link, written by the superuser", everyones, "daemon", nullptr, false},
        {"the user's own link", everyones, "nobody", "nobody", true},
        {"a link of the folder's owner", everyones, "root", "nobody", true},
        {"a stranger's link in a folder without the sticky bit", open, "daemon", "nobody", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        makeFile(secret, "secret", 0600, "nobody");
        const QString link = c.folder + "/report.pdf";
        makeLink(link, secret, c.linkOwner);
        const QStringList before = entries(c.folder);
        const QString error = writeAs(c.user, link);
        const AtomicTextFile::Destination to = destinationAs(c.user, link);
        if (c.followed) {
            EXPECT_EQ(error, QString());
            EXPECT_EQ(readText(secret), "saved");
            EXPECT_EQ(to.obstacle, AtomicTextFile::Obstacle::None);
        } else {
            const QString expected =
                QStringLiteral(
                    "The link \"%1\" was not followed, and nothing was written: it belongs to "
                    "daemon and lies in \"%2\", a folder where anyone may put a name, so anyone "
                    "could have put it there to lead your file into another. The system follows "
                    "no such link for you, and neither does this program. Choose another name, "
                    "or a folder of your own.")
                    .arg(link, c.folder);
            EXPECT_EQ(error, expected);
            EXPECT_EQ(to.obstacle, AtomicTextFile::Obstacle::Stranger);
            EXPECT_EQ(to.reason, expected);
            EXPECT_EQ(readText(secret), "secret");
            EXPECT_EQ(entries(c.folder), before);
            EXPECT_EQ(entries(mine), QStringList{"secret.qvk"});
            EXPECT_TRUE(QFileInfo(link).isSymLink());
        }
        QFile::remove(link);
    }

    // A chain whose second link is the stranger's names that link; the program's own files are
    // not the user's to save elsewhere, and the words say whom to ask.
    makeFile(secret, "secret", 0600, "nobody");
    makeLink(planted, secret, "daemon");
    const QString own = mine + "/prefs.plist";
    makeLink(own, planted, "nobody");
    const QString error = writeAs("nobody", own, AtomicTextFile::Naming::Program);
    EXPECT_TRUE(error.startsWith(QStringLiteral("The link \"%1\" was not followed").arg(planted)))
        << error.toStdString();
    EXPECT_TRUE(error.endsWith("Ask daemon, or the owner of the folder, to remove it."))
        << error.toStdString();
    EXPECT_EQ(readText(secret), "secret");
}

// Every link on the way is judged as the last one is: a stranger's link to a folder, in a folder
// everyone may write in, is not followed, whether the path names it, a link of the user's own
// leads through it, or a link on the other side leads on; the folders the program makes are not
// made through it either. The user's own folder links, the folder owner's, those in folders
// without the sticky bit and relative ones lead on as ever.
TEST_F(AtomicTextFileStrangers, AStrangersLinkAnywhereOnTheWayIsNeverFollowed)
{
    const QString mine = shared.filePath("mine");
    const QString theirs = shared.filePath("theirs");
    makeFolder(mine, 0755, "nobody", "users");
    makeFolder(mine + "/sub", 0755, "nobody", "users");
    makeFolder(theirs, 0755, "daemon", "users");
    const QString secret = mine + "/secret.qvk";
    const QString work = everyones + "/work";
    makeLink(work, mine, "daemon");                     // the stranger's folder link
    makeLink(everyones + "/via", theirs, "daemon");     // the stranger's, to a folder of theirs...
    makeLink(theirs + "/secret.qvk", secret, "daemon"); // ...whose link leads to the user's file
    makeLink(mine + "/through.qvk", work + "/secret.qvk", "nobody");
    makeLink(everyones + "/own", mine, "nobody");
    makeLink(everyones + "/rooted", mine, "root");
    makeLink(open + "/work", mine, "daemon");
    makeLink(mine + "/up.qvk", "sub/../secret.qvk", "nobody");

    const struct {
        const char *name;
        QString path;
        const char *user;
        QString stranger; // the link named, where the write is refused
    } cases[] = {
        {"a stranger's folder link on the way", work + "/secret.qvk", "nobody", work},
        {"the same, written by the superuser", work + "/secret.qvk", nullptr, work},
        {"a stranger's folder link to a link of theirs", everyones + "/via/secret.qvk", "nobody",
         everyones + "/via"},
        {"the user's own link through a stranger's folder link", mine + "/through.qvk", "nobody",
         work},
        {"the user's own folder link", everyones + "/own/secret.qvk", "nobody", QString()},
        {"a folder link of the folder's owner", everyones + "/rooted/secret.qvk", "nobody",
         QString()},
        {"a stranger's folder link in a folder without the sticky bit", open + "/work/secret.qvk",
         "nobody", QString()},
        {"a relative link by way of another folder", mine + "/up.qvk", "nobody", QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        makeFile(secret, "secret", 0600, "nobody");
        const QStringList before = entries(mine);
        const QString error = writeAs(c.user, c.path);
        const AtomicTextFile::Destination to = destinationAs(c.user, c.path);
        if (c.stranger.isEmpty()) {
            EXPECT_EQ(error, QString());
            EXPECT_EQ(readText(secret), "saved");
            EXPECT_EQ(to.obstacle, AtomicTextFile::Obstacle::None);
            continue;
        }
        const QString expected =
            QStringLiteral("The link \"%1\" was not followed, and nothing was written: it "
                           "belongs to daemon and lies in \"%2\", a folder where anyone may put "
                           "a name, so anyone could have put it there to lead your file into "
                           "another. The system follows no such link for you, and neither does "
                           "this program. Choose another name, or a folder of your own.")
                .arg(c.stranger, everyones);
        EXPECT_EQ(error, expected);
        EXPECT_EQ(to.obstacle, AtomicTextFile::Obstacle::Stranger);
        EXPECT_EQ(to.reason, expected);
        EXPECT_EQ(readText(secret), "secret");
        EXPECT_EQ(entries(mine), before);
    }

    // The program's folders (its preferences folder, say) are not made through it.
    QString error;
    {
        AnotherUser user("nobody", "users");
        EXPECT_FALSE(AtomicTextFile::makeFolder(work + "/Quorvid/Quorvid Rorizu", &error));
        EXPECT_TRUE(AtomicTextFile::makeFolder(everyones + "/own/Quorvid/Quorvid Rorizu"));
    }
    EXPECT_TRUE(error.startsWith(QStringLiteral("The link \"%1\" was not followed").arg(work)))
        << error.toStdString();
    EXPECT_TRUE(QFileInfo(mine + "/Quorvid/Quorvid Rorizu").isDir());
    EXPECT_EQ(QFileInfo(mine + "/Quorvid").ownerId(), AnotherUser::uidOf("nobody"));
}

// A folder of the program's that cannot be made says why, in the words a writer uses for its
// folder: one marked immutable on the disk names the mark and how to lift it, one closed to the
// user the permission and whom to ask; neither is "No such file or directory". The update's
// writer, which takes no link in its folder's place, names a stranger's link and its owner
// there, and calls the user's own link no real folder.
TEST_F(AtomicTextFileStrangers, AFolderThatCannotBeMadeSaysWhy)
{
    const QString closed = shared.filePath("closed");
    makeFolder(closed, 0555, "nobody", "users");
    {
        AnotherUser user("nobody", "users");
        QString error;
        EXPECT_FALSE(AtomicTextFile::makeFolder(closed + "/Quorvid/Quorvid Rorizu", &error));
        EXPECT_EQ(error, QStringLiteral("You have no permission to write in the folder \"%1\". "
                                        "\"%1/Quorvid\" was not made. To let the program keep "
                                        "it, ask the owner of the folder for permission to write "
                                        "in it.")
                             .arg(closed));
    }
    EXPECT_EQ(entries(closed), QStringList());

    const QString kept = shared.filePath("kept");
    makeFolder(kept, 0755, "root", "root");
    {
        DiskMark marked(kept, FS_IMMUTABLE_FL);
        if (marked.isSet()) {
            QString error;
            EXPECT_FALSE(AtomicTextFile::makeFolder(kept + "/Quorvid Rorizu", &error));
            EXPECT_EQ(error, QStringLiteral("\"%1/Quorvid Rorizu\" was not made: its folder "
                                            "\"%1\" is marked immutable on the disk, and the "
                                            "system lets no program make, replace or remove a "
                                            "file in such a folder. The folder's owner can lift "
                                            "the mark with the superuser's rights (chattr -i).")
                                 .arg(kept));
        } else {
            std::printf("A marked folder not tried: %s\n", marked.error().c_str());
        }
    }
    EXPECT_EQ(entries(kept), QStringList());

    const QString mine = shared.filePath("mine");
    makeFolder(mine, 0755, "nobody", "users");
    makeLink(everyones + "/temp", mine, "daemon");
    makeLink(everyones + "/own", mine, "nobody");
    AnotherUser user("nobody", "users");
    for (const auto &[folder, expected] :
         {std::pair{everyones + "/temp",
                    QStringLiteral("The link \"%1/temp\" was not followed, and nothing was "
                                   "written: it belongs to daemon")
                        .arg(everyones)},
          std::pair{everyones + "/own",
                    QStringLiteral("\"%1/own\" is no real folder.").arg(everyones)}}) {
        AtomicTextFile::Stream download;
        download.setNaming(AtomicTextFile::Naming::Program);
        EXPECT_FALSE(download.open(folder + "/PumpData.xml", AtomicTextFile::Links::NeverFollow));
        EXPECT_TRUE(download.errorString().startsWith(expected))
            << download.errorString().toStdString();
    }
    EXPECT_EQ(entries(mine), QStringList());
}

// A stranger's file put at the name while a write runs is found at its commit: it is neither
// written into nor replaced.
TEST_F(AtomicTextFileStrangers, AStrangersFilePutThereWhileAWriteRunsIsLeftAsItIs)
{
    const QString plan = everyones + "/plan.qvk";
    AtomicTextFile::Stream stream;
    {
        AnotherUser user("nobody", "users");
        ASSERT_TRUE(stream.open(plan)) << stream.errorString().toStdString();
        ASSERT_TRUE(stream.write(QByteArray("saved")));
    }
    {
        AnotherUser stranger("daemon", "users");
        writeText(plan, "theirs");
    }
    bool committed = true;
    {
        AnotherUser user("nobody", "users");
        committed = stream.commit();
    }
    EXPECT_FALSE(committed);
    EXPECT_TRUE(stream.errorString().startsWith(
        QStringLiteral("\"%1\" was not written: it belongs to daemon").arg(plan)))
        << stream.errorString().toStdString();
    EXPECT_EQ(readText(plan), "theirs");
    EXPECT_EQ(QFileInfo(plan).ownerId(), AnotherUser::uidOf("daemon"));
    EXPECT_EQ(entries(everyones), QStringList{"plan.qvk"});
}

// A plain file that a stranger put in such a folder is neither written into (its owner would
// read what was saved) nor replaced; the user's own file there, or the folder owner's, is
// saved as ever, and so is a stranger's file in a folder without the sticky bit.
TEST_F(AtomicTextFileStrangers, AStrangersFileInAFolderOfEveryonesIsNeverWritten)
{
    const struct {
        const char *name;
        QString folder;
        const char *fileOwner;
        const char *user;
        bool written;
    } cases[] = {
        {"a stranger's file, saved by a user", everyones, "daemon", "nobody", false},
        {"a stranger's file, saved by the superuser", everyones, "daemon", nullptr, false},
        {"the user's own file", everyones, "nobody", "nobody", true},
        {"a file of the folder's owner", everyones, "root", "nobody", true},
        {"a stranger's file in a folder without the sticky bit", open, "daemon", "nobody", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString plan = c.folder + "/plan.qvk";
        makeFile(plan, "theirs", 0666, c.fileOwner);
        const QString error = writeAs(c.user, plan);
        if (c.written) {
            EXPECT_EQ(error, QString());
            EXPECT_EQ(readText(plan), "saved");
        } else {
            const QString expected =
                QStringLiteral("\"%1\" was not written: it belongs to daemon and lies in \"%2\", "
                               "a folder where anyone may put a file, so anyone could have put "
                               "it there to have your file written into theirs. The system "
                               "writes no such file for you, and neither does this program; it "
                               "was left as it is. Choose another name, or a folder of your own.")
                    .arg(plan, c.folder);
            EXPECT_EQ(error, expected);
            const AtomicTextFile::Destination to = destinationAs(c.user, plan);
            EXPECT_EQ(to.obstacle, AtomicTextFile::Obstacle::Stranger);
            EXPECT_EQ(to.reason, expected);
            EXPECT_EQ(readText(plan), "theirs");
            EXPECT_EQ(entries(c.folder), QStringList{"plan.qvk"});
        }
        QFile::remove(plan);
    }
}

// A file marked append-only or immutable on the disk cannot be replaced or rewritten by any
// program: the writer says so, and what to do, before it makes anything (a download is not
// fetched only to be refused), instead of the system's bare "Operation not permitted".
TEST_F(AtomicTextFileStrangers, AFileTheDiskKeepsFromChangeIsRefusedWithItsMark)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("plan.qvk");
    writeText(path, "kept");
    for (const auto &c : kMarks) {
        SCOPED_TRACE(c.mark.toStdString());
        std::optional<DiskMark> marked(std::in_place, path, c.flag);
        if (!marked->isSet())
            GTEST_SKIP() << "this user or file system cannot mark a file " << c.mark.toStdString()
                         << ": " << marked->error();
        const QString expected =
            QStringLiteral("\"%1\" was not written: it is marked %2 on the disk, and the system "
                           "lets no program rewrite or replace such a file. It was left as it "
                           "is. Its owner can lift the mark with the superuser's rights (chattr "
                           "-%3)")
                .arg(path, c.mark, c.lift);
        AtomicTextFile::Stream stream;
        EXPECT_FALSE(stream.open(path));
        EXPECT_EQ(stream.errorString(), expected + ", or save under another name.");
        QString error;
        EXPECT_FALSE(
            AtomicTextFile::writeBytes(path, "new", &error, AtomicTextFile::Naming::Program));
        EXPECT_EQ(error, expected + ".");
        const AtomicTextFile::Destination to = AtomicTextFile::destination(path);
        EXPECT_EQ(to.obstacle, AtomicTextFile::Obstacle::Unchangeable);
        EXPECT_EQ(to.reason, expected + ", or save under another name.");
        marked.reset();
        EXPECT_EQ(readText(path), "kept");
        EXPECT_EQ(entries(dir.path()), QStringList{"plan.qvk"});
    }
}

// A folder marked append-only or immutable keeps every name in it: no file there can be replaced,
// and a file the writer made there could never be removed. The writer says so, naming the folder
// and its mark, before it makes anything, for a file there and a new one alike.
TEST_F(AtomicTextFileStrangers, AFolderTheDiskKeepsFromChangeIsRefusedWithItsMark)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("kept");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString plan = folder + "/plan.qvk";
    writeText(plan, "kept");
    for (const auto &c : kMarks) {
        SCOPED_TRACE(c.mark.toStdString());
        std::optional<DiskMark> marked(std::in_place, folder, c.flag);
        if (!marked->isSet())
            GTEST_SKIP() << "this user or file system cannot mark a folder " << c.mark.toStdString()
                         << ": " << marked->error();
        for (const QString &path : {plan, folder + "/new.qvk"}) {
            SCOPED_TRACE(path.toStdString());
            const QString expected =
                QStringLiteral("\"%1\" was not written: its folder \"%2\" is marked %3 on the "
                               "disk, and the system lets no program replace or remove a file in "
                               "such a folder. It was left as it is. The folder's owner can lift "
                               "the mark with the superuser's rights (chattr -%4)")
                    .arg(path, folder, c.mark, c.lift);
            const AtomicTextFile::Destination to = AtomicTextFile::destination(path);
            EXPECT_EQ(to.obstacle, AtomicTextFile::Obstacle::Unchangeable);
            EXPECT_EQ(to.reason, expected + ", or save in another folder.");
            QString error;
            EXPECT_FALSE(
                AtomicTextFile::writeBytes(path, "new", &error, AtomicTextFile::Naming::Program));
            EXPECT_EQ(error, expected + ".");
        }
        marked.reset();
        EXPECT_EQ(readText(plan), "kept");
        EXPECT_EQ(entries(folder), QStringList{"plan.qvk"});
    }
}
