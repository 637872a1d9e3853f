// Whole checks against the tests' server: offers, closing messages, downloads, saving and
// installing, failures.
#include "BoundByPermissions.h"
#include "BulkHttpServer.h"
#include "OtherCopy.h"
#include "PeakMemory.h"
#include "UpdateFixture.h"

#include "model/AtomicTextFile.h"
#include "model/Paths.h"
#include "update/HttpGet.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

const QByteArray kNewData = "<PumpDataFile><Version>9.0</Version><Chart/></PumpDataFile>";

class UpdateCheck : public UpdateFixture
{
};

TEST_F(UpdateCheck, NothingNewerEndsWithOneMessageOrSilently)
{
    ListEntry data = offering(kData, "/PumpData.xml", kNewData);
    data.version = QStringLiteral("1.0"); // what is installed
    ListEntry program = offering(kProgram, "/prog", "x");
    program.act = QStringLiteral("1");
    program.version = QStringLiteral("2.1");
    serveList({program, data});

    check(false);
    ASSERT_EQ(presenter->messages.size(), 1);
    const Dialogs::MessageRequest &m = presenter->messages[0];
    EXPECT_EQ(m.message, "No updates are available at this time.");
    EXPECT_EQ(m.explanation, "");
    EXPECT_EQ(m.actionCaption, "OK");
    EXPECT_TRUE(m.cancelCaption.isEmpty() && m.alternateCaption.isEmpty());

    presenter->messages.clear();
    check(true);
    EXPECT_TRUE(presenter->messages.isEmpty());
}

TEST_F(UpdateCheck, ClosingMessagesOfListsThatCannotBeUsed)
{
    struct Case {
        QByteArray body;
        TestHttpServer::Mode mode;
        QString message;
    };
    QByteArray tampered = signedList({offering(kData, "/PumpData.xml", kNewData)});
    tampered.replace("9.0", "9.5");
    // A list that would offer an update, were it read through.
    const QByteArray offer = signedList({offering(kData, "/PumpData.xml", kNewData)});
    const QList<Case> cases = {
        {tampered, TestHttpServer::Normal, "Had trouble reading update list"},
        {"", TestHttpServer::Normal, "Couldn't read update list from server."},
        {"<html>moved</html>", TestHttpServer::Normal, "Couldn't read update list from server."},
        {signedList({}), TestHttpServer::CloseEarly, "Couldn't read update list from server."},
        {signedList({}), TestHttpServer::Silent, "Couldn't read update list from server."},
        // Bytes that keep coming do not keep the check open: the list has its time in all.
        {offer, TestHttpServer::Drip, "Couldn't read update list from server."},
    };
    for (const Case &c : cases) {
        // Only the lists that never arrive whole wait for the limit: theirs is short.
        const bool waits = c.mode == TestHttpServer::Silent || c.mode == TestHttpServer::Drip;
        changeSettings([&](UpdateConfig::Settings &s) { s.listTimeoutMs = waits ? 300 : 10000; });
        server.set(kListPath, c.body, 200, c.mode);
        presenter->messages.clear();
        check(false);
        ASSERT_EQ(presenter->messages.size(), 1) << c.message.toStdString();
        EXPECT_EQ(presenter->messages[0].message, c.message);
        EXPECT_EQ(presenter->messages[0].explanation, "Please try again later.");
        presenter->messages.clear();
        check(true);
        EXPECT_TRUE(presenter->messages.isEmpty()) << c.message.toStdString();
    }
    EXPECT_EQ(installedData(), "<PumpDataFile><Version>1.0</Version></PumpDataFile>");
}

// The list and the download may move on the server: a few redirections are followed, a chain
// without end is not.
TEST_F(UpdateCheck, RedirectionsAreFollowedAFewTimes)
{
    ListEntry data = offering(kData, "/PumpData.xml", kNewData);
    data.downloadurl = server.url("/moved/PumpData.xml");
    server.set("/moved/PumpData.xml", server.url("/PumpData.xml").toUtf8(), 302,
               TestHttpServer::Redirect);
    server.set("/list-v3", signedList({data}));
    server.set(kListPath, "/list-v3", 301, TestHttpServer::Redirect);
    presenter->messageAnswers = {1};
    check(false);
    EXPECT_EQ(messages(), QStringList{"A new version of QuorvidRorizu Data File is available."});
    EXPECT_EQ(installedData(), QString::fromUtf8(kNewData));

    server.set(kListPath, kListPath, 301, TestHttpServer::Redirect);
    presenter->messages.clear();
    check(false);
    EXPECT_EQ(messages(), QStringList{"Couldn't read update list from server."});
    EXPECT_EQ(server.requests(kListPath), 1 + 6);
}

