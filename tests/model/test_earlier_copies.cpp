// A copy of a file's earlier content, which a write into the file cut short leaves, is the
// file's own: found by the file it copies, under every name the file has, never by another
// file whose name it shares a part of, and removed by the next whole save through any name, or
// named where it cannot be.
#include "AnotherUser.h"
#include "OtherCopy.h"
#include "TestSupport.h"

#include "model/AtomicTextFile.h"
#include "model/AtomicTextFileInternal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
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
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// What a save killed in the middle of writing into a file leaves: 200 KiB earlier content, then
// the writes counted as the writer's hook counts them: 1 its new file, 2 to 5 the earlier
// content's copy, 6 and 7 the new content into the file; killed before the 7th.
const QByteArray kEarlier(200 * 1024, 'e');
const QByteArray kSaved(100 * 1024, 'n');
constexpr int kInTheMiddle = 7;

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

bool hasCopyList(const QString &path)
{
    return ::getxattr(encoded(path).constData(), "user.quorvid.earlier", nullptr, 0) > 0;
}

// The file's list of its copies as it stands, empty where it has none.
QByteArray copyList(const QString &path)
{
    const ssize_t size = ::getxattr(encoded(path).constData(), "user.quorvid.earlier", nullptr, 0);
    if (size <= 0)
        return {};
    QByteArray value(size, '\0');
    const ssize_t read = ::getxattr(encoded(path).constData(), "user.quorvid.earlier", value.data(),
                                    size_t(value.size()));
    return read < 0 ? QByteArray() : value.left(read);
}

QString saveWhole(const QString &path, QString *remark = nullptr)
{
    QString error;
    if (!AtomicTextFile::writeBytes(path, "whole", &error, AtomicTextFile::Naming::User, remark))
        return error;
    return {};
}

} // namespace

// A file of three names, two in one folder and one in another, damaged by a save through the
// first: every name finds the copy (the one in another folder by the file's own list of its
// copies, where the file system keeps one), another file of that folder finds none, and a whole
// save through the name in the other folder removes the copy, what the killed save left beside
// it, and the list.
TEST(EarlierCopies, ACopyIsToldAndRemovedByEveryNameOfItsFile)
{
    SharedFolder shared;
    ASSERT_TRUE(shared.isValid());
    QString noAttributes;
    const bool listed = shared.keepsAttributes(&noAttributes);
    const QString here = shared.filePath("here");
    const QString there = shared.filePath("there");
    ASSERT_TRUE(QDir().mkdir(here));
    ASSERT_TRUE(QDir().mkdir(there));
    const QString plan = here + "/plan.qvk";
    const QString other = here + "/other.qvk";
    const QString third = there + "/third.qvk";
    const QString unrelated = here + "/plan2.qvk";
    writeBytes(plan, kEarlier);
    ASSERT_EQ(::link(encoded(plan).constData(), encoded(other).constData()), 0);
    ASSERT_EQ(::link(encoded(plan).constData(), encoded(third).constData()), 0);
    writeBytes(unrelated, "another project");

    ASSERT_TRUE(saveKilledAt(plan, kSaved, kInTheMiddle, nullptr, nullptr));
    EXPECT_NE(readText(plan).toLatin1(), kEarlier); // damaged
    const QStringList copies = AtomicTextFile::earlierCopiesOf(plan);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(readText(copies.first()).toLatin1(), kEarlier);
    EXPECT_EQ(AtomicTextFile::earlierCopiesOf(other), copies);
    EXPECT_EQ(AtomicTextFile::earlierCopiesOf(third), listed ? copies : QStringList());
    EXPECT_EQ(AtomicTextFile::earlierCopiesOf(unrelated), QStringList());
    EXPECT_EQ(entries(here).size(), 5) << entries(here).join(' ').toStdString(); // and the leftover

    QString remark;
    EXPECT_EQ(saveWhole(listed ? third : other, &remark), QString());
    EXPECT_EQ(remark, QString());
    EXPECT_EQ(readText(plan), "whole");
    EXPECT_EQ(entries(here), (QStringList{"other.qvk", "plan.qvk", "plan2.qvk"}));
    EXPECT_EQ(entries(there), QStringList{"third.qvk"});
    EXPECT_FALSE(hasCopyList(plan));
    EXPECT_EQ(readText(unrelated), "another project");
    if (!listed)
        std::printf("A name in another folder not tried: %s\n", qPrintable(noAttributes));
}

