// A save cut short (the program killed in the middle of writing the project) leaves the
// writer's new file beside the project: the next File > Open or File > Save of that project
// clears it, and only that project's.
#include "ProjectWindowFixture.h"

#include <QFile>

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
    // What a killed save leaves: part of the project in a file of the writer's naming.
    void leaveLeftover(const QString &name)
    {
        const QString saved = readText(path("plan.qvk"));
        writeText(path(name), saved.left(saved.size() / 2));
    }
};

TEST_F(SaveLeftovers, OpenAndSaveClearWhatAnEarlierSaveOfTheProjectLeft)
{
    fileSaveAs(path("plan.qvk"));
    ASSERT_EQ(names(), "plan.qvk");
    leaveLeftover("plan.qvk.qvwrite-Ab12Cd");
    leaveLeftover("other.qvk.qvwrite-Xy34Zw"); // another project's
    writeText(path("plan.qvk.notes"), "the user's");

    fileOpen(path("plan.qvk"));
    EXPECT_EQ(Globals::OpenSaveFileName, "plan.qvk");
    EXPECT_EQ(names(), "other.qvk.qvwrite-Xy34Zw plan.qvk plan.qvk.notes");

    leaveLeftover("plan.qvk.qvwrite-Qr56St");
    typeInto(window->control<QLineEdit>(QStringLiteral("efProjectName1")),
             QStringLiteral("Changed"));
    fileSave();
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    EXPECT_TRUE(readText(path("plan.qvk")).contains("<projectname1>Changed</projectname1>"));
    EXPECT_EQ(names(), "other.qvk.qvwrite-Xy34Zw plan.qvk plan.qvk.notes");
}

} // namespace