TEST_F(UpdateCheck, OffersInTheOrderAskedWithTheirButtons)
{
    ListEntry help = offering(kHelp, "/help", "h");
    help.act = QStringLiteral("2");
    help.appname = QStringLiteral("help.xml");
    help.loc = QStringLiteral("Help");
    help.versiontext = QStringLiteral("version");
    writeBytes(folders.program() + QStringLiteral("/Help/help.xml"),
               "<help><version>1.0</version></help>");
    ListEntry data = offering(kData, "/PumpData.xml", kNewData);
    ListEntry program = offering(kProgram, "/prog", "p");
    program.act = QStringLiteral("0");
    program.version = QStringLiteral("2.10"); // reads as 2.1: what runs, not newer
    ListEntry program29 = program;
    program29.version = QStringLiteral("2.9");
    serveList({help, data, program29});
    presenter->messageAnswers = {2, 0, 1}; // page, cancel, page

    check(false);
    ASSERT_EQ(presenter->messages.size(), 3);
    EXPECT_EQ(presenter->messages[0].message, "A new version of QuorvidRorizu is available.");
    EXPECT_EQ(presenter->messages[0].explanation, "Version: 2.9\r\rNewer pump curves.");
    EXPECT_EQ(presenter->messages[0].actionCaption, "Go to Downloads page");
    EXPECT_EQ(presenter->messages[0].alternateCaption, "");
    EXPECT_EQ(presenter->messages[1].actionCaption, "Install");
    EXPECT_EQ(presenter->messages[1].alternateCaption, "Go to Downloads page");
    EXPECT_EQ(presenter->messages[1].cancelCaption, "Cancel");
    EXPECT_EQ(presenter->messages[2].message,
              "A new version of QuorvidRorizu Help Files is available.");
    // Answer 2 to a two-button offer does nothing; answer 1 opens the page.
    EXPECT_EQ(presenter->urlsOpened, QStringList{help.downloadurl});
    EXPECT_EQ(server.requests("/PumpData.xml"), 0);

    // 2.10 against the running 2.1 offers nothing for the program.
    serveList({program});
    presenter->messages.clear();
    check(false);
    EXPECT_EQ(messages(), QStringList{"No updates are available at this time."});
}

TEST_F(UpdateCheck, InstalledVersionsThatCannotBeFound)
{
    ListEntry data = offering(kData, "/PumpData.xml", kNewData);
    data.versiontext = QStringLiteral("NoSuchTag"); // reads as 0: offered
    ListEntry help = offering(kHelp, "/help", "h");
    help.appname = QStringLiteral("missing.xml"); // stays 9999: not offered
    ListEntry odd = offering(kProgram, "/prog", "p");
    odd.act = QStringLiteral("5"); // newer, but no dialog
    odd.apppref = QStringLiteral("com.quorvid.rorizu.plist");
    serveList({odd, help});
    check(false);
    EXPECT_TRUE(presenter->messages.isEmpty()); // counted as offered: no closing message either

    serveList({data});
    presenter->messageAnswers = {0};
    check(false);
    EXPECT_EQ(messages(), QStringList{"A new version of QuorvidRorizu Data File is available."});

    // Without the preferences file nothing is compared, nor with one far larger than any,
    // which is not read.
    const QString prefs = folders.prefs() + QStringLiteral("/com.quorvid.rorizu.plist");
    for (const bool huge : {true, false}) {
        QFile::remove(prefs);
        if (huge) {
            QFile file(prefs);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_TRUE(file.resize(300LL * 1024 * 1024)); // sparse: no disk space taken
        }
        presenter->messages.clear();
        check(false);
        EXPECT_EQ(messages(), QStringList{"No updates are available at this time."});
    }
}

TEST_F(UpdateCheck, InstallReplacesTheComponentInThePlaceOfTheOld)
{
    const QString target = folders.program() + QStringLiteral("/PumpData.xml");
    // A file the program did not make is neither used nor removed.
    writeBytes(folders.program() + QStringLiteral("/temp/PumpData.xml"), "stale");
    serveList({offering(kData, "/PumpData.xml", kNewData)});
    presenter->messageAnswers = {1};

    check(false);
    EXPECT_EQ(messages(), QStringList{"A new version of QuorvidRorizu Data File is available."});
    EXPECT_EQ(readBytes(target), kNewData);
    EXPECT_EQ(tempEntries(), QStringList{"PumpData.xml"});
    EXPECT_EQ(readBytes(folders.program() + QStringLiteral("/temp/PumpData.xml")), "stale");
    // Nothing but the component is left beside it.
    EXPECT_EQ(QDir(folders.program()).entryList(QDir::Files), QStringList{"PumpData.xml"});
    EXPECT_EQ(progress.current, nullptr);
}

