// A project in a folder that a group shares stays its owner's whoever saves it: File > Save by
// the superuser gives the new file the project's owner, group, permissions, access list and
// extended attributes; by another member of the group, who may not, it writes into the file. A
// new project takes what the folder gives any new file.
#include "AnotherUser.h"
#include "ProjectWindowFixture.h"

#include <QFile>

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
    const QString why = AnotherUser::whyNot("nobody", "users");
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