// Where the folder takes no name as long as a file's name and a copy's marker, the copy is named
// after a cut of the file's name, which another file's name may share: that file finds no copy,
// and its whole save removes none; the file's own whole save removes its copy.
TEST(EarlierCopies, ACopyOfALongNameIsNeverAnotherFilesAndGoesWithTheNextSave)
{
    QTemporaryDir dir;
    const QString stem(240, QLatin1Char('p'));
    const QString one = dir.filePath(stem + "-one.qvk");
    const QString two = dir.filePath(stem + "-two.qvk");
    const QString link = dir.filePath("short.qvk"); // a second name: the save writes into it
    writeBytes(one, kEarlier);
    writeBytes(two, "the other project");
    ASSERT_EQ(::link(encoded(one).constData(), encoded(link).constData()), 0);

    ASSERT_TRUE(saveKilledAt(one, kSaved, kInTheMiddle, nullptr, nullptr));
    const QStringList copies = AtomicTextFile::earlierCopiesOf(one);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(QFileInfo(copies.first()).fileName().startsWith(QString(200, 'p')));
    EXPECT_LT(QFileInfo(copies.first()).fileName().size(), 256);
    EXPECT_EQ(AtomicTextFile::earlierCopiesOf(link), copies);
    EXPECT_EQ(AtomicTextFile::earlierCopiesOf(two), QStringList());

    EXPECT_EQ(saveWhole(two), QString());
    EXPECT_TRUE(QFileInfo::exists(copies.first()));
    EXPECT_EQ(saveWhole(one), QString());
    EXPECT_FALSE(QFileInfo::exists(copies.first()));
    EXPECT_EQ(entries(dir.path()),
              (QStringList{stem + "-one.qvk", stem + "-two.qvk", "short.qvk"}));
}