TEST_F(UpdateCheck, InstallIntoFoldersBelowTheProgram)
{
    ListEntry help = offering(kHelp, "/help.html", "<html>new</html>");
    help.appname = QStringLiteral("index.html");
    help.filename = QStringLiteral("download.tmp");
    help.loc = QStringLiteral("Help/Pages");
    help.version = QStringLiteral("10000"); // above the 9999 of a component not yet there
    serveList({help});
    presenter->messageAnswers = {1};
    check(false);
    EXPECT_EQ(readText(folders.program() + QStringLiteral("/Help/Pages/index.html")),
              "<html>new</html>");
}

// A signed list whose location passes through a link in the program's folder to a folder
// outside it is refused before anything is made: not even an empty folder appears out there.
// A link that stays inside the program's folder is followed.
TEST_F(UpdateCheck, AnInstallThroughALinkOutOfTheProgramFolderMakesNothing)
{
    QTemporaryDir outside;
    ASSERT_TRUE(QFile::link(outside.path(), folders.program() + QStringLiteral("/Linked")));
    ASSERT_TRUE(QFile::link(folders.program() + QStringLiteral("/nowhere"),
                            folders.program() + QStringLiteral("/Dangling")));
    ASSERT_TRUE(QDir().mkpath(folders.program() + QStringLiteral("/Help")));
    ASSERT_TRUE(QFile::link(folders.program() + QStringLiteral("/Help"),
                            folders.program() + QStringLiteral("/HelpLink")));
    struct Case {
        QString loc;
        QString installed; // empty: refused
    };
    const QList<Case> cases = {
        {"Linked/Pages/Deep", ""},
        {"Linked", ""},
        {"Dangling/Pages", ""},
        {"HelpLink/Pages", "Help/Pages/index.html"},
    };
    for (const Case &c : cases) {
        ListEntry help = offering(kHelp, "/help.html", "<html>new</html>");
        help.appname = QStringLiteral("index.html");
        help.loc = c.loc;
        help.version = QStringLiteral("10000");
        serveList({help});
        presenter->messages.clear();
        presenter->messageAnswers = {1};
        check(false);
        if (c.installed.isEmpty()) {
            ASSERT_EQ(presenter->messages.size(), 2) << c.loc.toStdString();
            EXPECT_EQ(presenter->messages[1].message, "The update could not be installed.");
            EXPECT_TRUE(presenter->messages[1].explanation.endsWith(
                "Its target lies outside the program's folder."))
                << presenter->messages[1].explanation.toStdString();
        } else {
            EXPECT_EQ(messages().size(), 1) << messages().join(" | ").toStdString();
            EXPECT_EQ(readText(folders.program() + QLatin1Char('/') + c.installed),
                      "<html>new</html>");
        }
        EXPECT_EQ(
            QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList())
            << c.loc.toStdString();
        EXPECT_FALSE(QFileInfo::exists(folders.program() + QStringLiteral("/nowhere")));
    }
}

