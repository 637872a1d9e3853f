// Every file the program reads and writes back, made unreadable in each way a user's file can
// be: whatever the program then writes (the start, OK in the Preferences window, a project saved
// under a new name, File > New), the user's bytes are still there, in place or in the copy kept
// beside it, and the start told the user where, and what to do. The files walked are those the
// program itself records as read and written back (FileReadings), so a file added later is
// walked too.
#include "PrefsWindowFixture.h"

#include "AnotherUser.h"
#include "BoundByPermissions.h"
#include "model/FileReadings.h"
#include "model/Paths.h"
#include "model/WholeFile.h"
#include "prefs/TankFile.h"
#include "projectfiles/RecentsFile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPair>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

enum class Way { CutShort, TooLarge, Pipe, Folder, LinkToPipe, NoPermission };

const char *wayName(Way way)
{
    switch (way) {
    case Way::CutShort:
        return "cut short";
    case Way::TooLarge:
        return "too large";
    case Way::Pipe:
        return "a pipe";
    case Way::Folder:
        return "a folder";
    case Way::LinkToPipe:
        return "a link to a pipe";
    case Way::NoPermission:
        return "no permission to read";
    }
    return "";
}

// What stands at the name, and where a link leads.
QPair<mode_t, mode_t> kindAt(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    const mode_t own = ::lstat(name.constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
    const mode_t led = ::stat(name.constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
    return {own, led};
}

QByteArray bytesOf(const QString &path)
{
    QByteArray bytes;
    WholeFile::readBytes(path, bytes);
    return bytes;
}

class FilesNotRead : public PrefsWindow
{
protected:
    // What the program writes these files at, one after the other, from a fresh start; what the
    // start itself told goes to `atStart`.
    void runEveryWriter(QList<Dialogs::MessageRequest> *atStart = nullptr)
    {
        const qsizetype before = presenter->messages.size();
        restartProgram();
        if (atStart)
            *atStart = presenter->messages.mid(before);
        window->Prefs()->trigger();
        prefs = Preferences::current();
        ASSERT_NE(prefs, nullptr);
        // The Tanks tab starts from the tanks the main window offers.
        EXPECT_EQ(rowsOf(c<QTreeWidget>("lbTanks")), rowsOf(combo("pmTanks")));
        click("pbOK");
        settle();
        // A file OK may not write keeps the window open with what was typed.
        if (Preferences *open = Preferences::current()) {
            open->close();
            settle();
        }
        presenter->pathAnswers.push_back(projects.filePath("walk.qvk"));
        window->FileSaveAs()->trigger();
        window->FileNew()->trigger();
    }

    // The files as a first run leaves them, by the paths the program read them at.
    QMap<QString, QByteArray> firstRun()
    {
        runEveryWriter();
        QMap<QString, QByteArray> files;
        for (const QString &path : FileReadings::recordedFiles())
            files.insert(path, bytesOf(path));
        return files;
    }

    void restore(const QMap<QString, QByteArray> &files)
    {
        QDir folder(folders.prefs());
        for (const QString &name : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                    QDir::Hidden | QDir::System)) {
            const QString path = folder.filePath(name);
            ::chmod(QFile::encodeName(path).constData(), 0600);
            if (kindAt(path).first == S_IFDIR)
                QDir(path).removeRecursively();
            else
                QFile::remove(path);
        }
        for (auto it = files.begin(); it != files.end(); ++it) {
            QFile file(it.key());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(it.value());
        }
    }

    // Makes the file unreadable in the way; answers the bytes it holds, for a regular file.
    QByteArray spoil(const QString &path, Way way, const QByteArray &good)
    {
        const QByteArray name = QFile::encodeName(path);
        QFile::remove(path);
        QByteArray held;
        switch (way) {
        case Way::CutShort:
            held = good.left(good.size() / 2);
            writeBytes(path, held);
            break;
        case Way::TooLarge: {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            EXPECT_TRUE(file.resize(WholeFile::kLargestSettingsFile + 1)); // sparse
            held = QByteArray(int(WholeFile::kLargestSettingsFile + 1), '\0');
            break;
        }
        case Way::Pipe:
            EXPECT_EQ(::mkfifo(name.constData(), 0600), 0);
            break;
        case Way::Folder:
            EXPECT_TRUE(QDir().mkpath(path));
            break;
        case Way::LinkToPipe: {
            const QString pipe = elsewhere.filePath(QFileInfo(path).fileName());
            QFile::remove(pipe);
            EXPECT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
            EXPECT_TRUE(QFile::link(pipe, path));
            break;
        }
        case Way::NoPermission:
            held = good;
            writeBytes(path, held);
            EXPECT_EQ(::chmod(name.constData(), 0), 0);
            break;
        }
        return held;
    }

    static void writeBytes(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The bytes are where they were, or in a copy kept beside the file.
    static bool keptSomewhere(const QString &path, const QByteArray &held)
    {
        ::chmod(QFile::encodeName(path).constData(), 0600);
        if (kindAt(path).first == S_IFREG && bytesOf(path) == held)
            return true;
        const QFileInfo info(path);
        for (const QFileInfo &copy :
             info.dir().entryInfoList({info.fileName() + QStringLiteral(".damaged*")}, QDir::Files))
            if (bytesOf(copy.filePath()) == held)
                return true;
        return false;
    }

    bool toldOf(const QString &path)
    {
        const QString name = QFileInfo(path).fileName();
        for (const Dialogs::MessageRequest &m : presenter->messages)
            if (m.message.contains(name) || m.explanation.contains(name))
                return true;
        for (const QString &box : presenter->boxes)
            if (box.contains(name))
                return true;
        return false;
    }

    // The start told of the file in words that lead the user somewhere: its full path (its
    // folder is hidden, a bare name leads nowhere), and the full path of the copy kept of it or
    // what the user can do about a file left as it is. Each reason is a sentence of its own,
    // never one in brackets inside another.
    static ::testing::AssertionResult toldAtStart(const QList<Dialogs::MessageRequest> &told,
                                                  const QString &path)
    {
        const QRegularExpression nested(QStringLiteral("\\([A-Z][^()]*\\.\\)"));
        QStringList texts;
        bool leads = false;
        for (const Dialogs::MessageRequest &m : told) {
            const QString text = m.message + QStringLiteral(" | ") + m.explanation;
            texts << text;
            if (text.contains(nested))
                return ::testing::AssertionFailure()
                       << "a sentence inside another: " << text.toStdString();
            const QString quoted = QLatin1Char('"') + path;
            leads = leads || text.contains(quoted + QStringLiteral(".damaged")) ||
                    (text.contains(quoted + QLatin1Char('"')) &&
                     text.contains(QStringLiteral("move it away or delete it")));
        }
        if (leads)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "nothing at start names \"" << path.toStdString()
                                             << "\" and leads somewhere; told: "
                                             << texts.join(QStringLiteral("\n")).toStdString();
    }

    void walkSettingsFiles(const QVector<Way> &ways)
    {
        const QMap<QString, QByteArray> good = firstRun();
        // The walk finds at least the files known today.
        for (const QString &known :
             {PrefFiles::prefsFilePath(), PrefFiles::userTanksFilePath(), RecentsFile::filePath()})
            ASSERT_TRUE(good.contains(known)) << known.toStdString();
        for (auto it = good.begin(); it != good.end(); ++it) {
            const QString &path = it.key();
            ASSERT_FALSE(it.value().isEmpty()) << path.toStdString();
            for (Way way : ways) {
                SCOPED_TRACE(QFileInfo(path).fileName().toStdString() + ", " + wayName(way));
                restore(good);
                const QByteArray held = spoil(path, way, it.value());
                const auto kind = kindAt(path);
                presenter->messages.clear();
                presenter->boxes.clear();
                QList<Dialogs::MessageRequest> atStart;
                runEveryWriter(&atStart);
                EXPECT_EQ(presenter->errorReportsShown, 0);
                // A list of no use to anyone, damaged, is replaced as it stands, without a word.
                if (way == Way::CutShort &&
                    FileReadings::reading(path).ifDamaged == FileReadings::IfDamaged::Replace) {
                    EXPECT_FALSE(toldOf(path));
                    continue;
                }
                EXPECT_TRUE(toldAtStart(atStart, path));
                if (kind.first == S_IFREG) {
                    EXPECT_TRUE(keptSomewhere(path, held));
                } else {
                    EXPECT_EQ(kindAt(path), kind);
                }
                EXPECT_TRUE(toldOf(path));
            }
        }
    }

    // A project that could not be opened is never saved over: Save goes on writing the project
    // that is open.
    void walkProject(const QVector<Way> &ways)
    {
        restartProgram();
        const QString open = projects.filePath("open.qvk");
        presenter->pathAnswers.push_back(open);
        window->FileSaveAs()->trigger();
        const QByteArray good = bytesOf(open);
        ASSERT_FALSE(good.isEmpty());
        const QString other = projects.filePath("other.qvk");
        for (Way way : ways) {
            SCOPED_TRACE(wayName(way));
            ::chmod(QFile::encodeName(other).constData(), 0600);
            QFile::remove(other);
            QDir(other).removeRecursively();
            const QByteArray held = spoil(other, way, good);
            const auto kind = kindAt(other);
            presenter->pathAnswers.push_back(other);
            window->FileOpen()->trigger();
            const int dialogs = presenter->dialogTitles.size();
            window->FileSave()->trigger();
            EXPECT_EQ(presenter->dialogTitles.size(), dialogs);
            EXPECT_EQ(Globals::OpenSaveFilePath, open);
            EXPECT_EQ(kindAt(other), kind);
            if (kind.first == S_IFREG) {
                EXPECT_TRUE(keptSomewhere(other, held));
            }
        }
        EXPECT_EQ(presenter->errorReportsShown, 0);
    }

    QTemporaryDir projects;
    QTemporaryDir elsewhere;
};

TEST_F(FilesNotRead, NoFileTheProgramCouldNotReadIsWrittenOver)
{
    walkSettingsFiles({Way::CutShort, Way::TooLarge, Way::Pipe, Way::Folder, Way::LinkToPipe});
}

TEST_F(FilesNotRead, NoProjectThatCouldNotBeOpenedIsSavedOver)
{
    walkProject({Way::CutShort, Way::TooLarge, Way::Pipe, Way::Folder, Way::LinkToPipe});
}

// A user's tank list far too large: both windows offer the tanks that came with the program, and
// OK saves everything but the list, says why, and keeps the window open until the user has moved
// the file away.
TEST_F(FilesNotRead, ATankListThatWasNotReadIsSavedOnceMovedAway)
{
    const QString user = PrefFiles::userTanksFilePath();
    {
        QFile file(user);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(WholeFile::kLargestSettingsFile + 1)); // sparse
    }
    openAsProgram();
    const QStringList factory = {"Brookmoor B-500", "Brookmoor B-1500", ""};
    EXPECT_EQ(rowsOf(combo("pmTanks")), factory);
    open();
    EXPECT_EQ(rowsOf(c<QTreeWidget>("lbTanks")), factory);
    presenter->messages.clear();
    click("pbOK");
    settle();
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages[0].message, "Error writing TankData file.");
    EXPECT_EQ(presenter->messages[0].explanation.toStdString(),
              QStringLiteral("The tank list has not been saved. The file \"%1\" was not read: "
                             "it is larger than 4 MB, far larger than any file of its kind. It is "
                             "left as it is. Move it away or delete it, then press OK again.")
                  .arg(user)
                  .toStdString());
    ASSERT_EQ(Preferences::current(), prefs);
    EXPECT_FALSE(prefsFileText().isEmpty());
    EXPECT_EQ(QFileInfo(user).size(), WholeFile::kLargestSettingsFile + 1);

    ASSERT_TRUE(QFile::rename(user, user + ".old"));
    click("pbOK");
    settle();
    EXPECT_EQ(Preferences::current(), nullptr);
    EXPECT_EQ(presenter->messages.size(), 1);
    QVector<TankType> saved;
    TankFile::read(user, saved);
    EXPECT_EQ(saved.size(), 3);
    EXPECT_EQ(rowsOf(combo("pmTanks")), factory);
}

