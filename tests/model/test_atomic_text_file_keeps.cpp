// The writer leaves other people's files and the system's as they were: only a plain file is
// written over, a new file is made as the system makes any, and a file replaced keeps its owner,
// group, permissions, access control list and extended attributes, or is written into where the
// user may not give them to a new file.
#include "AnotherUser.h"
#include "OtherCopy.h"
#include "TestSupport.h"
#include "WithoutProc.h"

#include "model/AtomicTextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QTemporaryDir>

#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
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

struct stat statOf(const QString &path)
{
    struct stat st {
    };
    EXPECT_EQ(::lstat(encoded(path).constData(), &st), 0) << path.toStdString();
    return st;
}

QByteArray attribute(const QString &path, const char *name)
{
    char value[256];
    const ssize_t n = ::getxattr(encoded(path).constData(), name, value, sizeof value);
    return n < 0 ? QByteArray() : QByteArray(value, int(n));
}

// Lets the first `passing` writes the writer makes through, then fails those up to `failing`
// (counted from 1) as a full disk does, while it lives.
struct DiskFillsAt {
    DiskFillsAt(int passing, int failing)
    {
        AtomicTextFile::setWriteHook([passing, failing, count = 0](qint64) mutable {
            ++count;
            return count <= passing || count > failing;
        });
    }
    ~DiskFillsAt() { AtomicTextFile::setWriteHook({}); }
};

} // namespace

// A pipe, a device or a socket where the file belongs, or where a link leads, is refused before
// anything is made, with the reason: a write would have put a plain file in its place, and
// another program (or the system, for a device) would have lost it.
TEST(AtomicTextFileKeeps, OnlyAPlainFileIsWrittenOver)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe");
    ASSERT_EQ(::mkfifo(encoded(pipe).constData(), 0600), 0);
    QLocalServer socket;
    ASSERT_TRUE(socket.listen(dir.filePath("socket")));
    ASSERT_TRUE(QFile::link(pipe, dir.filePath("to-pipe")));
    ASSERT_EQ(::symlink("to-pipe", encoded(dir.filePath("chain")).constData()), 0);
    // A device of the superuser's own making, beside the test's files, in place of a real one.
    const bool device =
        ::mknod(encoded(dir.filePath("device")).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    const QString real = QFileInfo(dir.path()).canonicalFilePath();
    const QString plain = ", not a plain file. Only a plain file is written over: it was left as "
                          "it is.";
    const QString linked = "The link \"%1\" leads to a named pipe (FIFO) (\"" + real +
                           "/pipe\"), not to a plain file. Only a plain file is written over: it "
                           "was left as it is.";
    const struct {
        QString name;
        QString error;
    } cases[] = {
        {"pipe", "\"%1\" is a named pipe (FIFO)" + plain},
        {"socket", "\"%1\" is a socket" + plain},
        {"to-pipe", linked},
        {"chain", linked},
        {"device", "\"%1\" is a character device" + plain},
    };
    const QStringList before = entries(dir.path());
    for (const auto &c : cases) {
        if (c.name == "device" && !device)
            continue; // only the superuser makes a device
        SCOPED_TRACE(c.name.toStdString());
        const QString path = dir.filePath(c.name);
        const QString expected = QString(c.error).arg(path);
        QString error;
        EXPECT_FALSE(AtomicTextFile::writeBytes(path, "new", &error));
        EXPECT_EQ(error, expected);
        const AtomicTextFile::Destination to = AtomicTextFile::destination(path);
        EXPECT_EQ(to.obstacle, AtomicTextFile::Obstacle::NotAFile);
        EXPECT_EQ(to.reason, expected);
        AtomicTextFile::Stream stream;
        EXPECT_FALSE(stream.open(path));
        EXPECT_EQ(stream.errorString(), expected);
    }
    EXPECT_EQ(entries(dir.path()), before);
    EXPECT_TRUE(S_ISFIFO(statOf(pipe).st_mode));
    EXPECT_TRUE(S_ISSOCK(statOf(dir.filePath("socket")).st_mode));
    if (device) {
        EXPECT_TRUE(S_ISCHR(statOf(dir.filePath("device")).st_mode));
    }

    // In the program's own folders a link is replaced, never followed: the pipe it led to stays,
    // and a pipe standing at the name itself is refused.
    AtomicTextFile::Stream own;
    ASSERT_TRUE(own.open(dir.filePath("to-pipe"), AtomicTextFile::Links::NeverFollow));
    ASSERT_TRUE(own.write("download"));
    ASSERT_TRUE(own.commit());
    EXPECT_TRUE(S_ISREG(statOf(dir.filePath("to-pipe")).st_mode));
    EXPECT_TRUE(S_ISFIFO(statOf(pipe).st_mode));
    EXPECT_FALSE(own.open(pipe, AtomicTextFile::Links::NeverFollow));
    EXPECT_TRUE(S_ISFIFO(statOf(pipe).st_mode));
}

