// A save cut short (the program killed in the middle of writing the project) leaves the
// writer's new file beside the project: the next File > Open of that project clears that
// project's, the next File > Save in that folder every file's, never a save another copy of the
// program has under way, nor a file of the user's that is only named like one.
// A project file that is a link is saved where the link leads.
#include "OtherCopy.h"
#include "ProjectWindowFixture.h"

#include <QFile>
#include <QFileInfo>

namespace
{

class SaveLeftovers : public ProjectWindow
{
protected:
    // The folder's files, in order, as one text.
    std::string names() const
    {
        return QDir(files.path())
            .entryList(QDir::Files | QDir::Hidden, QDir::Name)
            .join(QLatin1Char(' '))
            .toStdString();
    }
    // What a killed save of `project` leaves: part of it in the writer's new file.
    std::string leaveLeftover(const QString &project)
    {
        const QString left = leftoverOfKilledWrite(path(project));
        EXPECT_TRUE(left.startsWith(project + AtomicTextFile::kTemporaryMarker))
            << left.toStdString();
        return left.toStdString();
    }
};

TEST_F(SaveLeftovers, OpenAndSaveClearWhatAnEarlierSaveOfTheProjectLeft)
{
    fileSaveAs(path("plan.qvk"));
    ASSERT_EQ(names(), "plan.qvk");
    leaveLeftover("plan.qvk");
    const std::string others = leaveLeftover("other.qvk"); // another project's
    writeText(path("plan.qvk.notes"), "the user's");
    // The user's own files, named as the writer names its own but without its mark.
    writeText(path("notes.qvwrite-backup"), "the user's");
    writeText(path("budget.qvwrite-2024Q3"), "the user's");
    writeText(path("plan.qvk.qvwrite-Ab12Cd"), "the user's");
    const std::string users = "budget.qvwrite-2024Q3 notes.qvwrite-backup ";

    fileOpen(path("plan.qvk"));
    EXPECT_EQ(Globals::OpenSaveFileName, "plan.qvk");
    EXPECT_EQ(names(), users + others + " plan.qvk plan.qvk.notes plan.qvk.qvwrite-Ab12Cd");

    leaveLeftover("plan.qvk");
    typeInto(window->control<QLineEdit>(QStringLiteral("efProjectName1")),
             QStringLiteral("Changed"));
    fileSave();
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    EXPECT_TRUE(readText(path("plan.qvk")).contains("<projectname1>Changed</projectname1>"));
    EXPECT_EQ(names(), users + "plan.qvk plan.qvk.notes plan.qvk.qvwrite-Ab12Cd");
}

// Two copies of the program open one project in a network folder whose locks stay on each
// machine: opening it here leaves the save the other copy has under way, which then ends well.
TEST_F(SaveLeftovers, OpeningAProjectLeavesASaveAnotherCopyHasUnderWay)
{
    fileSaveAs(path("plan.qvk"));
    OtherCopy other;
    const QString its = other.start(path("plan.qvk"), OtherCopy::Locks::NotShared);
    ASSERT_FALSE(its.isEmpty());
    {
        UnsharedLocks unshared;
        fileOpen(path("plan.qvk"));
        EXPECT_EQ(Globals::OpenSaveFileName, "plan.qvk");
        EXPECT_EQ(names(), "plan.qvk " + its.toStdString());
    }
    EXPECT_EQ(other.finish(), "saved");
    EXPECT_TRUE(readText(path("plan.qvk")).endsWith("the other copy's end\n"));
    EXPECT_EQ(names(), "plan.qvk");
}

// A project in a synced folder, opened through a link to it: File > Open clears what a cut-short
// save left beside the real file, and File > Save writes the real file and keeps the link.
TEST_F(SaveLeftovers, ALinkedProjectIsSavedWhereTheLinkLeads)
{
    QTemporaryDir synced;
    const QString real = synced.filePath("plan.qvk");
    fileSaveAs(real);
    ASSERT_TRUE(QFile::link(real, path("plan.qvk")));
    ASSERT_FALSE(leftoverOfKilledWrite(real).isEmpty());

    fileOpen(path("plan.qvk"));
    EXPECT_EQ(QDir(synced.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plan.qvk"});
    typeInto(window->control<QLineEdit>(QStringLiteral("efProjectName1")),
             QStringLiteral("Changed"));
    fileSave();
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    EXPECT_TRUE(QFileInfo(path("plan.qvk")).isSymLink());
    EXPECT_TRUE(readText(real).contains("<projectname1>Changed</projectname1>"));
    EXPECT_EQ(names(), "plan.qvk");
    EXPECT_EQ(QDir(synced.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plan.qvk"});
}

} // namespace