// Permissions bind no superuser: these run where they bind.
TEST_F(FilesNotRead, NoFileTheUserMayNotReadIsWrittenOver)
{
    if (BoundByPermissions::ranInChild())
        return;
    walkSettingsFiles({Way::NoPermission});
    walkProject({Way::NoPermission});
}

// Where the program's folder cannot be made (the folder it belongs in is the user's own, but
// closed to writing), the start and OK in the Preferences window say why, naming that folder and
// whom to ask, not that a file or folder is missing.
TEST_F(FilesNotRead, AFolderOfTheProgramsThatCannotBeMadeIsToldWhy)
{
    if (BoundByPermissions::ranInChild())
        return;
    QTemporaryDir config;
    const QString parent = config.filePath("Quorvid");
    const QString folder = parent + "/Quorvid Rorizu";
    ASSERT_TRUE(QDir().mkdir(parent));
    ASSERT_EQ(::chmod(QFile::encodeName(parent).constData(), 0555), 0);
    Paths::setPrefsFolder(folder);
    presenter->messages.clear();
    QList<Dialogs::MessageRequest> atStart;
    runEveryWriter(&atStart);
    Paths::setPrefsFolder(folders.prefs());
    ::chmod(QFile::encodeName(parent).constData(), 0755);

    const QString why =
        QStringLiteral("You have no permission to write in the folder \"%1\". \"%2\" was not "
                       "made. To let the program keep it, ask the owner of the folder for "
                       "permission to write in it.")
            .arg(parent, folder);
    QStringList told, start;
    for (const Dialogs::MessageRequest &m : presenter->messages)
        told << m.message + QStringLiteral(" | ") + m.explanation;
    for (const Dialogs::MessageRequest &m : atStart)
        start << m.message + QStringLiteral(" | ") + m.explanation;
    EXPECT_TRUE(start.contains("An error occured in section Prefs_WriteFile | " + why))
        << start.join('\n').toStdString();
    EXPECT_TRUE(told.contains("There was an error while writing the Prefs file. | Your "
                              "preferences have not been saved. " +
                              why))
        << told.join('\n').toStdString();
    EXPECT_TRUE(told.filter("No such file or directory").isEmpty())
        << told.join('\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// Where the user's configuration folder lies in a folder everyone may write in (a home in /tmp), a
// stranger's link planted on the way to the program's folder (at ".config") leads the program
// nowhere: its start, and every writer after it, leave the files where the link leads as they
// were, make no folder there, and name the link. Both where the program's folders stand where
// the link leads, holding the user's files, and where they are missing, so that only a folder
// made through the link would show.
TEST_F(FilesNotRead, NoWriterFollowsAStrangersLinkOnTheWayToItsFolder)
{
    const QString why = AnotherUser::whyNot("daemon", "users");
    if (!why.isEmpty())
        GTEST_SKIP() << why.toStdString() << " (a link is given to another user)";
    const QMap<QString, QByteArray> good = firstRun();
    const QString relative = QStringLiteral("Quorvid/Quorvid Rorizu");
    for (const bool foldersThere : {true, false}) {
        SCOPED_TRACE(foldersThere ? "the program's folders there" : "nothing there");
        QTemporaryDir home, lured;
        ASSERT_EQ(::chmod(QFile::encodeName(home.path()).constData(), 01777), 0);
        // The user's private folder the link leads to, holding files where the program's
        // would be.
        const QString kept = lured.filePath(relative);
        QMap<QString, QByteArray> held;
        if (foldersThere) {
            ASSERT_TRUE(QDir().mkpath(kept));
            for (auto it = good.begin(); it != good.end(); ++it) {
                const QString file = kept + "/" + QFileInfo(it.key()).fileName();
                writeBytes(file, "the user's own " + it.value());
                held.insert(file, "the user's own " + it.value());
            }
        }
        const QString link = home.filePath(".config");
        ASSERT_EQ(::symlink(QFile::encodeName(lured.path()).constData(),
                            QFile::encodeName(link).constData()),
                  0);
        ASSERT_EQ(
            ::lchown(QFile::encodeName(link).constData(), AnotherUser::uidOf("daemon"), gid_t(-1)),
            0);
        Paths::setPrefsFolder(link + "/" + relative);
        presenter->messages.clear();
        runEveryWriter();
        Paths::setPrefsFolder(folders.prefs());

        for (auto it = held.begin(); it != held.end(); ++it)
            EXPECT_EQ(bytesOf(it.key()), it.value()) << it.key().toStdString();
        const auto entries = [](const QString &folder) {
            return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        };
        if (foldersThere)
            EXPECT_EQ(entries(kept), entries(folders.prefs())) << "nothing made beside them";
        else
            EXPECT_EQ(entries(lured.path()), QStringList()) << "no folder made where it leads";
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        QStringList told;
        for (const Dialogs::MessageRequest &m : presenter->messages)
            told << m.message + QStringLiteral(" | ") + m.explanation;
        EXPECT_FALSE(
            told.filter(QStringLiteral("The link \"%1\" was not followed").arg(link)).isEmpty())
            << told.join('\n').toStdString();
        EXPECT_EQ(presenter->errorReportsShown, 0);
    }
}

// Where the folders of the program's files and of the project are ones everyone may write in
// (the sticky bit, as /tmp), a stranger's link at each of their names leads nowhere: every writer
// (OK in the Preferences window, the tank list, the recent projects, Save As) leaves the files
// the links lead to as they were, names the link, and keeps it. A read goes where a link leads
// where the system lets it; where it does not (fs.protected_symlinks, as Debian sets it), the
// file is not read, and the writers name the link all the same: each link leads to a file the
// program wrote, then to a pipe, which no reader reads either.
TEST_F(FilesNotRead, NoWriterFollowsAStrangersLink)
{
    const QString why = AnotherUser::whyNot("daemon", "users");
    if (!why.isEmpty())
        GTEST_SKIP() << why.toStdString() << " (a link is given to another user)";
    const QMap<QString, QByteArray> good = firstRun();
    QMap<QString, QByteArray> files = good;
    files.insert(projects.filePath("walk.qvk"), "the stranger's bait");
    QList<QPair<QString, bool>> links;
    for (const QString &path : files.keys())
        links << qMakePair(path, false) << qMakePair(path, true);
    for (const auto &[link, toPipe] : links) {
        SCOPED_TRACE(link.toStdString() + (toPipe ? ", to a pipe" : ""));
        restore(good);
        const QString target = elsewhere.filePath(QFileInfo(link).fileName());
        QFile::remove(target);
        if (toPipe)
            ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
        else
            writeBytes(target, files.value(link));
        QFile::remove(link);
        ASSERT_EQ(
            ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()),
            0);
        ASSERT_EQ(
            ::lchown(QFile::encodeName(link).constData(), AnotherUser::uidOf("daemon"), gid_t(-1)),
            0);
        const QString folder = QFileInfo(link).absolutePath();
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
        presenter->messages.clear();
        runEveryWriter();
        ::chmod(QFile::encodeName(folder).constData(), 0700);

        if (toPipe)
            EXPECT_EQ(kindAt(target).first, mode_t(S_IFIFO));
        else
            EXPECT_EQ(bytesOf(target), files.value(link));
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        bool named = false;
        QStringList told;
        for (const Dialogs::MessageRequest &m : presenter->messages) {
            named = named ||
                    (m.message + m.explanation)
                        .contains(QStringLiteral("The link \"%1\" was not followed").arg(link));
            told << m.message + QStringLiteral(" | ") + m.explanation;
        }
        EXPECT_TRUE(named) << "told: " << told.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(presenter->errorReportsShown, 0);
        QFile::remove(link);
    }
}

} // namespace
