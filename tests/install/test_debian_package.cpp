// The Debian package made by `cpack -G DEB` from the build folder: its name, version and
// dependencies, a file list that is the install under /usr, and its program starting from the
// launcher it unpacks.
#include "InstallSupport.h"
#include "TestSupport.h"

#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace InstallTest;

namespace
{

QString field(const QString &deb, const QString &name)
{
    const Result r = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb, name});
    return r.exitCode == 0 ? QString::fromUtf8(r.output).trimmed() : QString();
}

TEST(DebianPackage, HoldsTheInstalledProgramAndNamesTheRuntimePackagesItNeeds)
{
    QTemporaryDir dir;
    const QString out = dir.path() + QStringLiteral("/out");
    const Result made = run(cpackCommand(), {QStringLiteral("-G"), QStringLiteral("DEB"),
                                             QStringLiteral("-B"), out, QStringLiteral("--config"),
                                             buildFolder() + QStringLiteral("/CPackConfig.cmake")});
    ASSERT_TRUE(made.finished && made.exitCode == 0) << made.output.toStdString();
    const QStringList debs = QDir(out).entryList({QStringLiteral("*.deb")}, QDir::Files);
    ASSERT_EQ(debs.size(), 1) << made.output.toStdString();
    const QString deb = out + QLatin1Char('/') + debs.first();
    EXPECT_TRUE(debs.first().startsWith(QStringLiteral("quorvid-rorizu_" QV_SHORT_VERSION "_")));

    EXPECT_EQ(field(deb, QStringLiteral("Package")), "quorvid-rorizu");
    EXPECT_EQ(field(deb, QStringLiteral("Version")), QV_SHORT_VERSION);
    const QString depends = field(deb, QStringLiteral("Depends"));
    for (const char *runtime : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6network6",
                                "libqt6printsupport6", "libpugixml1", "libssl3", "libcurl4"})
        EXPECT_TRUE(
            depends.contains(QRegularExpression(QStringLiteral("(^|, )") + QLatin1String(runtime))))
            << runtime << " missing from: " << depends.toStdString();

    // Its files are what installing the build under /usr lays out, the launcher a link.
    const Result contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), deb});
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
        install(dir.path() + QStringLiteral("/stage"), QStringLiteral("/usr"), &log);
    ASSERT_FALSE(installed.isEmpty()) << log.toStdString();
    EXPECT_EQ(packaged, filesBelow(installed));
    EXPECT_TRUE(launcherLine.startsWith(QLatin1Char('l')) &&
                launcherLine.endsWith(QStringLiteral(" ./usr/bin/quorvid-zidodu -> "
                                                     "../lib/quorvid-rorizu/bin/quorvid-zidodu")))
        << launcherLine.toStdString();

    // Unpacked, the entry starts the launcher under /usr and the stripped program runs.
    const QString root = dir.path() + QStringLiteral("/root");
    ASSERT_EQ(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, root}).exitCode, 0);
    EXPECT_TRUE(readText(root + QStringLiteral("/usr/share/applications/") + kAppId +
                         QStringLiteral(".desktop"))
                    .contains(QStringLiteral("\nExec=/usr/bin/quorvid-zidodu %f\n")));
    const Launch l = launch(root + QStringLiteral("/usr/") + kLauncher, {},
                            dir.path() + QStringLiteral("/home"));
    ASSERT_TRUE(l.process.finished && l.process.exitCode == 0) << l.describe().toStdString();
    EXPECT_FALSE(l.report["pumpRows"].toArray().isEmpty());
    EXPECT_TRUE(l.report["helpText"].toString().startsWith("Getting Started"));
}

} // namespace
