// A project in a folder that a group shares stays its owner's whoever saves it: File > Save by
// the superuser gives the new file the project's owner, group, permissions, access list and
// extended attributes; by another member of the group, who may not, it writes into the file. A
// new project takes what the folder gives any new file.
#include "AnotherUser.h"
#include "OtherCopy.h"
#include "ProjectWindowFixture.h"

#include "model/AtomicTextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace
{

class SharedProjects : public ProjectWindow
{
};

TEST_F(SharedProjects, FileSaveLeavesASharedProjectItsOwners)
{
    const QString why = AnotherUser::whyNotSharing("nobody", "users");
    if (!why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    SharedFolder shared;
    QString noAttributes;
    const bool attributes = shared.keepsAttributes(&noAttributes);
    const QString folder = shared.filePath("team");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QByteArray team = QFile::encodeName(folder);
    ASSERT_EQ(::chown(team.constData(), AnotherUser::uidOf("daemon"), AnotherUser::gidOf("users")),
              0);
    ASSERT_EQ(::chmod(team.constData(), 0770), 0);
    const QString plan = folder + "/plan.qvk";
    const QByteArray file = QFile::encodeName(plan);
    fileSaveAs(plan);
    ASSERT_EQ(::chown(file.constData(), AnotherUser::uidOf("daemon"), AnotherUser::gidOf("users")),
              0);
    ASSERT_EQ(::chmod(file.constData(), 0660), 0);
    if (attributes) {
        ASSERT_TRUE(setAcl(plan, "u:4242:r"));
        ASSERT_EQ(::setxattr(file.constData(), "user.origin", "survey", 6, 0), 0);
    }
    const QString acl = aclText(plan);

    for (const bool member : {true, false}) {
        SCOPED_TRACE(member ? "saved by another member of the group" : "saved by the superuser");
        const QString name = member ? "By a member" : "By the superuser";
        {
            std::optional<AnotherUser> user;
            if (member)
                user.emplace("nobody", "users");
            typeInto(window->control<QLineEdit>(QStringLiteral("efProjectName1")), name);
            fileSave();
        }
        EXPECT_FALSE(Globals::WeNeedToSaveFlag);
        EXPECT_TRUE(readText(plan).contains("<projectname1>" + name + "</projectname1>"));
        struct stat st;
        ASSERT_EQ(::stat(file.constData(), &st), 0);
        EXPECT_EQ(st.st_uid, AnotherUser::uidOf("daemon"));
        EXPECT_EQ(st.st_gid, AnotherUser::gidOf("users"));
        EXPECT_EQ(st.st_mode & 07777, 0660u);
        if (attributes) {
            EXPECT_EQ(aclText(plan), acl);
            char origin[16] = {};
            EXPECT_EQ(::getxattr(file.constData(), "user.origin", origin, sizeof origin), 6);
            EXPECT_STREQ(origin, "survey");
        }
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"plan.qvk"});
        for (const auto &m : presenter->messages)
            ADD_FAILURE() << m.message.toStdString() << " " << m.explanation.toStdString();
    }
    if (!attributes)
        std::printf("Access list and extended attributes not tried: %s\n",
                    qPrintable(noAttributes));
}

