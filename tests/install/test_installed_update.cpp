// The software update working on an installed program's folder: it installs into the folder
// the installed program reads from when the user may write there, and says that it cannot when
// the folder is read-only, as it is for everyone but the administrator after a system-wide
// install.
#include "BoundByPermissions.h"
#include "InstallSupport.h"
#include "UpdateFixture.h"

#include "model/Paths.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace InstallTest;

namespace
{

class InstalledUpdate : public UpdateFixture
{
protected:
    void SetUp() override
    {
        UpdateFixture::SetUp();
        QString log;
        root = install(dir.path() + QStringLiteral("/stage"), QStringLiteral("/usr"), &log);
        ASSERT_FALSE(root.isEmpty()) << log.toStdString();
        bin = root + QLatin1Char('/') + kProgramFolder + QStringLiteral("/bin");
        // The folder the installed program takes as its own when started from its launcher.
        Paths::setProgramFolder(bin);
        newer = readText(bin + QStringLiteral("/PumpData.xml"))
                    .replace(QRegularExpression(QStringLiteral("<Version>[^<]*</Version>")),
                             QStringLiteral("<Version>9.0</Version>"))
                    .toUtf8();
        serveList({offering(kData, "/PumpData.xml", newer)});
        presenter->messageAnswers = {1}; // Install
    }

    QTemporaryDir dir;
    QString root;
    QString bin;
    QByteArray newer;
};

TEST_F(InstalledUpdate, InstallsIntoTheInstalledFolderAndTheProgramReadsItFromThere)
{
    check(false);
    EXPECT_EQ(messages(), QStringList{"A new version of QuorvidRorizu Data File is available."});
    ASSERT_EQ(readBytes(bin + QStringLiteral("/PumpData.xml")), newer);

    const Launch l = launch(root + QLatin1Char('/') + kLauncher, {}, dir.path() + "/home");
    ASSERT_TRUE(l.process.finished && l.process.exitCode == 0) << l.describe().toStdString();
    EXPECT_EQ(l.report["pumpDataVersion"].toString(), "PDV 9.0");
    EXPECT_FALSE(l.report["pumpRows"].toArray().isEmpty());
}

TEST_F(InstalledUpdate, AReadOnlyInstalledFolderSaysSoAndDownloadsNothing)
{
    if (BoundByPermissions::ranInChild())
        return;
    const QFile::Permissions before = QFile::permissions(bin);
    QFile::setPermissions(bin, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                   QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    check(false);
    QFile::setPermissions(bin, before);
    ASSERT_EQ(presenter->messages.size(), 2);
    EXPECT_EQ(presenter->messages[1].message,
              "Unable to download file, the Quorvid Zidodu directory is read-only.");
    EXPECT_EQ(presenter->messages[1].explanation,
              "Quorvid Zidodu must be able to write to its own directory to perform updates.");
    EXPECT_EQ(server.requests("/PumpData.xml"), 0);
    EXPECT_NE(readBytes(bin + QStringLiteral("/PumpData.xml")), newer);
}

} // namespace
