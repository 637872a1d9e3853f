// The Debian package made by `cpack -G DEB` from the build folder: its name, version and
// dependencies, a file list that is the install under /usr, its program starting from the
// launcher it unpacks, what lintian says of it, and the maker, version and terms its documents
// state.
#include "InstallSupport.h"
#include "TestSupport.h"

#include "errorreport/MailSettings.h"
#include "model/AtomicTextFile.h"
#include "prefs/PrefFiles.h"
#include "projectfiles/RecentsFile.h"
#include "update/UpdateConfig.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

using namespace InstallTest;

namespace
{

QString field(const QString &deb, const QString &name)
{
    const Result r = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb, name});
    return r.exitCode == 0 ? QString::fromUtf8(r.output).trimmed() : QString();
}

// The text of a gzip-compressed file.
QString gunzipped(const QString &path)
{
    const Result r = run(QStringLiteral("gzip"), {QStringLiteral("-dc"), path});
    return r.finished && r.exitCode == 0 ? QString::fromUtf8(r.output) : QString();
}

QString firstCapture(const QString &text, const QString &pattern)
{
    return captures(text, pattern).value(0);
}

class DebianPackage : public ::testing::Test
{
protected:
    // One package, unpacked once and its program started once, serves every test of the suite.
    struct Shared {
        QTemporaryDir dir;
        QString deb;
        QString root; // the package unpacked
        QString log;
        Launch first;
        QString home;
    };
    static inline Shared *s = nullptr;

    static void SetUpTestSuite()
    {
        s = new Shared;
        const QString out = s->dir.path() + QStringLiteral("/out");
        const Result made =
            run(cpackCommand(),
                {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), out,
                 QStringLiteral("--config"), buildFolder() + QStringLiteral("/CPackConfig.cmake")});
        s->log = QString::fromLocal8Bit(made.output);
        const QStringList debs = QDir(out).entryList({QStringLiteral("*.deb")}, QDir::Files);
        if (!made.finished || made.exitCode != 0 || debs.size() != 1)
            return;
        const QString deb = out + QLatin1Char('/') + debs.first();
        const QString root = s->dir.path() + QStringLiteral("/root");
        const Result unpacked = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, root});
        s->log += QString::fromLocal8Bit(unpacked.output);
        if (unpacked.exitCode != 0)
            return;
        s->deb = deb;
        s->root = root;
        // Unpacked, the stripped program runs from the launcher under /usr.
        s->home = s->dir.path() + QStringLiteral("/home");
        s->first = launch(root + QStringLiteral("/usr/") + kLauncher, {}, s->home);
    }
    static void TearDownTestSuite()
    {
        delete s;
        s = nullptr;
    }
    void SetUp() override { ASSERT_FALSE(s->deb.isEmpty()) << s->log.toStdString(); }

    static QString doc(const QString &name)
    {
        return s->root + QStringLiteral("/usr/share/doc/quorvid-rorizu/") + name;
    }
};

