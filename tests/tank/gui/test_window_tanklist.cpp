/*
 * Checks how the tank window reads its list of tanks. A user copy in the preferences folder is
 * read before the factory file in the data folder. A broken user copy empties the list, while one
 * that cannot be read at all falls back to the factory list. Loading a list makes its first tank
 * the project's tank and sizes the volumes from the floats already in the record. `folders` places
 * the test files, and `presenter` records every message and error report, so each test can count
 * what the user would see.
 */
#include "TankWindowFixture.h"

#include "prefs/PrefFiles.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace
{

class TankListWindow : public TankWindowTest
{
protected:
    // The name the user's copy must have in the preferences folder.
    QString userCopy() const { return QLatin1String(PrefFiles::UserTanksFileName); }
    // The texts of the tank menu, in order.
    QStringList rows()
    {
        QStringList r;
        for (int i = 0; i < combo("pmTanks")->count(); ++i)
            r << combo("pmTanks")->itemText(i);
        return r;
    }
};

TEST_F(TankListWindow, FactoryListWhenTheUserHasNone)
{
    folders.addData("tank/user_tanks.xml", "TankData.xml");
    p.QVFloatHWA = 40;
    p.QVFloatOn = 30;
    p.QVFloatOff = 20;
    w().File_LoadTanks();
    ASSERT_EQ(w().Tanks.size(), 3);
    // The third tank has no name, so its row is empty.
    EXPECT_EQ(rows(), QStringList({"Brookmoor B-500", "Brookmoor B-1500", ""}));
    EXPECT_EQ(combo("pmTanks")->currentIndex(), 0);
    // The first tank became the project's tank, and the volumes follow from the floats.
    EXPECT_EQ(p.QVTank, "Brookmoor B-500");
    EXPECT_EQ(p.QVTankManuf, "Brookmoor & Daughters");
    EXPECT_EQ(p.QVTankType, "Fiberglass");
    EXPECT_FLOAT_EQ(p.QVTankSize, 500);
    EXPECT_FLOAT_EQ(p.QVTankHeight, 58);
    EXPECT_FLOAT_EQ(p.QVTankInvertHeight, 46);
    EXPECT_FLOAT_EQ(p.QVTankGalPerInch, 9.5f);
    // Surge = (30 − 20) × 9.5 = 95, and reserve = (46 − 40) × 9.5 = 57.
    EXPECT_FLOAT_EQ(p.QVTankSurge, 95);
    EXPECT_FLOAT_EQ(p.QVTankReserve, 57);
    EXPECT_EQ(edit("efSurge")->text(), "95");
    // Reading the list is no edit of the project.
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    EXPECT_TRUE(presenter->messages.isEmpty());
}

TEST_F(TankListWindow, UserCopyWinsOverTheFactoryList)
{
    folders.addData("tank/no_tanks.xml", "TankData.xml");
    // An empty factory file shows that every tank read here comes from the user's copy.
    folders.addData("tank/user_tanks.xml", userCopy(), folders.prefs());
    w().File_LoadTanks();
    ASSERT_EQ(w().Tanks.size(), 3);
    const TankType &second = w().Tanks.at(1);
    EXPECT_EQ(second.Type, "Concrete"); // tag names in any letter case
    EXPECT_FLOAT_EQ(second.Height, 0);  // empty height
    EXPECT_EQ(second.Size, 1500);
    EXPECT_EQ(w().Tanks.at(2).Size, 0); // not a number
    EXPECT_EQ(w().Tanks.at(2).Name, "");
}

TEST_F(TankListWindow, NeitherFileLeavesEverythingAlone)
{
    // A stale list of one tank (the tank first: its row, the menu's first, selects it).
    w().Tanks.append(TankType());
    combo("pmTanks")->addItem("stale");
    p.QVTank = "Kept";
    p.QVTankGalPerInch = 12;
    w().File_LoadTanks();
    EXPECT_TRUE(w().Tanks.isEmpty());
    EXPECT_EQ(combo("pmTanks")->count(), 0);
    EXPECT_EQ(p.QVTank, "Kept");
    EXPECT_FLOAT_EQ(p.QVTankGalPerInch, 12);
    EXPECT_TRUE(presenter->messages.isEmpty());
}

TEST_F(TankListWindow, FileWithoutTanksIsLikeNoFile)
{
    folders.addData("tank/no_tanks.xml", "TankData.xml");
    p.QVTank = "Kept";
    w().File_LoadTanks();
    EXPECT_TRUE(w().Tanks.isEmpty());
    EXPECT_EQ(combo("pmTanks")->count(), 0);
    EXPECT_EQ(p.QVTank, "Kept");
    EXPECT_TRUE(presenter->messages.isEmpty());
}

TEST_F(TankListWindow, BrokenFileShowsOneMessageAndEmptiesTheList)
{
    folders.addData("tank/broken_tanks.xml", userCopy(), folders.prefs());
    // A factory file is present, yet a broken user copy does not fall back to it: the list stays
    // empty after the one message.
    folders.addData("tank/user_tanks.xml", "TankData.xml");
    p.QVTank = "Kept";
    w().File_LoadTanks();
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages.at(0).message, "Error reading TankData file.");
    EXPECT_EQ(presenter->messages.at(0).actionCaption, "OK");
    EXPECT_EQ(presenter->messages.at(0).icon, 0);
    EXPECT_TRUE(w().Tanks.isEmpty());
    EXPECT_EQ(combo("pmTanks")->count(), 0);
    EXPECT_EQ(p.QVTank, "Kept");
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

TEST_F(TankListWindow, UnreadableUserCopyFallsBackToTheFactoryList)
{
    // A folder where the user's list belongs cannot be read at all; it used to end the program.
    ASSERT_TRUE(QDir().mkpath(folders.prefs() + "/" + userCopy()));
    folders.addData("tank/user_tanks.xml", "TankData.xml");
    w().File_LoadTanks();
    EXPECT_EQ(presenter->errorReportsShown, 0);
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages.at(0).message, "Error reading TankData file.");
    EXPECT_TRUE(presenter->messages.at(0).explanation.contains("came with the program"));
    EXPECT_EQ(w().Tanks.size(), 3);
    EXPECT_EQ(rows().first(), "Brookmoor B-500");
    EXPECT_TRUE(QFileInfo(folders.prefs() + "/" + userCopy()).isDir());
}

