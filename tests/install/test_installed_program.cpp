// The build installed into a temporary folder under a prefix with a blank in it, as a user
// installs it: its layout, the program started from its launcher, a project file opened the way
// the desktop opens it, and the desktop files checked by their validators.
#include "InstallSupport.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>

using namespace InstallTest;

namespace
{

const QString kPrefix = QStringLiteral("/opt/Quorvid Test");

// The command line of a desktop entry's Exec key: the string's escapes undone, then split into
// arguments, double-quoted ones with their backslash escapes undone.
QStringList execArguments(const QString &value)
{
    QString text;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar n = value.at(++i);
            text += n == QLatin1Char('s')   ? QChar(' ')
                    : n == QLatin1Char('n') ? QChar('\n')
                    : n == QLatin1Char('t') ? QChar('\t')
                                            : n;
        } else {
            text += c;
        }
    }
    QStringList args;
    QString current;
    bool inQuotes = false;
    bool any = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inQuotes && c == QLatin1Char('\\') && i + 1 < text.size()) {
            current += text.at(++i);
        } else if (c == QLatin1Char('"')) {
            inQuotes = !inQuotes;
            any = true;
        } else if (c == QLatin1Char(' ') && !inQuotes) {
            if (any || !current.isEmpty())
                args << current;
            current.clear();
            any = false;
        } else {
            current += c;
        }
    }
    if (any || !current.isEmpty())
        args << current;
    return args;
}

// The value of `key` in the [Desktop Entry] group.
QString entryValue(const QString &entry, const QString &key)
{
    const QStringList found =
        captures(entry, QStringLiteral("(?m)^") + key + QStringLiteral("=(.*)$"));
    return found.isEmpty() ? QString() : found.first();
}

class InstalledProgram : public ::testing::Test
{
protected:
    // One install and one plain start serve every test of the suite.
    struct Shared {
        QTemporaryDir dir;
        QString root; // DESTDIR + prefix
        QString log;
        Launch first;
        QString home;
    };
    static inline Shared *s = nullptr;

    static void SetUpTestSuite()
    {
        s = new Shared;
        s->root = install(s->dir.path() + QStringLiteral("/stage"), kPrefix, &s->log);
        if (s->root.isEmpty())
            return;
        s->home = s->dir.path() + QStringLiteral("/home");
        s->first = launch(s->root + QLatin1Char('/') + kLauncher, {}, s->home);
    }
    static void TearDownTestSuite()
    {
        delete s;
        s = nullptr;
    }
    void SetUp() override { ASSERT_FALSE(s->root.isEmpty()) << s->log.toStdString(); }

    static QString programFolder() { return s->root + QLatin1Char('/') + kProgramFolder; }
    static QString share(const QString &path) { return s->root + QStringLiteral("/share/") + path; }
    static QString desktopEntry()
    {
        return readText(
            share(QStringLiteral("applications/") + kAppId + QStringLiteral(".desktop")));
    }
};

TEST_F(InstalledProgram, IsOneFolderWithALauncherOnThePathAndTheDesktopFiles)
{
    EXPECT_EQ(QDir(s->root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"bin", "lib", "share"}));
    EXPECT_EQ(QDir(s->root + QStringLiteral("/bin"))
                  .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"quorvid-zidodu"});
    const QFileInfo launcher(s->root + QLatin1Char('/') + kLauncher);
    EXPECT_TRUE(launcher.isSymLink());
    EXPECT_EQ(
        launcher.canonicalFilePath(),
        QFileInfo(programFolder() + QStringLiteral("/bin/quorvid-zidodu")).canonicalFilePath());

    // The program's folder holds exactly the runnable tree of the build.
    QStringList runnable = filesBelow(buildFolder() + QStringLiteral("/app"));
    runnable.removeIf([](const QString &f) { return f.startsWith(QLatin1String("bin/temp/")); });
    EXPECT_EQ(filesBelow(programFolder()), runnable);
    EXPECT_TRUE(runnable.contains("bin/PumpData.xml") && runnable.contains("bin/TankData.xml") &&
                runnable.contains("bin/Quorvid_Rorizu_Help/help.xml") &&
                runnable.contains("Resources/Quorvid_Splash.jpg"));

    QStringList shared = filesBelow(s->root + QStringLiteral("/share"));
    shared.removeIf([](const QString &f) { return f.startsWith(QLatin1String("icons/")); });
    EXPECT_EQ(shared, (QStringList{"applications/com.quorvid.rorizu.desktop",
                                   "doc/quorvid-rorizu/changelog.gz",
                                   "doc/quorvid-rorizu/copyright",
                                   "lintian/overrides/quorvid-rorizu",
                                   "man/man1/quorvid-zidodu.1.gz",
                                   "metainfo/com.quorvid.rorizu.metainfo.xml",
                                   "mime/packages/com.quorvid.rorizu.xml"}));
}