// A member of the group saving the owner's project is killed in the middle of writing into it.
// The owner's File > Open meets the project damaged, names the copy of its earlier content,
// which the owner may read, and says how to take it up, and clears what the killed save left
// besides. Copied to a project's name, the copy opens as the project was; the owner's next save
// of the project removes it.
TEST_F(SharedProjects, AProjectASaveLeftDamagedNamesTheCopyOfItsEarlierContent)
{
    const QString why = AnotherUser::whyNotSharing("nobody", "users");
    if (!why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    SharedFolder shared;
    QString noAttributes;
    // daemon is in no group of the project's: where the folder keeps access lists, the project's
    // own list names it; elsewhere it is played as a member of the group.
    const char *ownersGroup = shared.keepsAttributes(&noAttributes) ? "daemon" : "users";
    const QString folder = shared.filePath("team");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QByteArray team = QFile::encodeName(folder);
    ASSERT_EQ(::chown(team.constData(), AnotherUser::uidOf("daemon"), AnotherUser::gidOf("users")),
              0);
    ASSERT_EQ(::chmod(team.constData(), 0770), 0);
    const QString plan = folder + "/plan.qvk";
    typeInto(window->control<QLineEdit>(QStringLiteral("efProjectName1")), "Before");
    fileSaveAs(plan);
    ASSERT_EQ(::chown(QFile::encodeName(plan).constData(), AnotherUser::uidOf("daemon"),
                      AnotherUser::gidOf("users")),
              0);
    ASSERT_EQ(::chmod(QFile::encodeName(plan).constData(), 0660), 0);

    // Long texts, so that the write into the file goes in pieces, and the earlier one later in
    // the file than the new one: the file cut between them is no project.
    const QString written = readText(plan);
    QString earlier = written;
    earlier.replace(QRegularExpression("<projectname2>[^<]*</projectname2>"),
                    "<projectname2>" + QString(150 * 1024, 'o') + "</projectname2>");
    QString later = written;
    later.replace("<projectname1>Before</projectname1>",
                  "<projectname1>" + QString(100 * 1024, 'n') + "</projectname1>");
    {
        QFile file(plan);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(earlier.toUtf8());
    }
    // The writes counted: the new file, the earlier content's copy in pieces of 64 KiB, then
    // the second piece of the new content into the file.
    const int pieces = int((earlier.toUtf8().size() + 65535) / 65536);
    ASSERT_TRUE(saveKilledAt(plan, later.toUtf8(), 1 + pieces + 2, "nobody", "users"));
    const QStringList copies = AtomicTextFile::earlierCopiesOf(plan);
    ASSERT_EQ(copies.size(), 1);
    const QString copy = copies.first();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 3); // and the new file

    {
        AnotherUser owner("daemon", ownersGroup);
        fileOpen(plan);
        ASSERT_EQ(presenter->messages.size(), 1);
        EXPECT_EQ(presenter->messages[0].message, "Error reading project file.");
        EXPECT_EQ(presenter->messages[0].explanation,
                  "Your saved project file seems to be corrupt.\n\nA save of this project was "
                  "cut short (the program was ended in the middle of writing it). The project as "
                  "it was before that save is kept, whole, in \"" +
                      copy +
                      "\". To take it up again, copy that file to a name ending in \".qvk\" and "
                      "open the copy. The next save of this project removes it.");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{"plan.qvk", QFileInfo(copy).fileName()}));

        // As the message says.
        presenter->messages.clear();
        ASSERT_TRUE(QFile::copy(copy, folder + "/plan-before.qvk"));
        fileOpen(folder + "/plan-before.qvk");
        EXPECT_EQ(Globals::OpenSaveFileName, "plan-before.qvk");
        EXPECT_EQ(window->control<QLineEdit>(QStringLiteral("efProjectName1"))->text(), "Before");
        fileSaveAs(plan);
    }
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    EXPECT_TRUE(readText(plan).contains("<projectname1>Before</projectname1>"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"plan-before.qvk", "plan.qvk"}));
    for (const auto &m : presenter->messages)
        ADD_FAILURE() << m.message.toStdString() << " " << m.explanation.toStdString();
}