// A new file is made as the system makes any: the kernel gives it the folder's default access
// control list, which a file made private and opened up by hand would have masked.
TEST(AtomicTextFileKeeps, ANewFileTakesItsFoldersDefaultAccessList)
{
    SharedFolder shared;
    QString why;
    if (!shared.keepsAttributes(&why))
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(setAcl(shared.path(), "u::rwx,g::r,o::-,u:4242:rw", true));
    const mode_t was = ::umask(077); // a default access list takes the umask's place
    const bool written = AtomicTextFile::writeBytes(shared.filePath("new.qvk"), "new", nullptr);
    ::umask(was);
    ASSERT_TRUE(written);
    EXPECT_EQ(aclText(shared.filePath("new.qvk")).toStdString(),
              "user::rw-\nuser:4242:rw-\ngroup::r--\nmask::rw-\nother::---");
    EXPECT_EQ(statOf(shared.filePath("new.qvk")).st_mode & 0777, 0660u);

    // A file that was there keeps its own list; the new file loses what the folder gave it.
    const QString kept = shared.filePath("kept.qvk");
    writeText(kept, "earlier");
    ASSERT_TRUE(clearAcl(kept));
    ASSERT_EQ(::chmod(encoded(kept).constData(), 0640), 0);
    ASSERT_TRUE(AtomicTextFile::writeBytes(kept, "new", nullptr));
    EXPECT_EQ(aclText(kept).toStdString(), "user::rw-\ngroup::r--\nother::---");
    EXPECT_EQ(statOf(kept).st_mode & 0777, 0640u);
}

namespace
{

// A shared folder of the group `users`, owned by daemon, with one project in it of the owner
// and group asked, its mode, an access list, an extended attribute and, where `linked`, a
// second name (a hard link).
struct SharedProject {
    SharedFolder shared;
    QString folder, path, link;
    bool attributes = false;

    SharedProject(const char *owner, const char *group, mode_t mode, bool linked = true)
    {
        folder = shared.filePath("team");
        path = folder + "/plan.qvk";
        link = folder + "/plan-link.qvk";
        QDir().mkdir(folder);
        EXPECT_EQ(::chown(encoded(folder).constData(), AnotherUser::uidOf("daemon"),
                          AnotherUser::gidOf("users")),
                  0);
        ::chmod(encoded(folder).constData(), 0770);
        writeText(path, "earlier");
        EXPECT_EQ(::chown(encoded(path).constData(), AnotherUser::uidOf(owner),
                          AnotherUser::gidOf(group)),
                  0);
        ::chmod(encoded(path).constData(), mode);
        if (linked) {
            EXPECT_EQ(::link(encoded(path).constData(), encoded(link).constData()), 0);
        }
        QString why;
        attributes = shared.keepsAttributes(&why);
        if (attributes) {
            EXPECT_TRUE(setAcl(path, "u:4242:r"));
            EXPECT_EQ(::setxattr(encoded(path).constData(), "user.origin", "survey", 6, 0), 0);
        }
    }
};

} // namespace