TEST_F(DebianPackage, HoldsTheInstalledProgramAndNamesTheRuntimePackagesItNeeds)
{
    EXPECT_TRUE(QFileInfo(s->deb).fileName().startsWith(
        QStringLiteral("quorvid-rorizu_" QV_SHORT_VERSION "_")));
    EXPECT_EQ(field(s->deb, QStringLiteral("Package")), "quorvid-rorizu");
    EXPECT_EQ(field(s->deb, QStringLiteral("Version")), QV_SHORT_VERSION);
    const QString depends = field(s->deb, QStringLiteral("Depends"));
    for (const char *runtime : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6network6",
                                "libqt6printsupport6", "libpugixml1", "libssl3", "libcurl4"})
        EXPECT_TRUE(
            depends.contains(QRegularExpression(QStringLiteral("(^|, )") + QLatin1String(runtime))))
            << runtime << " missing from: " << depends.toStdString();

    // Its files are what installing the build under /usr lays out, the launcher a link.
    const Result contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), s->deb});
    ASSERT_EQ(contents.exitCode, 0) << contents.output.toStdString();
    QStringList packaged;
    QString launcherLine;
    for (const QString &line : QString::fromUtf8(contents.output).split(QLatin1Char('\n'))) {
        const int at = line.indexOf(QStringLiteral(" ./usr/"));
        if (at < 0 || line.startsWith(QLatin1Char('d')))
            continue;
        QString path = line.mid(at + 7);
        if (path.contains(QStringLiteral(" -> "))) {
            launcherLine = line;
            path = path.section(QStringLiteral(" -> "), 0, 0);
        }
        packaged << path;
        EXPECT_TRUE(line.contains(QStringLiteral(" root/root "))) << line.toStdString();
    }
    packaged.sort();
    QString log;
    const QString installed =
        install(s->dir.path() + QStringLiteral("/stage"), QStringLiteral("/usr"), &log);
    ASSERT_FALSE(installed.isEmpty()) << log.toStdString();
    EXPECT_EQ(packaged, filesBelow(installed));
    EXPECT_TRUE(launcherLine.startsWith(QLatin1Char('l')) &&
                launcherLine.endsWith(QStringLiteral(" ./usr/bin/quorvid-zidodu -> "
                                                     "../lib/quorvid-rorizu/bin/quorvid-zidodu")))
        << launcherLine.toStdString();

    // Unpacked, the entry starts the launcher under /usr and the stripped program runs.
    EXPECT_TRUE(readText(s->root + QStringLiteral("/usr/share/applications/") + kAppId +
                         QStringLiteral(".desktop"))
                    .contains(QStringLiteral("\nExec=/usr/bin/quorvid-zidodu %f\n")));
    const Launch &l = s->first;
    ASSERT_TRUE(l.process.finished && l.process.exitCode == 0) << l.describe().toStdString();
    EXPECT_FALSE(l.report["pumpRows"].toArray().isEmpty());
    EXPECT_TRUE(l.report["helpText"].toString().startsWith("Getting Started"));
}

TEST_F(DebianPackage, LintianFindsNoErrorWarningOrHardeningNote)
{
    // Informational tags too, which is where the hardening notes are. lintian leaves a file of
    // its own in its temporary folder: it is given one inside the suite's folder.
    const QString temp = s->dir.path() + QStringLiteral("/lintian-tmp");
    ASSERT_TRUE(QDir().mkpath(temp));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), temp);
    const Result r =
        run(QStringLiteral("lintian"), {QStringLiteral("--display-info"), s->deb}, env);
    ASSERT_TRUE(r.finished) << "lintian (installed by tools/setup.sh) did not run: "
                            << r.output.toStdString();
    QStringList findings;
    for (const QString &line : QString::fromUtf8(r.output).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("E: ")) || line.startsWith(QLatin1String("W: ")) ||
            line.contains(QLatin1String(" hardening-")))
            findings << line;
    EXPECT_TRUE(findings.isEmpty()) << r.output.toStdString();
    EXPECT_EQ(r.exitCode, 0) << r.output.toStdString();
}

