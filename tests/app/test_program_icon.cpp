// The program's own copy of its icon, for the windows where the desktop's icon theme lacks it.
#include "TestSupport.h"

#include "app/ProgramIcon.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>

#include <algorithm>

#include <gtest/gtest.h>

namespace
{

const QString kBuiltIcons = QStringLiteral(QV_APP_BIN_DIR "/../Resources/icons");

QString iconFile(int size)
{
    return ProgramIcon::name() + QStringLiteral("_%1.png").arg(size);
}

} // namespace

TEST(ProgramIcon, TheBuildLaysOutTheIconAtEverySizeBesideThePictures)
{
    const QIcon icon = ProgramIcon::fromFolder(kBuiltIcons);
    ASSERT_FALSE(icon.isNull());
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(),
              [](const QSize &a, const QSize &b) { return a.width() < b.width(); });
    EXPECT_EQ(sizes, (QList<QSize>{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64},
                                   {128, 128}, {256, 256}}));
    // Each size is its own drawing, not a scaled neighbour.
    EXPECT_EQ(icon.pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32),
              QImage(kBuiltIcons + QLatin1Char('/') + iconFile(32))
                  .convertToFormat(QImage::Format_ARGB32));
}

TEST(ProgramIcon, FilesThatAreNoIconOfTheProgramGiveNoIcon)
{
    TempFolders folders;
    const QString icons = folders.program() + QStringLiteral("/icons");
    QDir().mkpath(icons);
    // No folder, an empty one, another program's icon, a file that is no picture.
    EXPECT_TRUE(ProgramIcon::fromFolder(folders.program() + QStringLiteral("/none")).isNull());
    EXPECT_TRUE(ProgramIcon::fromFolder(icons).isNull());
    ASSERT_TRUE(QFile::copy(kBuiltIcons + QLatin1Char('/') + iconFile(16),
                            icons + QStringLiteral("/other.program_16.png")));
    EXPECT_TRUE(ProgramIcon::fromFolder(icons).isNull());
    writeText(icons + QLatin1Char('/') + iconFile(32), QStringLiteral("not a picture"));
    EXPECT_TRUE(ProgramIcon::fromFolder(icons).isNull());

    // The pictures that are there still make the icon.
    ASSERT_TRUE(QFile::copy(kBuiltIcons + QLatin1Char('/') + iconFile(48),
                            icons + QLatin1Char('/') + iconFile(48)));
    EXPECT_EQ(ProgramIcon::fromFolder(icons).availableSizes(), (QList<QSize>{{48, 48}}));
}