// A project in a folder its group shares keeps its owner, group, permissions, access list and
// extended attributes whoever saves it: the superuser gives them to the new file; a member of
// the group who may not (nor the owner, a group not theirs) writes into the file itself, which
// stays the same file. A file of two names (a hard link) is written into by anyone: both names
// stay the one file and show what was saved.
TEST(AtomicTextFileKeeps, AReplacedFileKeepsItsOwnerGroupAndAttributes)
{
    const QString why = AnotherUser::whyNotSharing("nobody", "users");
    if (!why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const struct {
        const char *name;
        bool asNobody;
        const char *owner;
        const char *group;
        mode_t mode;
        bool inPlace; // where the file has one name
    } cases[] = {
        {"the superuser", false, "daemon", "users", 0660, false},
        {"another member of the group", true, "daemon", "users", 0660, true},
        {"the owner, the group not theirs", true, "nobody", "daemon", 0664, true},
        {"the owner, a group of theirs", true, "nobody", "users", 0640, false},
    };
    for (const auto &c : cases) {
        for (const bool linked : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (linked ? ", a second name" : ", one name"));
            SharedProject project(c.owner, c.group, c.mode, linked);
            const struct stat before = statOf(project.path);
            const QString acl = aclText(project.path);
            QString error;
            bool written = false;
            {
                std::optional<AnotherUser> user;
                if (c.asNobody)
                    user.emplace("nobody", "users");
                written = AtomicTextFile::writeBytes(project.path, "saved", &error);
            }
            ASSERT_TRUE(written) << error.toStdString();
            EXPECT_EQ(readText(project.path), "saved");
            const struct stat after = statOf(project.path);
            EXPECT_EQ(after.st_uid, AnotherUser::uidOf(c.owner));
            EXPECT_EQ(after.st_gid, AnotherUser::gidOf(c.group));
            EXPECT_EQ(after.st_mode & 07777, c.mode);
            EXPECT_EQ(after.st_ino == before.st_ino, c.inPlace || linked);
            if (project.attributes) {
                EXPECT_EQ(aclText(project.path), acl);
                EXPECT_TRUE(acl.contains("user:4242:r--")) << acl.toStdString();
                EXPECT_EQ(attribute(project.path, "user.origin"), "survey");
            }
            if (linked) {
                EXPECT_EQ(after.st_nlink, 2u);
                EXPECT_EQ(readText(project.link), "saved");
                EXPECT_EQ(entries(project.folder), (QStringList{"plan-link.qvk", "plan.qvk"}));
            } else {
                EXPECT_EQ(entries(project.folder), QStringList{"plan.qvk"});
            }
        }
    }
}

