// The program starting over settings files far larger than any it writes (the preferences, the
// user's tank list, the recent-projects list): each reader refuses its file unread, says so
// where it tells of a damaged file, and goes on with what it has without one.
#include "WindowFixture.h"

#include "model/Paths.h"
#include "prefs/PrefFiles.h"
#include "projectfiles/RecentsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

constexpr qint64 kHuge = 300LL * 1024 * 1024;

class TooLargeSettings : public FreshMainWindow
{
protected:
    void beforeOpening() override
    {
        Paths::setProgramFolder(QStringLiteral(QV_APP_BIN_DIR));
        for (const QString &path : settingsFiles()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_TRUE(file.resize(kHuge)); // sparse: no disk space taken
        }
    }
    static QStringList settingsFiles()
    {
        return {PrefFiles::prefsFilePath(), PrefFiles::userTanksFilePath(),
                RecentsFile::filePath()};
    }
};

TEST_F(TooLargeSettings, EachIsRefusedUnreadAndTheProgramStarts)
{
    openAsProgram();
    QStringList shown;
    for (const Dialogs::MessageRequest &m : presenter->messages)
        shown << m.message + QStringLiteral(" | ") + m.explanation;
    shown.sort();
    // Each names its file and what the user can do, under the title it always had.
    const QStringList expected = {
        QStringLiteral("An error occured in section Recents_LoadList:1 | The list of recent "
                       "projects \"%1\" was not read: it is larger than 4 MB, far larger than "
                       "any file of its kind. It is left as it is. The list is not updated while "
                       "it is there: move it away or delete it to start a new list.")
            .arg(RecentsFile::filePath()),
        QStringLiteral("Error reading Preferences file, loading defaults. | The preferences file "
                       "\"%1\" was not read: it is larger than 4 MB, far larger than any file of "
                       "its kind. It is left as it is, and the factory defaults are used. Your "
                       "preferences cannot be saved while it is there: move it away or delete it "
                       "to save them again.")
            .arg(PrefFiles::prefsFilePath()),
        QStringLiteral("Error reading TankData file. | Your tank list \"%1\" was not read: it is "
                       "larger than 4 MB, far larger than any file of its kind. It is left as it "
                       "is, and the tank list that came with the program is used instead. The "
                       "tank list cannot be saved while it is there: move it away or delete it "
                       "to save it again.")
            .arg(PrefFiles::userTanksFilePath()),
    };
    EXPECT_EQ(shown.join('\n').toStdString(), expected.join('\n').toStdString());
    EXPECT_EQ(presenter->errorReportsShown, 0);
    // The factory defaults and the factory tank list are in use; every file is as it was.
    EXPECT_EQ(Globals::PrefValues[0].Update, "1");
    EXPECT_FALSE(window->Tanks.isEmpty());
    for (const QString &path : settingsFiles())
        EXPECT_EQ(QFileInfo(path).size(), kHuge) << path.toStdString();
    EXPECT_EQ(QDir(folders.prefs()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

} // namespace