TEST_F(DebianPackage, ControlCopyrightChangelogAndAppStreamNameOneMakerVersionAndTerms)
{
    const QString maintainer = field(s->deb, QStringLiteral("Maintainer"));
    const QString version = field(s->deb, QStringLiteral("Version"));
    const QString homepage = field(s->deb, QStringLiteral("Homepage"));
    const QString makerName = maintainer.section(QStringLiteral(" <"), 0, 0);
    ASSERT_FALSE(makerName.isEmpty()) << maintainer.toStdString();

    // The machine-readable copyright file.
    const QString copyright = readText(doc(QStringLiteral("copyright")));
    EXPECT_TRUE(copyright.startsWith(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
    EXPECT_EQ(firstCapture(copyright, QStringLiteral("(?m)^Upstream-Contact: (.*)$")), maintainer);
    EXPECT_EQ(firstCapture(copyright, QStringLiteral("(?m)^Source: (.*)$")), homepage);
    const QString terms = firstCapture(copyright, QStringLiteral("(?m)^License: (\\S+)$"));
    EXPECT_TRUE(copyright.contains(QStringLiteral("All rights reserved.")));

    // The changelog: this version, by the maintainer.
    const QString changelog = gunzipped(doc(QStringLiteral("changelog.gz")));
    EXPECT_EQ(firstCapture(changelog, QStringLiteral("^quorvid-rorizu \\(([^)]*)\\) ")), version);
    const QStringList trailer =
        QRegularExpression(QStringLiteral("(?m)^ -- (.*)  (.*)$")).match(changelog).capturedTexts();
    ASSERT_EQ(trailer.size(), 3) << changelog.toStdString();
    EXPECT_EQ(trailer[1], maintainer);
    const QDate released = QDateTime::fromString(trailer[2], Qt::RFC2822Date).date();
    ASSERT_TRUE(released.isValid()) << trailer[2].toStdString();
    // The weekday named agrees with the date.
    EXPECT_EQ(trailer[2].left(3), QLocale::c().dayName(released.dayOfWeek(), QLocale::ShortFormat));

    // The description software centres show: the same maker, home page, terms and release.
    const QString metainfo = readText(s->root + QStringLiteral("/usr/share/metainfo/") + kAppId +
                                      QStringLiteral(".metainfo.xml"));
    EXPECT_EQ(firstCapture(metainfo, QStringLiteral("<developer_name>([^<]*)<")), makerName);
    EXPECT_EQ(firstCapture(metainfo, QStringLiteral("<url type=\"homepage\">([^<]*)<")), homepage);
    EXPECT_EQ(firstCapture(metainfo, QStringLiteral("<project_license>([^<]*)<")), terms);
    EXPECT_EQ(firstCapture(metainfo, QStringLiteral("<release version=\"([^\"]*)\"")), version);
    EXPECT_EQ(firstCapture(metainfo, QStringLiteral("<release [^>]*date=\"([^\"]*)\"")),
              released.toString(Qt::ISODate));
}

TEST_F(DebianPackage, ManualPageNamesTheFilesTheProgramReadsAndWrites)
{
    const QString page = gunzipped(s->root + QStringLiteral("/usr/share/man/man1/") +
                                   QFileInfo(kLauncher).fileName() + QStringLiteral(".1.gz"));
    ASSERT_FALSE(page.isEmpty());
    EXPECT_TRUE(page.startsWith(QStringLiteral(".TH QUORVID-ZIDODU 1 ")));
    EXPECT_TRUE(page.contains(QStringLiteral("\"Quorvid Zidodu ") +
                              field(s->deb, QStringLiteral("Version")) + QLatin1Char('"')));

    // Every file of the package it names is in the package.
    QStringList files;
    for (QString path : captures(page, QStringLiteral("(?m)^\\.I (.*)$")))
        files << path.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    const QStringList packaged = files.filter(QRegularExpression(QStringLiteral("^/usr/")));
    EXPECT_GE(packaged.size(), 4) << files.join('\n').toStdString();
    for (const QString &path : packaged)
        EXPECT_TRUE(QFileInfo::exists(s->root + path)) << path.toStdString();

    // The user's files lie where the started program wrote its preferences.
    const QString prefs = prefsFile(s->home);
    ASSERT_FALSE(prefs.isEmpty()) << s->first.describe().toStdString();
    const QString folder =
        QStringLiteral("~/.config/") +
        QFileInfo(prefs).absolutePath().mid((s->home + QStringLiteral("/xdg_config_home/")).size());
    for (const QString &name :
         {QString::fromLatin1(PrefFiles::PrefsFileName),
          QString::fromLatin1(PrefFiles::UserTanksFileName), RecentsFile::fileName()})
        EXPECT_TRUE(files.contains(folder + QLatin1Char('/') + name))
            << (folder + QLatin1Char('/') + name).toStdString() << " not in:\n"
            << files.join('\n').toStdString();

    // The files the writer may leave beside any file it writes, named as the writer names them,
    // and the copies of damaged files.
    for (const char *marker : {AtomicTextFile::kTemporaryMarker, AtomicTextFile::kEarlierMarker})
        EXPECT_TRUE(files.contains(QLatin1Char('*') + QLatin1String(marker) + QLatin1Char('*')))
            << marker << " not in:\n"
            << files.join('\n').toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral(".IR *.damaged ")));
}