TEST_F(InstalledProgram, StartsFromItsLauncherWithItsPumpDataPicturesAndHelp)
{
    const Launch &l = s->first;
    ASSERT_TRUE(l.process.finished && l.process.exitCode == 0) << l.describe().toStdString();
    EXPECT_FALSE(l.report.contains("message")) << l.describe().toStdString();

    const QString bin = programFolder() + QStringLiteral("/bin");
    const QString pumpData = readText(bin + QStringLiteral("/PumpData.xml"));
    const QStringList charts =
        captures(pumpData, QStringLiteral("<Chart\\b[^>]*>\\s*<Name>([^<]*)</Name>"));
    ASSERT_FALSE(charts.isEmpty());
    EXPECT_EQ(l.report["pumpRows"].toVariant().toStringList(), charts);
    EXPECT_EQ(l.report["pumpDataVersion"].toString(),
              QStringLiteral("PDV ") +
                  captures(pumpData, QStringLiteral("<Version>([^<]*)</Version>")).value(0));
    EXPECT_EQ(l.report["title"].toString(), "Quorvid Zidodu");

    // The splash shows its picture from the Resources folder beside the program's folder.
    const QImage picture(programFolder() + QStringLiteral("/Resources/Quorvid_Splash.jpg"));
    ASSERT_FALSE(picture.isNull());
    ASSERT_FALSE(l.splash.isNull()) << l.describe().toStdString();
    int differing = 0;
    const QRect area(0, 0, 600, 380); // above and left of the splash's texts
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor a = l.splash.pixelColor(x, y), b = picture.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) > 3 || std::abs(a.green() - b.green()) > 3 ||
                std::abs(a.blue() - b.blue()) > 3)
                ++differing;
        }
    EXPECT_LT(differing, area.width() * area.height() / 100);

    // Every item of the help index is in the Help menu, and its page opens.
    const QStringList items =
        captures(readText(bin + QStringLiteral("/Quorvid_Rorizu_Help/help.xml")),
                 QStringLiteral("<MenuText>([^<]*)</MenuText>"));
    const QStringList menu = l.report["helpItems"].toVariant().toStringList();
    ASSERT_FALSE(items.isEmpty());
    for (const QString &item : items)
        EXPECT_TRUE(menu.contains(item)) << item.toStdString();
    EXPECT_TRUE(l.report["helpText"].toString().startsWith("Getting Started"))
        << l.describe().toStdString();
    EXPECT_TRUE(l.report["helpSource"].toString().endsWith("getting_started.html"));

    // The program took the real folder behind the launcher as its own: updates go there.
    const QString prefs = readText(prefsFile(s->home));
    EXPECT_EQ(captures(prefs, QStringLiteral("<app_path>([^<]*)</app_path>")).value(0),
              QFileInfo(bin).canonicalFilePath());
    // The window belongs to the installed desktop entry.
    EXPECT_TRUE(QFileInfo::exists(share(QStringLiteral("applications/") +
                                        l.report["desktopFileName"].toString() +
                                        QStringLiteral(".desktop"))))
        << l.describe().toStdString();
}

TEST_F(InstalledProgram, OpensAProjectFileTheWayTheDesktopEntryStartsIt)
{
    const QString entry = desktopEntry();
    EXPECT_EQ(entryValue(entry, QStringLiteral("MimeType")), kMimeType + QLatin1Char(';'));
    const QStringList exec = execArguments(entryValue(entry, QStringLiteral("Exec")));
    ASSERT_EQ(exec, (QStringList{kPrefix + QStringLiteral("/bin/quorvid-zidodu"), "%f"}));
    EXPECT_EQ(entryValue(entry, QStringLiteral("TryExec")), exec.first());

    QTemporaryDir dir;
    const QString project = dir.path() + QStringLiteral("/My Projects/Smith job.qvk");
    QDir().mkpath(QFileInfo(project).absolutePath());
    // With a tank of the list, so that the project opens without a word.
    writeText(project, readText(testDataPath(QStringLiteral("projectfiles/written.qvk")))
                           .replace(QStringLiteral("<qvtankname>T-1000<"),
                                    QStringLiteral("<qvtankname>Stonevale SV-1000<")));
    // The same user as the plain start, with the quiet update check after opening turned off.
    const QString home = dir.path() + QStringLiteral("/home");
    const QString prefs = prefsFile(s->home);
    ASSERT_FALSE(prefs.isEmpty());
    const QString copied = home + prefs.mid(s->home.size());
    QDir().mkpath(QFileInfo(copied).absolutePath());
    writeText(copied, readText(prefs).replace("<updatecheck>1</updatecheck>",
                                              "<updatecheck>0</updatecheck>"));

    const Launch l =
        launch(s->root.left(s->root.size() - kPrefix.size()) + exec.first(), {project}, home);
    ASSERT_TRUE(l.process.finished && l.process.exitCode == 0) << l.describe().toStdString();
    EXPECT_EQ(l.report["title"].toString(), "Quorvid Zidodu - Smith & Sons <North>");
    EXPECT_EQ(l.report["projectName"].toString(), "Smith & Sons <North>");
}