TEST_F(UpdateCheck, AFailedInstallKeepsTheOldComponentAndSaysSo)
{
    // The target cannot be written: a folder stands where the file would go, or a named pipe
    // (another program's, which a plain file must not replace).
    const QString blocked = folders.program() + QStringLiteral("/Blocked/PumpData.xml");
    writeBytes(blocked + QStringLiteral("/keep.txt"), "old");
    const QString piped = folders.program() + QStringLiteral("/Piped/PumpData.xml");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(piped).path()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(piped).constData(), 0600), 0);
    for (const char *folder : {"Blocked", "Piped"}) {
        SCOPED_TRACE(folder);
        presenter->messages.clear();
        ListEntry data = offering(kData, "/PumpData.xml", kNewData);
        data.loc = QLatin1String(folder);
        data.version = QStringLiteral("10000");
        serveList({data});
        presenter->messageAnswers = {1};
        check(false);
        ASSERT_EQ(presenter->messages.size(), 2);
        EXPECT_EQ(presenter->messages[1].message, "The update could not be installed.");
        EXPECT_TRUE(presenter->messages[1].explanation.contains("was kept"));
        EXPECT_EQ(tempEntries(), QStringList());
    }
    EXPECT_EQ(readText(blocked + QStringLiteral("/keep.txt")), "old");
    struct stat st;
    ASSERT_EQ(::lstat(QFile::encodeName(piped).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(presenter->messages[1].explanation.contains("is a named pipe (FIFO)"))
        << presenter->messages[1].explanation.toStdString();
}

TEST_F(UpdateCheck, SaveWhereTheUserChooses)
{
    QTemporaryDir chosen;
    ListEntry program = offering(kProgram, "/setup.tar.gz", "program bytes");
    program.act = QStringLiteral("1");
    program.filename = QStringLiteral("setup.tar.gz");
    program.version = QStringLiteral("3.0");
    serveList({program});

    // A free name in the chosen folder.
    presenter->messageAnswers = {1};
    presenter->pathAnswers = {chosen.path()};
    check(false);
    EXPECT_EQ(readText(chosen.filePath("setup.tar.gz")), "program bytes");

    // Taken there: the desktop gets the first free numbered name.
    writeText(folders.desktop() + QStringLiteral("/setup.tar_1.gz"), "older");
    presenter->messageAnswers = {1};
    presenter->pathAnswers = {chosen.path()};
    check(false);
    EXPECT_EQ(readText(folders.desktop() + QStringLiteral("/setup.tar_2.gz")), "program bytes");
    EXPECT_EQ(readText(folders.desktop() + QStringLiteral("/setup.tar_1.gz")), "older");

    // No folder chosen: nothing saved, the temporary file goes.
    presenter->messageAnswers = {1};
    presenter->pathAnswers = {};
    const QStringList before = QDir(folders.desktop()).entryList(QDir::Files);
    check(false);
    EXPECT_EQ(QDir(folders.desktop()).entryList(QDir::Files), before);
    EXPECT_EQ(tempEntries(), QStringList());
    // The installed program files are never touched by a save.
    EXPECT_EQ(installedData(), "<PumpDataFile><Version>1.0</Version></PumpDataFile>");
}

TEST_F(UpdateCheck, AFileThatFailsItsSignatureIsNeitherSavedNorInstalled)
{
    ListEntry data = offering(kData, "/PumpData.xml", kNewData);
    server.set("/PumpData.xml", "<html>Error 500</html>", 500); // an error page
    ListEntry help = offering(kHelp, "/help.html", "fine");
    help.appname = QStringLiteral("help.html");
    help.version = QStringLiteral("10000");
    help.filesig = UpdateSigner::sign("something else", privateKey);
    serveList({data, help});
    presenter->messageAnswers = {1, 1, 1, 1};
    check(false);
    EXPECT_EQ(
        messages(),
        (QStringList{"A new version of QuorvidRorizu Data File is available.", "Checksum Error",
                     "A new version of QuorvidRorizu Help Files is available.", "Checksum Error"}));
    EXPECT_EQ(installedData(), "<PumpDataFile><Version>1.0</Version></PumpDataFile>");
    EXPECT_FALSE(QFileInfo::exists(folders.program() + QStringLiteral("/help.html")));
    EXPECT_TRUE(QDir(folders.program() + QStringLiteral("/temp")).isEmpty());
    EXPECT_TRUE(presenter->dialogTitles.isEmpty()); // no folder asked for
}

TEST_F(UpdateCheck, TransfersThatBreakOffOrNeverAnswer)
{
    struct Case {
        TestHttpServer::Mode mode;
        bool fullDisk; // every write of the download fails
        QString explanation;
    };
    const QList<Case> cases = {
        {TestHttpServer::CloseEarly, false, "Error 102: The connection was lost."},
        {TestHttpServer::Silent, false, "Error 109: The update server did not answer in time."},
        {TestHttpServer::Normal, true, "Error 1: Could not create destination file."},
    };
    for (const Case &c : cases) {
        // Only the silent server waits for the time-out: its own is short.
        const bool waits = c.mode == TestHttpServer::Silent;
        changeSettings(
            [&](UpdateConfig::Settings &s) { s.downloadTimeoutMs = waits ? 500 : 30000; });
        ListEntry data = offering(kData, "/PumpData.xml", QByteArray(200000, 'x'));
        server.set("/PumpData.xml", QByteArray(200000, 'x'), 200, c.mode);
        serveList({data});
        presenter->messages.clear();
        presenter->messageAnswers = {1};
        if (c.fullDisk)
            AtomicTextFile::setWriteHook([](qint64) { return false; });
        check(false);
        AtomicTextFile::setWriteHook({});
        ASSERT_EQ(presenter->messages.size(), 2);
        EXPECT_EQ(presenter->messages[1].message, "An error occured in downloading the update.");
        EXPECT_EQ(presenter->messages[1].explanation, c.explanation);
        EXPECT_EQ(installedData(), "<PumpDataFile><Version>1.0</Version></PumpDataFile>");
        EXPECT_EQ(tempEntries(), QStringList());
        EXPECT_EQ(progress.current, nullptr);
    }
}

TEST_F(UpdateCheck, ADownloadLargerThanTheLimitIsStopped)
{
    changeSettings([](UpdateConfig::Settings &s) { s.maxDownloadBytes = 50000; });
    serveList({offering(kData, "/PumpData.xml", QByteArray(400000, 'x'))});
    presenter->messageAnswers = {1};
    check(false);
    ASSERT_EQ(presenter->messages.size(), 2);
    EXPECT_EQ(presenter->messages[1].explanation,
              "Error 110: The download was larger than any update can be and was stopped.");
    EXPECT_EQ(tempEntries(), QStringList());
    EXPECT_EQ(installedData(), "<PumpDataFile><Version>1.0</Version></PumpDataFile>");
}

TEST_F(UpdateCheck, ProgressAndCancelInTheMiddleOfADownload)
{
    const QByteArray big(3 * 1048576, 'x');
    ListEntry data = offering(kData, "/PumpData.xml", big);
    server.set("/PumpData.xml", big, 200, TestHttpServer::Stall);
    ListEntry help = offering(kHelp, "/help.html", "help");
    help.appname = QStringLiteral("help.html");
    help.version = QStringLiteral("10000");
    serveList({data, help});
    presenter->messageAnswers = {1, 1};

    QString title, shownText;
    qint64 maximum = 0;
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (!progress.current || progress.text.isEmpty())
            return;
        title = progress.title;
        shownText = progress.text;
        maximum = progress.maximum;
        watcher.stop();
        progress.current->cancelled(); // the user presses Cancel
    });
    watcher.start();
    check(false);

    EXPECT_EQ(title, "Downloading QuorvidRorizu Data File");
    EXPECT_TRUE(shownText.endsWith(" MB of 3 MB")) << shownText.toStdString();
    EXPECT_EQ(maximum, big.size());
    // The partial file is gone; a later download in the same check waits for its own transfer.
    EXPECT_EQ(tempEntries(), QStringList());
    EXPECT_EQ(readText(folders.program() + QStringLiteral("/help.html")), "help");
    // The cancelled transfer's connection is closed, so nothing of it can arrive late; the rest
    // sent anyway installs nothing.
    EXPECT_TRUE(server.letGo());
    server.release();
    QTest::qWait(100);
    EXPECT_EQ(installedData(), "<PumpDataFile><Version>1.0</Version></PumpDataFile>");
    EXPECT_EQ(progress.current, nullptr);
}

