#include "TestSupport.h"

#include "model/AtomicTextFile.h"
#include "model/Paths.h"
#include "model/SystemPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Paths, FoldersFollowTheTestSetters)
{
    TempFolders folders;
    EXPECT_EQ(Paths::programFolder(), folders.program());
    EXPECT_EQ(Paths::prefsFolder(), folders.prefs());
    EXPECT_EQ(Paths::resourcesFolder(), QDir::cleanPath(folders.program() + "/../Resources"));
}

TEST(Presenter, ScriptedAnswersAreTakenInOrder)
{
    ScopedPresenter p;
    p->messageAnswers = {2, 0};
    Dialogs::MessageRequest r;
    r.message = "Save?";
    EXPECT_EQ(Dialogs::presenter().message(r), 2);
    EXPECT_EQ(Dialogs::presenter().message(r), 0);
    EXPECT_EQ(Dialogs::presenter().message(r), 1);
    ASSERT_EQ(p->messages.size(), 3);
    EXPECT_EQ(p->messages[0].message, "Save?");
}

// A path is made absolute as the system takes it: "." and repeated slashes go, a ".." goes with
// the name before it only where that name is a real folder. After a link, or a name that is not
// there, it stays: the system takes it from where the link leads, or fails there.
TEST(SystemPath, DotDotIsStruckOutOnlyAfterARealFolder)
{
    QTemporaryDir dir;
    const QString t = QFileInfo(dir.path()).canonicalFilePath();
    ASSERT_TRUE(QDir().mkpath(t + "/real/sub"));
    ASSERT_TRUE(QFile::link(t + "/real/sub", t + "/lnk"));
    ASSERT_TRUE(QFile::link(t + "/lnk", t + "/again"));
    writeText(t + "/real/file", "a file");
    const struct {
        QString given, absolute, folder;
    } cases[] = {
        {t + "/real/sub/../x.qvk", t + "/real/x.qvk", t + "/real"},
        {t + "/real/./sub//x.qvk", t + "/real/sub/x.qvk", t + "/real/sub"},
        {t + "/lnk/../x.qvk", t + "/lnk/../x.qvk", t + "/lnk/.."},
        {t + "/again/sub2/../../x.qvk", t + "/again/sub2/../../x.qvk", t + "/again/sub2/../.."},
        {t + "/lnk/./../x.qvk", t + "/lnk/../x.qvk", t + "/lnk/.."},
        {t + "/real/sub/../../lnk/../x.qvk", t + "/lnk/../x.qvk", t + "/lnk/.."},
        {t + "/missing/../x.qvk", t + "/missing/../x.qvk", t + "/missing/.."},
        {t + "/real/file/../x.qvk", t + "/real/file/../x.qvk", t + "/real/file/.."},
        {t + "/real/sub/", t + "/real/sub/", t + "/real/sub"},
        {t + "/lnk/..", t + "/lnk/../", t + "/lnk/.."},
        {"/../x.qvk", "/x.qvk", "/"},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        EXPECT_EQ(SystemPath::absolute(c.given), c.absolute);
        EXPECT_EQ(SystemPath::folderOf(c.given), c.folder);
    }
    // From the current folder.
    const InFolder real(t + "/real");
    ASSERT_TRUE(real.entered());
    EXPECT_EQ(SystemPath::absolute("sub/../x.qvk"), t + "/real/x.qvk");
    EXPECT_EQ(SystemPath::absolute("../lnk/../x.qvk"), t + "/lnk/../x.qvk");
    EXPECT_EQ(SystemPath::fromCurrentFolder("a/../b"), t + "/real/a/../b");
}

// The preferences folder the desktop gives (XDG_CONFIG_HOME) with a ".." after a link is made
// where the system takes it, above the link's target, and the program's files are written
// there, where they are read; nothing is made where the text names with the link struck out.
TEST(Paths, APreferencesFolderWithDotDotAfterALinkIsMadeWhereTheSystemMeans)
{
    QTemporaryDir dir;
    const QString t = QFileInfo(dir.path()).canonicalFilePath();
    ASSERT_TRUE(QDir().mkpath(t + "/home/d"));
    ASSERT_TRUE(QDir().mkpath(t + "/links"));
    ASSERT_TRUE(QFile::link(t + "/home/d", t + "/links/lnk"));
    const bool wasGiven = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QByteArray given = qgetenv("XDG_CONFIG_HOME");
    const QString set = Paths::prefsFolder();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(t + "/links/lnk/../cfg"));
    Paths::setPrefsFolder(QString());
    QString why;
    const QString folder = Paths::prefsFolder(&why);
    const QString file = folder + "/prefs.plist";
    QString error;
    const bool written =
        AtomicTextFile::writeLines(file, {"kept"}, &error, AtomicTextFile::Naming::Program);
    Paths::setPrefsFolder(set);
    if (wasGiven)
        qputenv("XDG_CONFIG_HOME", given);
    else
        qunsetenv("XDG_CONFIG_HOME");

    EXPECT_EQ(why, QString());
    EXPECT_TRUE(folder.startsWith(t + "/links/lnk/../cfg/")) << folder.toStdString();
    EXPECT_TRUE(written) << error.toStdString();
    EXPECT_EQ(readText(file), "kept\n");
    EXPECT_EQ(QFileInfo(file).canonicalFilePath(),
              t + "/home/cfg/" + QFileInfo(folder).path().section('/', -1) + "/" +
                  QFileInfo(folder).fileName() + "/prefs.plist");
    EXPECT_FALSE(QFileInfo::exists(t + "/links/cfg"));
}