TEST_F(InstalledProgram, DesktopFilesPassTheirValidators)
{
    const QString entry =
        share(QStringLiteral("applications/") + kAppId + QStringLiteral(".desktop"));
    const QString metainfo =
        share(QStringLiteral("metainfo/") + kAppId + QStringLiteral(".metainfo.xml"));
    for (const auto &[program, args] : std::initializer_list<std::pair<QString, QStringList>>{
             {"desktop-file-validate", {entry}},
             {"appstreamcli", {"validate", "--no-net", metainfo}},
             // The description names an entry and a program that are installed beside it.
             {"appstreamcli", {"validate-tree", "--no-net", s->root}}}) {
        const Result r = run(program, args);
        EXPECT_TRUE(r.finished && r.exitCode == 0) << program.toStdString() << ":\n"
                                                   << r.output.toStdString();
    }

    // The MIME database built from the installed type, as the desktop builds it, gives .qvk
    // files the type the desktop entry opens and an icon that is installed.
    QTemporaryDir mime;
    const QString packages = mime.path() + QStringLiteral("/packages");
    QDir().mkpath(packages);
    ASSERT_TRUE(
        QFile::copy(share(QStringLiteral("mime/packages/") + kAppId + QStringLiteral(".xml")),
                    packages + QStringLiteral("/") + kAppId + QStringLiteral(".xml")));
    const Result r = run(QStringLiteral("update-mime-database"), {mime.path()});
    ASSERT_TRUE(r.finished && r.exitCode == 0) << r.output.toStdString();
    EXPECT_TRUE(readText(mime.path() + QStringLiteral("/globs2"))
                    .contains(kMimeType + QStringLiteral(":*.qvk")));
    EXPECT_TRUE(readText(mime.path() + QStringLiteral("/XMLnamespaces"))
                    .contains(QStringLiteral(" QuorvidRorizu ") + kMimeType));
    EXPECT_TRUE(readText(mime.path() + QStringLiteral("/icons"))
                    .contains(kMimeType + QLatin1Char(':') + kMimeIcon));
}

TEST_F(InstalledProgram, IconsAreDrawnAtEverySizeForTheProgramAndItsProjectFiles)
{
    EXPECT_EQ(entryValue(desktopEntry(), QStringLiteral("Icon")), kAppId);
    const QString theme = share(QStringLiteral("icons/hicolor"));
    for (const auto &[context, name] : {std::pair{QStringLiteral("apps"), kAppId},
                                        std::pair{QStringLiteral("mimetypes"), kMimeIcon}}) {
        QFile svg(theme + QStringLiteral("/scalable/") + context + QLatin1Char('/') + name +
                  QStringLiteral(".svg"));
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly)) << svg.fileName().toStdString();
        QXmlStreamReader xml(&svg);
        ASSERT_TRUE(xml.readNextStartElement());
        EXPECT_EQ(xml.name(), QStringLiteral("svg"));
        EXPECT_EQ(xml.attributes().value("viewBox"), QStringLiteral("0 0 256 256"));
        int elements = 0;
        while (!xml.atEnd())
            elements += xml.readNext() == QXmlStreamReader::StartElement;
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_GT(elements, 5);

        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString path = theme + QStringLiteral("/%1x%1/").arg(size) + context +
                                 QLatin1Char('/') + name + QStringLiteral(".png");
            const QImage icon(path);
            ASSERT_EQ(icon.size(), QSize(size, size)) << path.toStdString();
            // A shape on a clear ground: the corner shows through, the middle is drawn.
            EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0) << path.toStdString();
            EXPECT_EQ(icon.pixelColor(size / 2, size * 3 / 4).alpha(), 255) << path.toStdString();
        }
    }

    // The started program's windows carry its icon. The desktop searches no theme under this
    // prefix, so the icon comes from the program's own copy: the same drawing.
    const QImage icon = QImage(theme + QStringLiteral("/32x32/apps/") + kAppId +
                               QStringLiteral(".png"))
                            .convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(s->first.splashIcon.convertToFormat(QImage::Format_ARGB32) == icon)
        << s->first.describe().toStdString();
    EXPECT_TRUE(s->first.mainIcon.convertToFormat(QImage::Format_ARGB32) == icon)
        << s->first.describe().toStdString();
}

} // namespace
