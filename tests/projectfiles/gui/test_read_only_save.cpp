// Saving over a project file the user marked read-only: the file stays as it is, Save says why
// and offers Save As.
#include "WindowFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>

namespace
{

class ReadOnlySave : public FreshMainWindow
{
protected:
    void SetUp() override
    {
        FreshMainWindow::SetUp();
        openAsProgram();
        file = files.filePath(QStringLiteral("locked.qvk"));
        presenter->pathAnswers.push_back(file);
        window->FileSaveAs()->trigger();
        ASSERT_TRUE(QFile::exists(file));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        before = readText(file);
        typeInto(edit("efProjectName1"), QStringLiteral("Changed"));
        leave(edit("efProjectName1"));
        ASSERT_TRUE(Globals::WeNeedToSaveFlag);
        presenter->messages.clear();
    }

    QTemporaryDir files;
    QString file;
    QString before;
};

TEST_F(ReadOnlySave, SaveSaysSoAndLeavesTheFileAlone)
{
    presenter->messageAnswers = {0}; // Cancel
    window->FileSave()->trigger();
    ASSERT_EQ(presenter->messages.size(), 1);
    const Dialogs::MessageRequest &asked = presenter->messages[0];
    EXPECT_EQ(asked.message, "The file \"locked.qvk\" is read-only.");
    EXPECT_EQ(asked.actionCaption, "Save As...");
    EXPECT_EQ(asked.cancelCaption, "Cancel");
    EXPECT_EQ(readText(file), before);
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);
    EXPECT_EQ(Globals::OpenSaveFileName, "locked.qvk");
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

TEST_F(ReadOnlySave, SaveAsSavesUnderTheNewName)
{
    presenter->messageAnswers = {1}; // Save As...
    const QString other = files.filePath(QStringLiteral("copy.qvk"));
    presenter->pathAnswers.push_back(other);
    window->FileSave()->trigger();
    EXPECT_EQ(readText(file), before);
    EXPECT_TRUE(readText(other).contains("<projectname1>Changed</projectname1>"));
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    EXPECT_EQ(Globals::OpenSaveFileName, "copy.qvk");
    // The unsaved-changes question goes the same way when it saves.
    typeInto(edit("efProjectName1"), QStringLiteral("Again"));
    leave(edit("efProjectName1"));
    QFile::setPermissions(other, QFile::ReadOwner);
    presenter->messages.clear();
    presenter->messageAnswers = {1, 0}; // Save, then Cancel at the read-only message
    window->FileNew()->trigger();
    ASSERT_EQ(presenter->messages.size(), 2);
    EXPECT_EQ(presenter->messages[1].message, "The file \"copy.qvk\" is read-only.");
    EXPECT_EQ(Globals::SysVal.ProjectName, "Again"); // New stopped: the project is still open
    EXPECT_TRUE(readText(other).contains("<projectname1>Changed</projectname1>"));
}

} // namespace
