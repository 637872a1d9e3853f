/*
 * Checks that pictures are read from a Resources folder beside the program's bin folder, each at
 * its known size. A picture once loaded is handed out for the rest of the run whatever happens to
 * its file, a missing one is looked for again at each call, and unreadable files give a null
 * image. PictureFolders lays out the folders and clears the picture cache when it is made and when
 * it goes, so no test sees the pictures another test loaded.
 */
#include "TestSupport.h"

#include "model/Paths.h"
#include "model/Pictures.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace
{

// A program folder "bin" whose sibling "Resources" the pictures are read from.
struct PictureFolders {
    PictureFolders()
    {
        QDir(folders.program()).mkdir("bin");
        QDir(folders.program()).mkdir("Resources");
        Paths::setProgramFolder(folders.program() + "/bin");
        resources = folders.program() + "/Resources";
        // Without this, a picture loaded in an earlier test would come from the cache whatever
        // files this test lays out.
        Pictures::clearCache();
    }
    ~PictureFolders() { Pictures::clearCache(); }
    void put(const QString &name) const
    {
        // Copies the test resource of that name into Resources; a picture not put there is
        // missing.
        QFile::copy(resourcePath("pictures/" + name), resources + "/" + name);
    }

    TempFolders folders;
    QString resources;
};

using Accessor = QImage (*)();

} // namespace

TEST(Pictures, ShippedPicturesLoadAtTheirSizes)
{
    PictureFolders f;
    const struct {
        const char *name;
        Accessor get;
        QSize size;
    } pictures[] = {
        {"TDH_Mac_Meters", Pictures::TDH_Mac_Meters, {21, 210}},
        {"TDH_Mac_Feet", Pictures::TDH_Mac_Feet, {21, 210}},
        {"MakerLogoSmall", Pictures::MakerLogoSmall, {158, 218}},
        {"Print_TDH_Feet", Pictures::Print_TDH_Feet, {60, 600}},
        {"Print_TDH_Meters", Pictures::Print_TDH_Meters, {60, 600}},
        {"Print_MakerLogo", Pictures::Print_MakerLogo, {375, 525}},
        {"ColdWeatherTank", Pictures::ColdWeatherTank, {390, 462}},
        {"DrainBackTank", Pictures::DrainBackTank, {390, 462}},
        {"StdTank", Pictures::StdTank, {390, 462}},
        {"Quorvid_Splash", Pictures::Quorvid_Splash, {643, 481}},
        {"CWTankFull", Pictures::CWTankFull, {685, 521}},
        {"DBTankFull", Pictures::DBTankFull, {685, 521}},
        {"StdTankFull", Pictures::StdTankFull, {685, 521}},
        {"MakerLogoSmall1", Pictures::MakerLogoSmall1, {156, 218}},
    };
    for (const auto &p : pictures) {
        // The accessor's name maps to a file name that may differ, such as Print_MakerLogo to
        // MakerLogoPrint.jpg, so the file is put under the name fileName gives.
        const QString file = Pictures::fileName(p.name);
        ASSERT_FALSE(file.isEmpty()) << p.name;
        f.put(file);
        EXPECT_EQ(p.get().size(), p.size) << p.name;
    }
    EXPECT_EQ(Pictures::fileName("Print_MakerLogo"), "MakerLogoPrint.jpg");
    EXPECT_EQ(Pictures::fileName("Nothing"), "");
}

TEST(Pictures, ALoadedPictureIsKeptForTheRun)
{
    PictureFolders f;
    f.put("StdTank.jpg");
    const QImage first = Pictures::StdTank();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(Pictures::StdTank().cacheKey(), first.cacheKey());
    // Neither a deleted nor a replaced file changes the picture handed out.
    ASSERT_TRUE(QFile::remove(f.resources + "/StdTank.jpg"));
    EXPECT_EQ(Pictures::StdTank().cacheKey(), first.cacheKey());
    QFile::copy(resourcePath("pictures/StdTankFull.jpg"), f.resources + "/StdTank.jpg");
    // The file now holds the 685x521 full tank, so the 390x462 size shows that the cached picture
    // is still handed out.
    EXPECT_EQ(Pictures::StdTank().size(), QSize(390, 462));
}

TEST(Pictures, AMissingPictureIsLookedForAgainAtEveryCall)
{
    PictureFolders f;
    EXPECT_TRUE(Pictures::DBTankFull().isNull());
    EXPECT_TRUE(Pictures::DBTankFull().isNull());
    // The two null answers before the file existed did not stop this load, so a miss is not
    // cached.
    f.put("DBTankFull.jpg");
    const QImage loaded = Pictures::DBTankFull();
    EXPECT_EQ(loaded.size(), QSize(685, 521));
    EXPECT_EQ(Pictures::DBTankFull().cacheKey(), loaded.cacheKey());
}

TEST(Pictures, UnreadableFilesAndAMissingFolderAnswerNoPicture)
{
    PictureFolders f;
    writeText(f.resources + "/MakerLogoSmall.png", "not a picture");
    QFile::copy(resourcePath("pictures/TDH_Mac_Feet.png"), f.resources + "/TDH_Mac_Meters.png");
    QFile cut(f.resources + "/TDH_Mac_Meters.png");
    ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
    // Cut to 40 bytes, the copy keeps the start of a picture file but cannot be decoded.
    cut.resize(40);
    cut.close();
    EXPECT_TRUE(Pictures::MakerLogoSmall().isNull());
    EXPECT_TRUE(Pictures::TDH_Mac_Meters().isNull());

    // With the whole folder gone, a picture not yet loaded also answers null.
    QDir(f.resources).removeRecursively();
    EXPECT_TRUE(Pictures::Quorvid_Splash().isNull());
}