// A project of two names in a folder of the group's that keeps each name to its owner (the
// sticky bit): a member's save through one name is killed in the middle. The owner's File > Open
// through the other name names the copy too, and says that it is the member's, which the next
// save cannot remove; the owner's save says so again, naming it, once the project is whole.
TEST_F(SharedProjects, ACopyIsNamedThroughEveryNameAndWhereItCannotBeRemoved)
{
    const QString why = AnotherUser::whyNotSharing("nobody", "users");
    if (!why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    SharedFolder shared;
    const QString folder = shared.filePath("team");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QByteArray team = QFile::encodeName(folder);
    ASSERT_EQ(::chown(team.constData(), 0, AnotherUser::gidOf("users")), 0);
    ASSERT_EQ(::chmod(team.constData(), 01770), 0);
    const QString plan = folder + "/plan.qvk";
    const QString link = folder + "/plan-link.qvk";
    fileSaveAs(plan);
    ASSERT_EQ(::chown(QFile::encodeName(plan).constData(), AnotherUser::uidOf("daemon"),
                      AnotherUser::gidOf("users")),
              0);
    ASSERT_EQ(::chmod(QFile::encodeName(plan).constData(), 0660), 0);
    ASSERT_EQ(::link(QFile::encodeName(plan).constData(), QFile::encodeName(link).constData()), 0);
    // As above: the file cut between the two contents is no project.
    const QString written = readText(plan);
    const QByteArray earlier =
        QString(written)
            .replace(QRegularExpression("<projectname2>[^<]*</projectname2>"),
                     "<projectname2>" + QString(150 * 1024, 'o') + "</projectname2>")
            .toUtf8();
    const QByteArray later =
        QString(written)
            .replace(QRegularExpression("<projectname1>[^<]*</projectname1>"),
                     "<projectname1>" + QString(100 * 1024, 'n') + "</projectname1>")
            .toUtf8();
    {
        QFile file(plan);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(earlier);
    }
    const int pieces = int((earlier.size() + 65535) / 65536);
    ASSERT_TRUE(saveKilledAt(plan, later, 1 + pieces + 2, "nobody", "users"));
    const QStringList copies = AtomicTextFile::earlierCopiesOf(plan);
    ASSERT_EQ(copies.size(), 1);
    const QString copy = copies.first();
    const QString cannot = "\"" + copy + "\": it belongs to nobody, and in its folder \"" + folder +
                           "\" only a file's owner or the folder's owner may remove a file";

    AnotherUser owner("daemon", "users");
    presenter->messages.clear();
    fileOpen(link);
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages[0].explanation,
              "Your saved project file seems to be corrupt.\n\nA save of this project was cut "
              "short (the program was ended in the middle of writing it). The project as it was "
              "before that save is kept, whole, in \"" +
                  copy +
                  "\". To take it up again, copy that file to a name ending in \".qvk\" and open "
                  "the copy. The next save of this project cannot remove it (" +
                  cannot +
                  "). Once you have taken it up, remove it yourself where you may, or ask the "
                  "owner of the folder to.");

    presenter->messages.clear();
    fileSaveAs(link);
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    EXPECT_EQ(readText(plan), readText(link));
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages[0].message, "The project was saved.");
    EXPECT_EQ(presenter->messages[0].explanation,
              "\"" + link +
                  "\" was saved whole. The copy of its earlier content that a save cut short left "
                  "is no longer needed, but could not be removed: \"" +
                  copy + "\" (it belongs to nobody, and in its folder \"" + folder +
                  "\" only a file's owner or the folder's owner may remove a file). Remove it "
                  "yourself where you may, or ask the owner of its folder to.");
    EXPECT_TRUE(QFileInfo::exists(copy));
}

// A project the user may write (of their group) in a folder the user may not (another user's)
// is not saved: File > Save names the folder and says what to do, and the project stays as it
// was, still to be saved.
TEST_F(SharedProjects, SavingIntoAFolderThatTakesNoNewFileNamesIt)
{
    const QString why = AnotherUser::whyNotSharing("nobody", "users");
    if (!why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    SharedFolder shared;
    const QString folder = shared.filePath("theirs");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString plan = folder + "/plan.qvk";
    fileSaveAs(plan);
    const QString before = readText(plan);
    ASSERT_EQ(::chown(QFile::encodeName(plan).constData(), AnotherUser::uidOf("daemon"),
                      AnotherUser::gidOf("users")),
              0);
    ASSERT_EQ(::chmod(QFile::encodeName(plan).constData(), 0664), 0);
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), AnotherUser::uidOf("daemon"),
                      AnotherUser::gidOf("daemon")),
              0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    {
        AnotherUser user("nobody", "users");
        typeInto(window->control<QLineEdit>(QStringLiteral("efProjectName1")), "Changed");
        fileSave();
    }
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);
    EXPECT_EQ(readText(plan), before);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"plan.qvk"});
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages[0].message, "An error occured in writing the project file:");
    EXPECT_EQ(presenter->messages[0].explanation,
              "You have no permission to write in the folder \"" + folder + "\". \"" + plan +
                  "\" is saved by way of a new file in that folder, or written into with a copy "
                  "of its earlier content kept there, and was left as it is. Save it in another "
                  "folder, or ask the owner of the folder for permission to write in it.");
}

// A new project saved into a folder with a default access list is open to whom the list names,
// as any file made there is: the kernel applies the list in place of the umask.
TEST_F(SharedProjects, ANewProjectTakesItsFoldersDefaultAccessList)
{
    SharedFolder shared;
    QString why;
    if (!shared.keepsAttributes(&why))
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(setAcl(shared.path(), "u::rwx,g::r,o::-,u:4242:rw", true));
    const mode_t was = ::umask(077);
    fileSaveAs(shared.filePath("new.qvk"));
    ::umask(was);
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    EXPECT_EQ(aclText(shared.filePath("new.qvk")).toStdString(),
              "user::rw-\nuser:4242:rw-\ngroup::r--\nmask::rw-\nother::---");
    EXPECT_TRUE(presenter->messages.isEmpty());
}

} // namespace