// In a folder of a group's that keeps each name to its owner (the sticky bit), what a member's
// save left is the member's: the project's owner may read it but not remove it. The program says
// so where it names the copy, and the owner's whole save names what it left, the copy and the
// file that save was writing, with the reason. The member who made them may remove them, and so
// may the folder's owner, whose whole save does.
TEST(EarlierCopies, ACopyTheUserCannotRemoveIsNamedWithWhy)
{
    const QString why = AnotherUser::whyNotSharing("nobody", "users");
    if (!why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    SharedFolder shared;
    ASSERT_TRUE(shared.isValid());
    const QString team = shared.filePath("team");
    ASSERT_TRUE(QDir().mkdir(team));
    ASSERT_EQ(
        ::chown(encoded(team).constData(), AnotherUser::uidOf("bin"), AnotherUser::gidOf("users")),
        0);
    ASSERT_EQ(::chmod(encoded(team).constData(), 01770), 0);
    const QString plan = team + "/plan.qvk";
    writeBytes(plan, kEarlier);
    ASSERT_EQ(::chown(encoded(plan).constData(), AnotherUser::uidOf("daemon"),
                      AnotherUser::gidOf("users")),
              0);
    ASSERT_EQ(::chmod(encoded(plan).constData(), 0660), 0);

    ASSERT_TRUE(saveKilledAt(plan, kSaved, kInTheMiddle, "nobody", "users"));
    const QStringList copies = AtomicTextFile::earlierCopiesOf(plan);
    ASSERT_EQ(copies.size(), 1);
    const QString copy = copies.first();
    const QStringList writing = entries(team).filter(".qvwrite-");
    ASSERT_EQ(writing.size(), 1);
    const QString leftover = team + "/" + writing.first();
    QString cannot, remark, error;
    {
        AnotherUser owner("daemon", "users");
        cannot = AtomicTextFile::whyNotRemovable(copy);
        error = saveWhole(plan, &remark);
    }
    const QString reason = "it belongs to nobody, and in its folder \"" + team +
                           "\" only a file's owner or the folder's owner may remove a file";
    EXPECT_EQ(cannot, reason);
    EXPECT_EQ(error, QString());
    EXPECT_EQ(readText(plan), "whole");
    EXPECT_EQ(remark, "\"" + plan +
                          "\" was saved whole. The copy of its earlier content that a save cut "
                          "short left is no longer needed, but could not be removed: \"" +
                          copy + "\" (" + reason +
                          "). The file that a save cut short was writing, with the content it "
                          "was saving, is no longer needed, but could not be removed: \"" +
                          leftover + "\" (" + reason +
                          "). Remove them yourself where you may, or ask the owner of their "
                          "folder to.");
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_TRUE(QFileInfo::exists(leftover));
    {
        AnotherUser member("nobody", "users");
        EXPECT_EQ(AtomicTextFile::whyNotRemovable(copy), QString());
    }
    EXPECT_EQ(AtomicTextFile::whyNotRemovable(copy), QString()); // nor the superuser
    {
        AnotherUser folderOwner("bin", "users");
        EXPECT_EQ(AtomicTextFile::whyNotRemovable(copy), QString());
        error = saveWhole(plan, &remark);
    }
    EXPECT_EQ(error, QString());
    EXPECT_EQ(remark, QString());
    EXPECT_EQ(entries(team), QStringList{"plan.qvk"});
}

// What the writer makes beside a file (its new file, a copy on its way) is given to the file's
// readers before it bears a name: a save killed at any moment leaves nothing the file's owner
// cannot open, and so clear.
TEST(EarlierCopies, AWritersFileBearsItsNameOnlyOnceOpenToItsReaders)
{
    QTemporaryDir dir;
    const int folder = ::open(encoded(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    const int probe = ::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (probe < 0) {
        ::close(folder);
        GTEST_SKIP() << "the file system of " << dir.path().toStdString()
                     << " makes no file without a name: " << std::strerror(errno);
    }
    ::close(probe);
    QStringList seenWhilePrepared;
    QByteArray name;
    int error = 0;
    const int made =
        AtomicTextFile::detail::makeOwnFile(folder, "plan.qvk", 0600, &name, &error, [&](int fd) {
            seenWhilePrepared = entries(dir.path());
            ::fchmod(fd, 0640);
        });
    ASSERT_GE(made, 0) << std::strerror(error);
    EXPECT_EQ(seenWhilePrepared, QStringList());
    struct stat st;
    ASSERT_EQ(::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entries(dir.path()), QStringList{QFile::decodeName(name)});
    ::close(made);
    ::close(folder);
}

// A copy is bound to the name it was made beside, so it goes with its folder: copied to another
// disk (a backup restored, `cp -a`) or moved, the folder's project still finds its copy, by every
// name it has there, and its whole save removes it. The project the folder was copied from keeps
// its own copy: the copied file's list of copies, which came along, leads to no copy of its own.
TEST(EarlierCopies, ACopyGoesWithItsFolderWhereverTheFolderGoes)
{
    QTemporaryDir dir;
    const QString first = dir.filePath("first");
    ASSERT_TRUE(QDir().mkdir(first));
    writeBytes(first + "/plan.qvk", kEarlier);
    ASSERT_EQ(
        ::link(encoded(first + "/plan.qvk").constData(), encoded(first + "/other.qvk").constData()),
        0);
    ASSERT_TRUE(saveKilledAt(first + "/plan.qvk", kSaved, kInTheMiddle, nullptr, nullptr));
    const QStringList originals = AtomicTextFile::earlierCopiesOf(first + "/plan.qvk");
    ASSERT_EQ(originals.size(), 1);
    const QString copyName = QFileInfo(originals.first()).fileName();

    const QString copied = dir.filePath("copied");
    ASSERT_EQ(QProcess::execute("cp", {"-a", first, copied}), 0);
    const QStringList copies{copied + "/" + copyName};
    EXPECT_EQ(AtomicTextFile::earlierCopiesOf(copied + "/plan.qvk"), copies);
    EXPECT_EQ(AtomicTextFile::earlierCopiesOf(copied + "/other.qvk"), copies);
    EXPECT_EQ(AtomicTextFile::earlierCopiesOf(first + "/plan.qvk"), originals);
    QString remark;
    EXPECT_EQ(saveWhole(copied + "/other.qvk", &remark), QString());
    EXPECT_EQ(remark, QString());
    EXPECT_EQ(entries(copied), (QStringList{"other.qvk", "plan.qvk"}));
    EXPECT_TRUE(QFileInfo::exists(originals.first()));

    const QString moved = dir.filePath("moved");
    ASSERT_TRUE(QDir().rename(first, moved));
    EXPECT_EQ(AtomicTextFile::earlierCopiesOf(moved + "/other.qvk"),
              QStringList{moved + "/" + copyName});
    EXPECT_EQ(saveWhole(moved + "/plan.qvk", &remark), QString());
    EXPECT_EQ(remark, QString());
    EXPECT_EQ(entries(moved), (QStringList{"other.qvk", "plan.qvk"}));
}

// Copies that earlier versions named are found as they were meant, and by no other file: the
// version before bound a copy to its file's identity (inode number and birth time), which a new
// file can take over once the file is gone (where the disk keeps no birth time, any new file that
// gets its inode number); it is the file's where its name is the file's still. The one before
// that named a copy after its file's whole name.
TEST(EarlierCopies, ACopyAnEarlierVersionNamedIsItsFilesAlone)
{
    using namespace AtomicTextFile::detail;
    QTemporaryDir dir;
    const QString plan = dir.filePath("plan.qvk");
    const QString other = dir.filePath("other.qvk");
    const QString unrelated = dir.filePath("plan2.qvk");
    const QString longOne = dir.filePath(QString(240, 'p') + "-one.qvk");
    const QString longTwo = dir.filePath(QString(240, 'p') + "-two.qvk");
    for (const QString &file : {plan, unrelated, longOne, longTwo})
        writeBytes(file, "damaged");
    ASSERT_EQ(::link(encoded(plan).constData(), encoded(other).constData()), 0);
    const int folder = ::open(encoded(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    const qsizetype longest = longestName(folder);
    const QByteArray byIdentity = copyName("plan.qvk", identity(folder, "plan.qvk"));
    const QByteArray byWholeName = markedName("plan.qvk", AtomicTextFile::kEarlierMarker);
    const QByteArray byCutName = markedName(
        temporaryStem(encoded(QFileInfo(longOne).fileName()), longest, kEarlierMarkerLength),
        AtomicTextFile::kEarlierMarker);
    ::close(folder);
    for (const QByteArray &name : {byIdentity, byWholeName, byCutName})
        writeBytes(dir.filePath(QFile::decodeName(name)), kEarlier);
    const QStringList both{dir.filePath(QFile::decodeName(byIdentity)),
                           dir.filePath(QFile::decodeName(byWholeName))};

    QStringList found = AtomicTextFile::earlierCopiesOf(plan);
    found.sort();
    QStringList expected = both;
    expected.sort();
    EXPECT_EQ(found, expected);
    found = AtomicTextFile::earlierCopiesOf(other);
    found.sort();
    EXPECT_EQ(found, expected);
    EXPECT_EQ(AtomicTextFile::earlierCopiesOf(unrelated), QStringList());
    EXPECT_EQ(AtomicTextFile::earlierCopiesOf(longTwo), QStringList());
    EXPECT_EQ(saveWhole(longTwo), QString());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QFile::decodeName(byCutName))));

    // The file under another name, once the name its copies were made for is gone: what a new
    // file that took over a removed file's identity would be.
    ASSERT_TRUE(QFile::remove(plan));
    EXPECT_EQ(AtomicTextFile::earlierCopiesOf(other), QStringList());
    EXPECT_EQ(saveWhole(other), QString());
    for (const QString &copy : both)
        EXPECT_TRUE(QFileInfo::exists(copy)) << copy.toStdString();
}

// In a folder whose locks may not reach every copy of the program (a network folder), a copy
// less than an hour old may be a save's under way on another machine: the next whole save leaves
// it, and File > Open and that save say so, where they used to promise its removal.
TEST(EarlierCopies, ACopyThatMayBeAWriteElsewhereIsNamedAsLeft)
{
    QTemporaryDir dir;
    const QString plan = dir.filePath("plan.qvk");
    writeBytes(plan, kEarlier);
    ASSERT_EQ(::link(encoded(plan).constData(), encoded(dir.filePath("other.qvk")).constData()), 0);
    ASSERT_TRUE(saveKilledAt(plan, kSaved, kInTheMiddle, nullptr, nullptr));
    const QStringList copies = AtomicTextFile::earlierCopiesOf(plan);
    ASSERT_EQ(copies.size(), 1);
    const UnsharedLocks network;
    const QString why = AtomicTextFile::whyNotRemovable(copies.first());
    EXPECT_EQ(why, "its folder \"" + dir.path() +
                       "\" is one whose locks may not reach every copy of the program (a network "
                       "folder, for one), so a save under way elsewhere may still hold it: it is "
                       "removed only once nothing was written to it for an hour");
    QString remark;
    EXPECT_EQ(saveWhole(plan, &remark), QString());
    EXPECT_EQ(readText(plan), "whole");
    EXPECT_TRUE(remark.contains("\"" + copies.first() + "\" (" + why + ")"))
        << remark.toStdString();
    EXPECT_TRUE(QFileInfo::exists(copies.first()));
}

// A file's list of its copies is read whole, however long it grew: a copy beside a name in
// another folder is found through it. Each write of the list keeps only the copies that stand
// (a save cut short lists its own copy and the one found through the list, none of the gone),
// so the list never grows past them; a whole save removes the copies and the list.
TEST(EarlierCopies, ALongListOfCopiesIsReadWhole)
{
    // A folder whose file system keeps a value that long (tmpfs does; ext4 keeps no more than a
    // block).
    std::unique_ptr<QTemporaryDir> dir;
    for (const QString &base : {QStringLiteral("/dev/shm"), QDir::tempPath()}) {
        dir = std::make_unique<QTemporaryDir>(base + "/qv-list-XXXXXX");
        if (!dir->isValid())
            continue;
        const QString probe = dir->filePath("probe");
        writeBytes(probe, "probe");
        const QByteArray value(8192, 'x');
        const bool kept = ::setxattr(encoded(probe).constData(), "user.quorvid.probe",
                                     value.constData(), size_t(value.size()), 0) == 0;
        QFile::remove(probe);
        if (kept)
            break;
        dir.reset();
    }
    if (!dir)
        GTEST_SKIP() << "no folder here keeps an extended attribute of 8 KiB";
    const QString here = dir->filePath("here");
    const QString there = dir->filePath("there");
    ASSERT_TRUE(QDir().mkdir(here));
    ASSERT_TRUE(QDir().mkdir(there));
    const QString plan = here + "/plan.qvk";
    const QString third = there + "/third.qvk";
    writeBytes(plan, kEarlier);
    ASSERT_EQ(::link(encoded(plan).constData(), encoded(third).constData()), 0);
    ASSERT_TRUE(saveKilledAt(third, kSaved, kInTheMiddle, nullptr, nullptr));
    const QStringList copies = AtomicTextFile::earlierCopiesOf(third);
    ASSERT_EQ(copies.size(), 1);

    QByteArray list;
    for (int i = 0; i < 100; ++i)
        list += encoded(dir->filePath(QStringLiteral("gone-%1/plan.qvk.qvearlier-").arg(i))) +
                QByteArray(16, 'a') + '\n';
    list += encoded(copies.first());
    ASSERT_GT(list.size(), 4096);
    ASSERT_EQ(::setxattr(encoded(plan).constData(), "user.quorvid.earlier", list.constData(),
                         size_t(list.size()), 0),
              0);
    EXPECT_EQ(AtomicTextFile::earlierCopiesOf(plan), copies);

    ASSERT_TRUE(saveKilledAt(plan, kSaved, kInTheMiddle, nullptr, nullptr));
    const QStringList both = AtomicTextFile::earlierCopiesOf(plan);
    ASSERT_EQ(both.size(), 2);
    EXPECT_TRUE(both.contains(copies.first()));
    QStringList listed;
    for (const QByteArray &entry : copyList(plan).split('\n'))
        listed << QFile::decodeName(entry);
    listed.sort();
    QStringList standing = both;
    standing.sort();
    EXPECT_EQ(listed, standing);

    EXPECT_EQ(saveWhole(plan), QString());
    for (const QString &copy : both)
        EXPECT_FALSE(QFileInfo::exists(copy)) << copy.toStdString();
    EXPECT_FALSE(hasCopyList(plan));
    EXPECT_EQ(entries(here), QStringList{"plan.qvk"});
    EXPECT_EQ(entries(there), QStringList{"third.qvk"});
}
