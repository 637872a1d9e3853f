// The files File > Save As and File > Save make: as open to others as the user's umask says,
// a file that was there as open as it was (never running as its owner or group), and under any
// name the folder takes, however long.
#include "ProjectWindowFixture.h"

#include "projectfiles/RecentsFile.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace
{

class SavedFiles : public ProjectWindow
{
protected:
    static mode_t modeOf(const QString &file)
    {
        struct stat st;
        return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
    }
    // Runs a menu command under the umask, as a user whose shell set it starts the program.
    template <typename Command> static void underUmask(mode_t mask, Command command)
    {
        const mode_t was = ::umask(mask);
        command();
        ::umask(was);
    }
    std::string names() const
    {
        return QDir(files.path())
            .entryList(QDir::Files | QDir::Hidden, QDir::Name)
            .join(QLatin1Char(' '))
            .toStdString();
    }
};

TEST_F(SavedFiles, NewFilesFollowTheUmaskAndOldOnesKeepTheirPermissions)
{
    QFile::remove(RecentsFile::filePath());
    underUmask(077, [this] { fileSaveAs(path("private.qvk")); });
    EXPECT_EQ(modeOf(path("private.qvk")), 0600u);
    EXPECT_EQ(modeOf(RecentsFile::filePath()), 0600u);

    underUmask(022, [this] { fileSaveAs(path("shared.qvk")); });
    EXPECT_EQ(modeOf(path("shared.qvk")), 0644u);
    EXPECT_EQ(modeOf(RecentsFile::filePath()), 0600u); // there before: kept

    // Saved again over a file whose permissions someone set: kept, but for setuid and setgid.
    ASSERT_EQ(::chmod(QFile::encodeName(path("shared.qvk")).constData(), 06750), 0);
    typeInto(window->control<QLineEdit>(QStringLiteral("efProjectName1")),
             QStringLiteral("Changed"));
    underUmask(077, [this] { fileSave(); });
    EXPECT_TRUE(readText(path("shared.qvk")).contains("<projectname1>Changed</projectname1>"));
    EXPECT_EQ(modeOf(path("shared.qvk")), 0750u);
    EXPECT_TRUE(presenter->messages.isEmpty());
}

// A project named in a language of two-byte letters, as long as the folder takes: it opens, and
// File > Save writes it where the new file's marker would have made its name too long.
TEST_F(SavedFiles, AProjectWithTheLongestNameTheFolderTakesIsSaved)
{
    const long longest = ::pathconf(QFile::encodeName(files.path()).constData(), _PC_NAME_MAX);
    QString name;
    while (QFile::encodeName(name).size() + 2 + 4 <= longest)
        name += QStringLiteral("Ж");
    name += QStringLiteral(".qvk");
    ASSERT_GT(QFile::encodeName(name).size() + 15, longest);

    fileSaveAs(path(name));
    ASSERT_TRUE(presenter->messages.isEmpty()) << presenter->messages[0].explanation.toStdString();
    fileNew();
    fileOpen(path(name));
    EXPECT_EQ(Globals::OpenSaveFileName, name);
    typeInto(window->control<QLineEdit>(QStringLiteral("efProjectName1")),
             QStringLiteral("Changed"));
    fileSave();
    EXPECT_TRUE(presenter->messages.isEmpty());
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    EXPECT_TRUE(readText(path(name)).contains("<projectname1>Changed</projectname1>"));
    EXPECT_EQ(names(), name.toStdString());
}

// A project saved under a name that is a link into a folder that is not there: the message names
// the link the user chose, and the link stays.
TEST_F(SavedFiles, ALinkIntoAMissingFolderIsNamedWhenTheSaveFails)
{
    const QString link = path("plan.qvk");
    ASSERT_TRUE(QFile::link(path("gone/plan.qvk"), link));
    fileSaveAs(link);
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages[0].message, "An error occured in writing the project file:");
    EXPECT_EQ(presenter->messages[0].explanation,
              QStringLiteral("The link \"%1\" leads into a folder that is not there.").arg(link));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

// A project saved through a link whose target's folder has since gone is saved through the
// dialog, as one whose own folder has gone.
TEST_F(SavedFiles, SaveAsksWhereTheFolderALinkLeadsIntoHasGone)
{
    QTemporaryDir synced;
    const QString link = path("plan.qvk");
    ASSERT_TRUE(QFile::link(synced.filePath("plan.qvk"), link));
    fileSaveAs(link);
    ASSERT_TRUE(QFile::exists(synced.filePath("plan.qvk")));
    const int asked = presenter->dialogTitles.size();
    ASSERT_TRUE(synced.remove());
    typeInto(window->control<QLineEdit>(QStringLiteral("efProjectName1")),
             QStringLiteral("Changed"));
    presenter->pathAnswers = {path("moved.qvk")};
    fileSave();
    EXPECT_EQ(presenter->dialogTitles.size(), asked + 1);
    EXPECT_TRUE(readText(path("moved.qvk")).contains("<projectname1>Changed</projectname1>"));
    EXPECT_EQ(Globals::OpenSaveFileName, "moved.qvk");
    EXPECT_TRUE(presenter->messages.isEmpty());
}

} // namespace