// Written into, a file has its earlier content kept aside until the new one is whole: a write
// that fails puts it back, and where even that fails the copy stays and the message names it.
// A file the user may neither give to a new file nor write into is refused with the reason, at
// the start of the write.
TEST(AtomicTextFileKeeps, AFileWrittenIntoIsNeverLeftHalfWritten)
{
    const QString why = AnotherUser::whyNotSharing("nobody", "users");
    if (!why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    // The writes counted: 1 the new file, 2 the earlier content's copy, 3 the new content into
    // the file, 4 the earlier content back.
    const struct {
        const char *name;
        int passing, failing;
        bool copyLeft;
        QString error;
    } cases[] = {
        {"the copy aside fails", 1, 2, false,
         "\"%1\" was not written: its earlier content could not be kept aside while the file is "
         "written (No space left on device). It was left as it is."},
        {"the write into the file fails", 2, 3, false, "No space left on device"},
        {"putting the earlier content back fails too", 2, 4, true,
         "No space left on device. Its earlier content is kept in \"%2\"."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SharedProject project("daemon", "users", 0660);
        QString error;
        bool written = true;
        {
            DiskFillsAt full(c.passing, c.failing);
            AnotherUser user("nobody", "users");
            written = AtomicTextFile::writeBytes(project.path, "saved", &error);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(readText(project.path), "earlier");
        QStringList names = entries(project.folder);
        QString copy;
        for (const QString &name : names)
            if (name.startsWith(QString("plan.qvk") + AtomicTextFile::kEarlierMarker))
                copy = project.folder + "/" + name;
        EXPECT_EQ(!copy.isEmpty(), c.copyLeft);
        if (!copy.isEmpty()) {
            EXPECT_EQ(readText(copy), "earlier");
            // Open to whoever may read the file, and found as the program finds it.
            const struct stat st = statOf(copy);
            EXPECT_EQ(st.st_gid, AnotherUser::gidOf("users"));
            EXPECT_EQ(st.st_mode & 0777, 0660u);
            EXPECT_EQ(AtomicTextFile::earlierCopiesOf(project.path), QStringList{copy});
        }
        EXPECT_EQ(error, QString(c.error).replace("%1", project.path).replace("%2", copy));
        EXPECT_EQ(names.size(), c.copyLeft ? 3 : 2) << names.join(' ').toStdString();
    }

    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "a second name" : "one name");
        SharedProject closed("daemon", "users", 0640, linked);
        QString error;
        {
            // Known before anything is written: a download is not fetched only to be refused.
            AnotherUser user("nobody", "users");
            AtomicTextFile::Stream stream;
            EXPECT_FALSE(stream.open(closed.path));
            error = stream.errorString();
        }
        EXPECT_EQ(error,
                  QStringLiteral("\"%1\" was not written: a new file could not keep its %2, "
                                 "and writing into the file itself is not permitted "
                                 "(Permission denied). It was left as it is.")
                      .arg(closed.path, linked ? "other name (a hard link)" : "owner (daemon)"));
        EXPECT_EQ(readText(closed.path), "earlier");
        EXPECT_EQ(statOf(closed.path).st_uid, AnotherUser::uidOf("daemon"));
        EXPECT_EQ(entries(closed.folder),
                  linked ? (QStringList{"plan-link.qvk", "plan.qvk"}) : QStringList{"plan.qvk"});
    }
}

// A member of the group saving the owner's project is killed at any point of writing into it:
// the project is then either whole, as it was, or damaged with its whole earlier content in the
// copy beside it, which the owner may read (by the file's group, or by name in its access list
// where the owner is not in that group) and the program finds. What the write made on the way
// (its new file, a copy not yet whole) the owner's clearing removes, and the owner's next whole
// save removes the copy.
TEST(AtomicTextFileKeeps, AWriteIntoAFileKilledAnywhereLeavesItsOwnerAWholeCopy)
{
    const QString why = AnotherUser::whyNotSharing("nobody", "users");
    if (!why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const QByteArray earlier(200 * 1024, 'e'); // four pieces of the writer's copying
    const QByteArray saved(100 * 1024, 'n');   // two
    const QByteArray damaged = saved.left(64 * 1024) + earlier.mid(64 * 1024);
    // The writes counted: 1 the new file, 2 to 5 the earlier content's copy, 6 and 7 the new
    // content into the file.
    const struct {
        const char *name;
        int killedAt;
        QByteArray file;
        bool copy;
        int leftovers;
    } cases[] = {
        {"while its new file is written", 1, earlier, false, 1},
        {"while the earlier content is copied aside", 3, earlier, false, 2},
        {"before the new content goes into the file", 6, earlier, true, 1},
        {"in the middle of the new content", 7, damaged, true, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SharedProject project("daemon", "users", 0660, false);
        {
            QFile file(project.path); // the same file, its owner, permissions and list kept
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write(earlier), earlier.size());
        }
        ASSERT_TRUE(saveKilledAt(project.path, saved, c.killedAt, "nobody", "users"));
        EXPECT_EQ(readText(project.path), QString::fromLatin1(c.file));
        // The user's own file, named as a copy but without the writer's mark.
        const QString users = QString("plan.qvk") + AtomicTextFile::kEarlierMarker + "Ab12Cd";
        writeText(project.folder + "/" + users, "the user's");
        const QStringList copies = AtomicTextFile::earlierCopiesOf(project.path);
        ASSERT_EQ(copies.size(), c.copy ? 1 : 0);
        EXPECT_EQ(entries(project.folder).size(), 2 + c.leftovers + copies.size())
            << entries(project.folder).join(' ').toStdString();
        for (const QString &copy : copies) {
            EXPECT_TRUE(QFileInfo(copy).fileName().startsWith(QString("plan.qvk") +
                                                              AtomicTextFile::kEarlierMarker));
            const struct stat st = statOf(copy);
            EXPECT_EQ(st.st_gid, AnotherUser::gidOf("users"));
            EXPECT_EQ(st.st_mode & 0777, 0660u);
        }
        {
            // daemon is in no group of the file's: only an access list lets it read.
            AnotherUser owner("daemon", project.attributes ? "daemon" : "users");
            for (const QString &copy : copies)
                EXPECT_EQ(readText(copy), QString::fromLatin1(earlier));
            EXPECT_EQ(AtomicTextFile::removeLeftoversOf(project.path), c.leftovers);
        }
        QStringList left{"plan.qvk", users};
        for (const QString &copy : copies)
            left << QFileInfo(copy).fileName();
        left.sort();
        EXPECT_EQ(entries(project.folder), left);

        QString error;
        {
            AnotherUser owner("daemon", project.attributes ? "daemon" : "users");
            EXPECT_TRUE(AtomicTextFile::writeBytes(project.path, "whole", &error))
                << error.toStdString();
        }
        EXPECT_EQ(readText(project.path), "whole");
        EXPECT_EQ(entries(project.folder), (QStringList{"plan.qvk", users}));
    }
}

// A pipe put where the file belongs while a save runs (by another program, or the user) is
// never written over, whether a file stood there when the save began or none did: the save
// is refused with the reason, and the pipe stays.
TEST(AtomicTextFileKeeps, APipePutAtTheNameWhileASaveRunsIsNeverWrittenOver)
{
    for (const bool fileBefore : {true, false}) {
        SCOPED_TRACE(fileBefore ? "a file there before" : "nothing there before");
        QTemporaryDir dir;
        const QString path = dir.filePath("plan.qvk");
        if (fileBefore)
            writeText(path, "earlier");
        AtomicTextFile::setWriteHook([path](qint64) {
            QFile::remove(path);
            return ::mkfifo(encoded(path).constData(), 0600) == 0;
        });
        QString error;
        const bool written = AtomicTextFile::writeBytes(path, "saved", &error);
        AtomicTextFile::setWriteHook({});
        EXPECT_FALSE(written);
        EXPECT_EQ(error, QStringLiteral("\"%1\" is a named pipe (FIFO), not a plain file. Only a "
                                        "plain file is written over: it was left as it is.")
                             .arg(path));
        EXPECT_TRUE(S_ISFIFO(statOf(path).st_mode));
        EXPECT_EQ(entries(dir.path()), QStringList{"plan.qvk"});
    }
}

// A file the user may write in a folder the user may not (another user's) is not written: no
// new file can be made there, nor a copy of its earlier content kept beside it. The refusal
// names the folder and what to do, and so does that of a new file there.
TEST(AtomicTextFileKeeps, AFolderThatTakesNoNewFileIsNamedWithWhatToDo)
{
    const QString why = AnotherUser::whyNotSharing("nobody", "users");
    if (!why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    SharedProject project("daemon", "users", 0664, false);
    const QByteArray folder = encoded(project.folder);
    ASSERT_EQ(
        ::chown(folder.constData(), AnotherUser::uidOf("daemon"), AnotherUser::gidOf("daemon")), 0);
    ASSERT_EQ(::chmod(folder.constData(), 0755), 0);
    const QString refused = QStringLiteral("You have no permission to write in the folder \"%1\". ")
                                .arg(project.folder);
    const QString instead = QStringLiteral(" in another folder, or ask the owner of the folder for "
                                           "permission to write in it.");
    // The program's own files (its preferences, its lists) are where the program keeps them:
    // the user is not told to save them elsewhere.
    const QString ask = " To let the program keep it, ask the owner of the folder for permission "
                        "to write in it.";
    const struct {
        QString path;
        AtomicTextFile::Naming naming;
        QString error;
    } cases[] = {
        {project.path, AtomicTextFile::Naming::User,
         refused + "\"" + project.path +
             "\" is saved by way of a new file in that folder, or written into with a copy of its "
             "earlier content kept there, and was left as it is. Save it" +
             instead},
        {project.folder + "/new.qvk", AtomicTextFile::Naming::User,
         refused + "Save \"" + project.folder + "/new.qvk\"" + instead},
        {project.path, AtomicTextFile::Naming::Program,
         refused + "\"" + project.path +
             "\" is written by way of a new file in that folder, or written into with a copy of "
             "its earlier content kept there, and was left as it is." +
             ask},
        {project.folder + "/new.qvk", AtomicTextFile::Naming::Program,
         refused + "\"" + project.folder + "/new.qvk\" was not made." + ask},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QString error;
        {
            AnotherUser user("nobody", "users");
            EXPECT_FALSE(AtomicTextFile::writeBytes(c.path, "saved", &error, c.naming));
        }
        EXPECT_EQ(error, c.error);
    }
    EXPECT_EQ(readText(project.path), "earlier");
    EXPECT_EQ(entries(project.folder), QStringList{"plan.qvk"});
}

// Where the system has no /proc (a chroot, a container), a file is still replaced as anywhere
// and keeps its owner, group, permissions, access list and extended attributes, read through
// the file itself: not written into for want of a way to read them.
TEST(AtomicTextFileKeeps, WithoutProcAFileIsReplacedAndKeepsWhatItHad)
{
    const QString why = AnotherUser::whyNot("daemon", "users");
    if (!why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    if (WithoutProc::ranInChild())
        return;
    SharedFolder shared;
    QString noAttributes;
    const bool attributes = shared.keepsAttributes(&noAttributes);
    const QString path = shared.filePath("plan.qvk");
    writeText(path, "earlier");
    ASSERT_EQ(::chown(encoded(path).constData(), AnotherUser::uidOf("daemon"),
                      AnotherUser::gidOf("users")),
              0);
    ASSERT_EQ(::chmod(encoded(path).constData(), 0640), 0);
    if (attributes) {
        ASSERT_TRUE(setAcl(path, "u:4242:r"));
        ASSERT_EQ(::setxattr(encoded(path).constData(), "user.origin", "survey", 6, 0), 0);
    }
    const QString acl = aclText(path);
    const struct stat before = statOf(path);
    QString error;
    ASSERT_TRUE(AtomicTextFile::writeBytes(path, "saved", &error)) << error.toStdString();
    const struct stat after = statOf(path);
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, AnotherUser::uidOf("daemon"));
    EXPECT_EQ(after.st_gid, AnotherUser::gidOf("users"));
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(readText(path), "saved");
    if (attributes) {
        EXPECT_EQ(aclText(path), acl);
        EXPECT_EQ(attribute(path, "user.origin"), "survey");
    }
}

// A user whose access list lets them save another's project, but who is in no group of the
// project's, cannot give what their save leaves to the project's group: it is given to that group
// by name in its own access list, so a member of the group reads the copy of the earlier content
// (and what that save was writing) as they read the project.
TEST(AtomicTextFileKeeps, WhatASaveLeftIsOpenToTheFilesGroupByName)
{
    const QString why = AnotherUser::whyNotSharing("nobody", "nogroup");
    if (!why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    SharedFolder shared;
    ASSERT_TRUE(shared.isValid());
    QString noLists;
    if (!shared.keepsAttributes(&noLists))
        GTEST_SKIP() << noLists.toStdString();
    const QString folder = shared.filePath("team");
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::chmod(encoded(folder).constData(), 0777), 0);
    const QString plan = folder + "/plan.qvk";
    const QByteArray earlier(200 * 1024, 'e');
    writeText(plan, QString::fromLatin1(earlier));
    ASSERT_EQ(::chown(encoded(plan).constData(), AnotherUser::uidOf("daemon"),
                      AnotherUser::gidOf("users")),
              0);
    ASSERT_EQ(::chmod(encoded(plan).constData(), 0640), 0);
    ASSERT_TRUE(setAcl(plan, QStringLiteral("u:%1:rw").arg(AnotherUser::uidOf("nobody"))));

    ASSERT_TRUE(saveKilledAt(plan, QByteArray(100 * 1024, 'n'), 7, "nobody", "nogroup"));
    const QStringList copies = AtomicTextFile::earlierCopiesOf(plan);
    ASSERT_EQ(copies.size(), 1);
    const QStringList left = entries(folder);
    ASSERT_EQ(left.size(), 3) << left.join(' ').toStdString(); // and what that save was writing
    EXPECT_EQ(statOf(copies.first()).st_gid, AnotherUser::gidOf("nogroup"));
    AnotherUser member("bin", "users");
    EXPECT_EQ(readText(copies.first()), QString::fromLatin1(earlier));
    for (const QString &name : left) {
        QFile file(folder + "/" + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    }
}