// The manual page names the servers and ports the program reaches as the program names them.
TEST_F(DebianPackage, ManualPageNamesTheServersAsTheProgramReachesThem)
{
    const QString page = gunzipped(s->root + QStringLiteral("/usr/share/man/man1/") +
                                   QFileInfo(kLauncher).fileName() + QStringLiteral(".1.gz"));
    const ErrorReport::MailSettings mail;
    EXPECT_TRUE(page.contains(QLatin1String(UpdateConfig::UpdateHost)));
    EXPECT_TRUE(page.contains(mail.host));
    EXPECT_TRUE(page.contains(QStringLiteral("port %1 ").arg(mail.port)));
    EXPECT_TRUE(page.contains(QStringLiteral("port %1 ").arg(mail.retryPort)));
    EXPECT_TRUE(page.contains(QStringLiteral("plain HTTP")));
    EXPECT_TRUE(page.contains(QStringLiteral("sent unencrypted")));
    EXPECT_TRUE(page.contains(QStringLiteral("takes no proxy setting")));
}

// The override's reason names every function the program imports that the C library also has
// in a checking variant (__name_chk): the words follow the program, not a list kept by hand.
TEST_F(DebianPackage, TheLintianOverrideNamesEveryImportedFunctionWithACheckingVariant)
{
    const QString program =
        s->root + QStringLiteral("/usr/") + kProgramFolder + QStringLiteral("/bin/quorvid-zidodu");
    const Result imports = run(QStringLiteral("nm"),
                               {QStringLiteral("-D"), QStringLiteral("--undefined-only"), program});
    ASSERT_EQ(imports.exitCode, 0) << imports.output.toStdString();
    const Result libc = run(QStringLiteral("gcc"), {QStringLiteral("-print-file-name=libc.so.6")});
    const Result exported =
        run(QStringLiteral("nm"),
            {QStringLiteral("-D"), QString::fromLocal8Bit(libc.output).trimmed()});
    ASSERT_EQ(exported.exitCode, 0) << exported.output.toStdString();
    QSet<QString> checked;
    for (const QString &name : captures(QString::fromLocal8Bit(exported.output),
                                        QStringLiteral("(?m)\\b__(\\w+)_chk(@|$)")))
        checked.insert(name);
    QStringList named;
    for (const QString &name :
         captures(QString::fromLocal8Bit(imports.output), QStringLiteral("(?m)\\bU (\\w+)(@|$)")))
        if (checked.contains(name))
            named << name;
    ASSERT_FALSE(named.isEmpty());
    const QString reason =
        readText(s->root + QStringLiteral("/usr/share/lintian/overrides/quorvid-rorizu"));
    for (const QString &name : named)
        EXPECT_TRUE(reason.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(name))))
            << name.toStdString() << " is not named in:\n"
            << reason.toStdString();
}

#if QV_FORTIFIED
// lintian cannot see the fortification of the program (it calls no fortified function with a
// buffer whose size the compiler knows), so the build shows it here: the same flags build this
// test, whose overrun of a known buffer the C library stops.
TEST(HardeningDeathTest, FortifiedFunctionsStopAnOverrunOfABufferOfKnownSize)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The C library's report goes to standard error, where the death test reads it.
    qputenv("LIBC_FATAL_STDERR_", "1");
    EXPECT_DEATH(
        {
            char buffer[8];
            volatile std::size_t size = 16; // unknown to the compiler, too long at run time
            std::memset(buffer, 'x', size);
            asm volatile("" : : "r"(buffer) : "memory");
        },
        "buffer overflow detected");
}
#endif

} // namespace
