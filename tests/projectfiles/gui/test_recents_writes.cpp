// The recent-projects file when its write fails: the list stays as it was and the user is told,
// and what a write cut short leaves behind is gone at the next start.
#include "FullDisk.h"
#include "OtherCopy.h"
#include "WindowFixture.h"

#include "projectfiles/RecentsFile.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTreeWidget>

namespace
{

class RecentsWrites : public FreshMainWindow
{
protected:
    void SetUp() override
    {
        FreshMainWindow::SetUp();
        openAsProgram();
    }

    QString path(const QString &name) const { return QDir(files.path()).filePath(name); }
    void saveAs(const QString &name)
    {
        presenter->pathAnswers.push_back(path(name));
        window->FileSaveAs()->trigger();
    }
    void open(const QString &name)
    {
        presenter->pathAnswers.push_back(path(name));
        window->FileOpen()->trigger();
    }

    QStringList inMenu() const
    {
        QStringList names;
        for (QAction *item : window->FileOpenRecent()->menu()->actions())
            if (!item->isSeparator() && item->objectName().startsWith(QLatin1String("RM")))
                names << item->text();
        return names;
    }

    QTemporaryDir files;
};

TEST_F(RecentsWrites, AFullDiskKeepsTheListAndSaysSo)
{
    saveAs("one.qvk");
    saveAs("two.qvk");
    const QStringList both = {"two.qvk", "one.qvk"};
    ASSERT_EQ(recentsListed(), both);
    const QString before = readText(RecentsFile::filePath());
    presenter->messages.clear();

    {
        FullDisk full;
        open("one.qvk"); // the project opens; only its place in the list is not saved
        EXPECT_EQ(Globals::OpenSaveFileName, "one.qvk");
    }
    EXPECT_EQ(recentsListed(), both);
    EXPECT_EQ(inMenu(), both);
    EXPECT_EQ(readText(RecentsFile::filePath()), before);
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages[0].message, "An error occured in section Recents_WriteList");
    EXPECT_TRUE(presenter->messages[0].explanation.contains("stays as it was"));

    // Clearing the list on a full disk clears nothing.
    {
        FullDisk full;
        QAction *clear = window->FileOpenRecent()->menu()->findChild<QAction *>(
            QStringLiteral("FileRecentsClear"));
        ASSERT_NE(clear, nullptr);
        clear->trigger();
    }
    EXPECT_EQ(recentsListed(), both);
    EXPECT_EQ(readText(RecentsFile::filePath()), before);
    EXPECT_EQ(presenter->messages.size(), 2);
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

TEST_F(RecentsWrites, WhatAWriteCutShortLeavesIsGoneAtTheNextStart)
{
    saveAs("one.qvk");
    // A kill between the new file's last byte and its taking the list's place leaves it
    // beside the list.
    const QString leftover = QFileInfo(RecentsFile::filePath())
                                 .dir()
                                 .filePath(leftoverOfKilledWrite(RecentsFile::filePath()));
    ASSERT_TRUE(QFile::exists(leftover));

    // The program starts again, as it does: the single window opens its controls and runs the
    // start-up sequence.
    restartProgram();
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_EQ(recentsListed(), QStringList{"one.qvk"});
}

} // namespace
