// A recent-projects list the program could not read at start is never written over: the start
// names it and says what the user can do, so does the first save that would change it, later
// ones say nothing more, and once the user has moved the file away the list is kept again.
#include "WindowFixture.h"

#include "model/Paths.h"
#include "model/WholeFile.h"
#include "projectfiles/RecentsFile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace
{

constexpr qint64 kTooLarge = WholeFile::kLargestSettingsFile + 1;

class RecentsNotRead : public FreshMainWindow
{
protected:
    void beforeOpening() override
    {
        Paths::setProgramFolder(QStringLiteral(QV_APP_BIN_DIR));
        QFile file(RecentsFile::filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(kTooLarge)); // sparse: no disk space taken
    }
    void saveAs(const QString &name)
    {
        presenter->pathAnswers.push_back(QDir(files.path()).filePath(name));
        window->FileSaveAs()->trigger();
    }

    QTemporaryDir files;
};

TEST_F(RecentsNotRead, ATooLargeListIsLeftAsItIsAndTheUserToldOnce)
{
    openAsProgram();
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages[0].message, "An error occured in section Recents_LoadList:1");
    EXPECT_EQ(presenter->messages[0].explanation.toStdString(),
              QStringLiteral("The list of recent projects \"%1\" was not read: it is larger than "
                             "4 MB, far larger than any file of its kind. It is left as it is. "
                             "The list is not updated while it is there: move it away or delete "
                             "it to start a new list.")
                  .arg(RecentsFile::filePath())
                  .toStdString());
    presenter->messages.clear();

    saveAs("one.qvk");
    ASSERT_EQ(presenter->messages.size(), 1);
    const Dialogs::MessageRequest &m = presenter->messages[0];
    EXPECT_EQ(m.message, "The list of recent projects was not updated.");
    EXPECT_EQ(m.explanation.toStdString(),
              QStringLiteral("The file \"%1\" was not read: it is larger than 4 MB, far larger "
                             "than any file of its kind. It is left as it is. The list is not "
                             "updated while it is there: move it away or delete it to start a "
                             "new list.")
                  .arg(RecentsFile::filePath())
                  .toStdString());
    EXPECT_EQ(m.actionCaption, "OK");
    EXPECT_TRUE(m.cancelCaption.isEmpty());
    saveAs("two.qvk");
    EXPECT_EQ(presenter->messages.size(), 1);
    EXPECT_TRUE(recentsListed().isEmpty());
    EXPECT_EQ(QFileInfo(RecentsFile::filePath()).size(), kTooLarge);
    EXPECT_EQ(presenter->errorReportsShown, 0);

    // Moved away by the user: the next save starts a new list.
    ASSERT_TRUE(QFile::rename(RecentsFile::filePath(), RecentsFile::filePath() + ".old"));
    saveAs("three.qvk");
    EXPECT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(recentsListed(), QStringList{"three.qvk"});
    EXPECT_EQ(QFileInfo(RecentsFile::filePath() + ".old").size(), kTooLarge);
}

} // namespace