TEST_F(TankListWindow, ShippedFactoryListReads)
{
    // Reads the list shipped in the resources folder and checks that every tank in it is sound: it
    // is named, has gallons per inch, and has its invert below its top.
    folders.addData("../../resources/TankData.xml", "TankData.xml");
    w().File_LoadTanks();
    ASSERT_FALSE(w().Tanks.isEmpty());
    for (const TankType &t : w().Tanks) {
        EXPECT_FALSE(t.Name.isEmpty());
        EXPECT_GT(t.GalsPerInch, 0) << qPrintable(t.Name);
        EXPECT_GT(t.Height, t.InvertHeight) << qPrintable(t.Name);
    }
}

TEST_F(TankListWindow, UserPickingATankMarksTheProjectChanged)
{
    folders.addData("tank/user_tanks.xml", "TankData.xml");
    p.QVFloatHWA = 50;
    p.QVFloatOn = 40;
    p.QVFloatOff = 30;
    w().File_LoadTanks();
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    combo("pmTanks")->setCurrentIndex(1);
    EXPECT_EQ(p.QVTank, "Brookmoor B-1500");
    // Another tank keeps the floats; this one, whose height the list leaves empty, is unsound
    // and works out no volume at all.
    EXPECT_FLOAT_EQ(p.QVFloatHWA, 50);
    EXPECT_TRUE(std::isnan(p.QVTankSurge));
    EXPECT_TRUE(std::isnan(p.QVTankReserve));
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);
    // Back to the first tank, the volumes follow its gallons per inch again.
    combo("pmTanks")->setCurrentIndex(0);
    EXPECT_FLOAT_EQ(p.QVTankSurge, 95);
    // Surge = (40 − 30) × 9.5 = 95, and reserve = (46 − 50) × 9.5 = −38.
    EXPECT_FLOAT_EQ(p.QVTankReserve, -38); // the alarm float above the invert
}

TEST_F(TankListWindow, NoTankDataMessage)
{
    p.QVTank = "Kept";
    // Index 0 of an empty list and index -1 of a one-tank list each give the same warning, and
    // neither changes the project's tank.
    w().QV_LoadTankData(0);
    w().Tanks.append(TankType());
    w().QV_LoadTankData(-1);
    ASSERT_EQ(presenter->messages.size(), 2);
    for (const Dialogs::MessageRequest &m : presenter->messages) {
        EXPECT_EQ(m.message,
                  "No tank data found.  Please add tank data in the Preferences section");
        EXPECT_EQ(m.explanation,
                  "Without tank data, the tank volumes will be zero on the printout.");
        EXPECT_EQ(m.actionCaption, "Ok");
        EXPECT_EQ(m.icon, 1);
    }
    EXPECT_EQ(p.QVTank, "Kept");
}

TEST_F(TankListWindow, IndexPastTheEndIsReportedNotRead)
{
    TankType t;
    t.Name = "Only";
    w().Tanks.append(t);
    // Index 1 is one past the one tank: it is reported through the error report with this module
    // name, and no tank data is copied in.
    w().QV_LoadTankData(1);
    EXPECT_EQ(presenter->errorReportsShown, 1);
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, "QV_LoadTankData");
    EXPECT_EQ(p.QVTank, "");
}

} // namespace