TEST_F(UpdateCheck, AReadOnlyProgramFolderStartsNoDownload)
{
    if (BoundByPermissions::ranInChild())
        return;
    serveList({offering(kData, "/PumpData.xml", kNewData)});
    QFile::setPermissions(folders.program(), QFile::ReadOwner | QFile::ExeOwner);
    presenter->messageAnswers = {1};
    check(false);
    QFile::setPermissions(folders.program(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(presenter->messages.size(), 2);
    EXPECT_EQ(presenter->messages[1].message,
              "Unable to download file, the Quorvid Zidodu directory is read-only.");
    EXPECT_EQ(server.requests("/PumpData.xml"), 0);
}

// A program folder that an installed package owns is the package manager's: it gets no update
// and no temporary folder, even where the program could write (as the superuser can).
TEST_F(UpdateCheck, AProgramFolderOfAnInstalledPackageIsNotUpdated)
{
    QTemporaryDir lists;
    Paths::setPackageListsFolder(lists.path());
    struct Restore {
        ~Restore() { Paths::setPackageListsFolder(QString()); }
    } restore;
    writeText(lists.filePath("other.list"), "/.\n/usr\n/usr/share/other\n");
    serveList({offering(kData, "/PumpData.xml", kNewData)});

    // Another package's files: the update goes in as ever.
    presenter->messageAnswers = {1};
    check(false);
    EXPECT_EQ(installedData(), QString::fromUtf8(kNewData));

    writeText(folders.program() + QStringLiteral("/PumpData.xml"),
              QStringLiteral("<PumpDataFile><Version>1.0</Version></PumpDataFile>"));
    writeText(lists.filePath("quorvid-rorizu.list"),
              "/.\n/usr\n" + QFileInfo(folders.program()).absolutePath() + "\n" +
                  folders.program() + "\n" + folders.program() + "/PumpData.xml\n");
    const int fetched = server.requests("/PumpData.xml");
    presenter->messages.clear();
    presenter->messageAnswers = {1};
    check(false);
    ASSERT_EQ(presenter->messages.size(), 2);
    EXPECT_EQ(presenter->messages[1].message,
              "Unable to download file, the Quorvid Zidodu directory is read-only.");
    EXPECT_EQ(server.requests("/PumpData.xml"), fetched);
    EXPECT_EQ(installedData(), "<PumpDataFile><Version>1.0</Version></PumpDataFile>");
    EXPECT_FALSE(QFileInfo::exists(folders.program() + QStringLiteral("/temp")));
}

// Downloads cut short by the program's end leave their new files in the temporary folder: the
// next check clears what the program's own writer left there and nothing else, and a download
// that leaves the folder empty takes it away.
TEST_F(UpdateCheck, LeftoversInTheTemporaryFolderAreClearedAndAnEmptiedOneGoes)
{
    const QString temp = folders.program() + QStringLiteral("/temp");
    QTemporaryDir outside;
    writeBytes(outside.filePath("victim.xml"), "untouched");
    ASSERT_TRUE(QDir().mkpath(temp));
    for (const char *name : {"PumpData.xml", "setup.tar.gz"})
        ASSERT_FALSE(
            leftoverOfKilledWrite(temp + QLatin1Char('/') + QLatin1String(name)).isEmpty());
    // Not the writer's leftovers: other names, a file named like one without its mark, a link
    // named as one, a download under way in another running copy of the program.
    writeBytes(temp + QStringLiteral("/notes.txt"), "mine");
    writeBytes(temp + QStringLiteral("/notes.qvwrite-backup"), "mine");
    const QString linked = leftoverOfKilledWrite(temp + QStringLiteral("/help.xml"));
    ASSERT_TRUE(QFile::remove(temp + QLatin1Char('/') + linked));
    ASSERT_TRUE(QFile::link(outside.filePath("victim.xml"), temp + QLatin1Char('/') + linked));
    auto underWay = std::make_unique<AtomicTextFile::Stream>();
    ASSERT_TRUE(underWay->open(temp + QStringLiteral("/PumpData.xml")));
    ASSERT_TRUE(underWay->write("half a download"));
    const QString underWayName = QFileInfo(underWay->fileName()).fileName();

    serveList({}); // nothing offered: the check alone clears
    check(true);
    EXPECT_EQ(tempEntries(),
              (QStringList{linked, "notes.qvwrite-backup", "notes.txt", underWayName}));
    EXPECT_EQ(readBytes(outside.filePath("victim.xml")), "untouched");

    // Once only the program's own files were there, a download leaves no folder behind,
    // whether it was installed, failed or cancelled.
    underWay.reset();
    for (const QString &name :
         {QStringLiteral("notes.txt"), QStringLiteral("notes.qvwrite-backup"), linked})
        ASSERT_TRUE(QFile::remove(temp + QLatin1Char('/') + name));
    serveList({offering(kData, "/PumpData.xml", kNewData)});
    presenter->messageAnswers = {1};
    check(false);
    EXPECT_EQ(installedData(), QString::fromUtf8(kNewData));
    EXPECT_FALSE(QFileInfo::exists(temp));
    ListEntry broken = offering(kData, "/broken.xml", QByteArray(200000, 'x'));
    broken.version = QStringLiteral("10.0");
    server.set("/broken.xml", QByteArray(200000, 'x'), 200, TestHttpServer::CloseEarly);
    serveList({broken});
    presenter->messageAnswers = {1};
    check(false);
    EXPECT_FALSE(QFileInfo::exists(temp));

    // The folder a link to another: neither cleared nor taken away.
    const QString outsideLeft = leftoverOfKilledWrite(outside.filePath("x"));
    ASSERT_FALSE(outsideLeft.isEmpty());
    ASSERT_TRUE(QFile::link(outside.path(), temp));
    serveList({});
    check(true);
    EXPECT_TRUE(QFileInfo(temp).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(outside.filePath(outsideLeft)));
}

// The check after opening a project shows an offer and nothing else: no word about a list it
// cannot use, nor about entries it refuses.
TEST_F(UpdateCheck, AQuietCheckShowsOnlyAnOffer)
{
    ListEntry refused = offering(kData, "/PumpData.xml", kNewData);
    refused.appname = QStringLiteral("../../outside.xml");
    const QByteArray badSignature =
        QString::fromUtf8(signedList({refused}))
            .replace(QRegularExpression("<filesig>[^<]*</filesig>"), "<filesig>zz</filesig>")
            .toUtf8();
    for (const QByteArray &list : {signedList({refused}), badSignature}) {
        server.set(kListPath, list);
        check(true);
        EXPECT_TRUE(presenter->messages.isEmpty()) << messages().join(" | ").toStdString();
        EXPECT_TRUE(presenter->boxes.isEmpty()) << presenter->boxes.join(" | ").toStdString();
    }
    // The same lists in a check the user asked for: each says what is wrong with it.
    server.set(kListPath, signedList({refused}));
    check(false);
    ASSERT_EQ(presenter->messages.size(), 2);
    EXPECT_TRUE(presenter->messages[0].explanation.contains("../../outside.xml"));
    EXPECT_EQ(presenter->messages[1].message, "No updates are available at this time.");
    server.set(kListPath, badSignature);
    check(false);
    EXPECT_EQ(presenter->boxes, QStringList{"Can't access source string or string is bad."});
    EXPECT_EQ(server.requests("/PumpData.xml"), 0);

    // Beside a refused entry an offer still shows, alone.
    ListEntry help = offering(kHelp, "/help.html", "help");
    help.appname = QStringLiteral("help.html");
    help.version = QStringLiteral("10000");
    serveList({refused, help});
    presenter->messages.clear();
    presenter->messageAnswers = {0};
    check(true);
    EXPECT_EQ(messages(), QStringList{"A new version of QuorvidRorizu Help Files is available."});
}

// The download goes only to a file the program has just made itself, in a real folder inside
// the program's folder; links placed there are neither written through nor removed.
TEST_F(UpdateCheck, ADownloadIsWrittenOnlyToAFileOfItsOwn)
{
    QTemporaryDir outside;
    const QString victim = outside.filePath("victim.xml");
    writeBytes(victim, "untouched");
    const QString temp = folders.program() + QStringLiteral("/temp");
    ASSERT_TRUE(QDir().mkpath(temp));
    ASSERT_TRUE(QFile::link(victim, temp + QStringLiteral("/PumpData.xml")));
    // Nothing is made, even for a while, in the folder the link leads to: it stays untouched.
    const QDateTime outsideTouched = QFileInfo(outside.path()).lastModified();
    QThread::msleep(20);

    ListEntry tampered = offering(kData, "/PumpData.xml", kNewData);
    tampered.filesig = UpdateSigner::sign("other bytes", privateKey);
    serveList({tampered});
    presenter->messageAnswers = {1};
    check(false);
    EXPECT_EQ(messages(), (QStringList{"A new version of QuorvidRorizu Data File is available.",
                                       "Checksum Error"}));
    EXPECT_EQ(readBytes(victim), "untouched");
    EXPECT_TRUE(QFileInfo(temp + QStringLiteral("/PumpData.xml")).isSymLink());
    EXPECT_EQ(tempEntries(), QStringList{"PumpData.xml"});

    serveList({offering(kData, "/PumpData.xml", kNewData)});
    presenter->messages.clear();
    presenter->messageAnswers = {1};
    check(false);
    EXPECT_EQ(readBytes(folders.program() + QStringLiteral("/PumpData.xml")), kNewData);
    EXPECT_EQ(readBytes(victim), "untouched");
    EXPECT_EQ(tempEntries(), QStringList{"PumpData.xml"});
    EXPECT_EQ(QFileInfo(outside.path()).lastModified(), outsideTouched);

    // The temporary folder a link to another folder: nothing is fetched and nothing lands there.
    ASSERT_TRUE(QFile::remove(temp + QStringLiteral("/PumpData.xml")));
    ASSERT_TRUE(QDir().rmdir(temp));
    ASSERT_TRUE(QFile::link(outside.path(), temp));
    writeText(folders.program() + QStringLiteral("/PumpData.xml"), "installed");
    const int fetched = server.requests("/PumpData.xml");
    presenter->messages.clear();
    presenter->messageAnswers = {1};
    check(false);
    ASSERT_EQ(presenter->messages.size(), 2);
    EXPECT_EQ(presenter->messages[1].message, "An error occured in downloading the update.");
    EXPECT_EQ(presenter->messages[1].explanation,
              "Error 1: Could not create destination file. \"" + temp + "\" is no real folder.");
    EXPECT_EQ(server.requests("/PumpData.xml"), fetched);
    EXPECT_EQ(
        QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList{"victim.xml"});
    EXPECT_EQ(readText(folders.program() + QStringLiteral("/PumpData.xml")), "installed");
    EXPECT_TRUE(QFileInfo(temp).isSymLink());
}

// A download goes to its file as it arrives: memory stays small for a large update, and for a
// body without a length that never ends until the size limit stops it.
TEST_F(UpdateCheck, ADownloadGoesToItsFileAsItArrives)
{
    if (!PeakMemory::reset())
        GTEST_SKIP() << "the peak memory cannot be measured here";
    const qint64 smallKb = 16 * 1024;
    QByteArray big(32 * 1024 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = char('a' + (i * 7 + i / 4096) % 26);
    {
        BulkHttpServer bulk(big);
        ListEntry data = offering(kData, "/unused", "");
        data.downloadurl = bulk.url("/PumpData.xml");
        data.filesig = UpdateSigner::sign(big, privateKey);
        serveList({data});
        presenter->messageAnswers = {1};
        ASSERT_TRUE(PeakMemory::reset());
        const qint64 before = PeakMemory::currentKb();
        check(false);
        const qint64 growth = PeakMemory::peakKb() - before;
        EXPECT_EQ(messages(),
                  QStringList{"A new version of QuorvidRorizu Data File is available."});
        EXPECT_LT(growth, smallKb);
        EXPECT_TRUE(readBytes(folders.program() + QStringLiteral("/PumpData.xml")) == big);
        EXPECT_EQ(tempEntries(), QStringList());
    }
    big = QByteArray();
    writeText(folders.program() + QStringLiteral("/PumpData.xml"),
              QStringLiteral("<PumpDataFile><Version>1.0</Version></PumpDataFile>"));

    changeSettings([](UpdateConfig::Settings &s) { s.maxDownloadBytes = 32 * 1024 * 1024; });
    BulkHttpServer endless;
    ListEntry data = offering(kData, "/unused", "");
    data.downloadurl = endless.url("/PumpData.xml");
    serveList({data});
    presenter->messages.clear();
    presenter->messageAnswers = {1};
    ASSERT_TRUE(PeakMemory::reset());
    const qint64 before = PeakMemory::currentKb();
    check(false);
    const qint64 growth = PeakMemory::peakKb() - before;
    ASSERT_EQ(presenter->messages.size(), 2);
    EXPECT_EQ(presenter->messages[1].explanation,
              "Error 110: The download was larger than any update can be and was stopped.");
    EXPECT_GE(endless.sent(), 32 * 1024 * 1024);
    EXPECT_LT(growth, smallKb);
    EXPECT_EQ(tempEntries(), QStringList());
    EXPECT_EQ(installedData(), "<PumpDataFile><Version>1.0</Version></PumpDataFile>");
}

// A server whose response header never ends: the check fails as with any unreadable list,
// ended by the bound meant for it, without memory growing with what the server sends, and the
// connection is closed by the time the check has ended: nothing is read after it. What ended
// the check is told by the event, never by the clock: the fast servers meet no time limit at
// all, so only the header's size can stop them; the drip has sent far less than that size when
// its time-out stops it. A check that never ends meets the server's cut-off instead, far beyond
// any machine's slowness.
TEST_F(UpdateCheck, AHeaderThatNeverEndsFailsAndIsLetGo)
{
    struct Case {
        TestHttpServer::Mode mode;
        int limitMs; // 0: no time limit
        bool bySize; // stopped by the header's size, not by the time-out
    };
    const QList<Case> cases = {
        {TestHttpServer::EndlessLine, 0, true},
        {TestHttpServer::EndlessLines, 0, true},
        {TestHttpServer::DripLines, 300, false},
    };
    const bool measured = PeakMemory::reset();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        changeSettings([&](UpdateConfig::Settings &s) { s.listTimeoutMs = c.limitMs; });
        server.set(kListPath, "", 200, c.mode);
        presenter->messages.clear();
        const qint64 before = PeakMemory::currentKb();
        if (measured)
            PeakMemory::reset();
        const qint64 sentBefore = server.headerBytesSent();
        server.cutOffAfter();
        check(false);
        const qint64 sent = server.headerBytesSent() - sentBefore;
        const qint64 growth = PeakMemory::peakKb() - before;
        EXPECT_FALSE(server.cutOff()) << "the check was still reading the header";
        EXPECT_EQ(messages(), QStringList{"Couldn't read update list from server."});
        if (c.bySize) {
            EXPECT_GT(sent, HttpGet::kMaxHeaderBytes);
        } else {
            EXPECT_LT(sent, HttpGet::kMaxHeaderBytes);
        }
        if (measured) {
            EXPECT_LT(growth, 2048);
        }
        EXPECT_TRUE(server.letGo());
    }
}

// The same servers for a download: a header beyond any web server's is refused (no time limit
// could have stopped it), one that trickles in meets the download's time limit, each told by
// its own error, and a download the user cancels while its header trickles in lets its
// connection go. None is stopped by the server's cut-off.
TEST_F(UpdateCheck, ADownloadWhoseHeaderNeverEndsFailsAndIsLetGo)
{
    struct Case {
        TestHttpServer::Mode mode;
        int limitMs; // 0: no time limit
        bool cancel;
        QString explanation; // empty: no message after the offer
    };
    const QList<Case> cases = {
        {TestHttpServer::EndlessLine, 0, false,
         "Error 111: The update server's answer could not be read."},
        {TestHttpServer::EndlessLines, 0, false,
         "Error 111: The update server's answer could not be read."},
        {TestHttpServer::DripLines, 300, false,
         "Error 109: The update server did not answer in time."},
        {TestHttpServer::DripLines, 0, true, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        changeSettings([&](UpdateConfig::Settings &s) { s.downloadTimeoutMs = c.limitMs; });
        ListEntry data = offering(kData, "/PumpData.xml", kNewData);
        server.set("/PumpData.xml", "", 200, c.mode);
        serveList({data});
        presenter->messages.clear();
        presenter->messageAnswers = {1};
        QTimer user;
        user.setInterval(10);
        QObject::connect(&user, &QTimer::timeout, [&] {
            if (c.cancel && progress.current) {
                user.stop();
                progress.current->cancelled(); // the user presses Cancel
            }
        });
        user.start();
        server.cutOffAfter();
        check(false);
        EXPECT_FALSE(server.cutOff()) << "the download was still reading the header";
        QStringList expected{"A new version of QuorvidRorizu Data File is available."};
        if (!c.explanation.isEmpty())
            expected << "An error occured in downloading the update.";
        EXPECT_EQ(messages(), expected);
        if (!c.explanation.isEmpty() && presenter->messages.size() == 2) {
            EXPECT_EQ(presenter->messages[1].explanation, c.explanation);
        }
        EXPECT_TRUE(server.letGo());
        EXPECT_EQ(tempEntries(), QStringList());
        EXPECT_EQ(installedData(), "<PumpDataFile><Version>1.0</Version></PumpDataFile>");
    }
}

} // namespace
