#include "PrefsWindowFixture.h"

#include "prefs/TankFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

TEST_F(PrefsWindow, AChangeOnEachTabIsInThePreferencesFileAfterOk)
{
    usePrefs();
    open();
    click("cbUpdate"); // General
    showTab(1);
    type("efHWA", "47");
    choose("pmTimerDose", "9");
    showTab(2);
    type("efPManifoldLength", "61.5");
    type("cboPOrificeSize", "7/32");
    showTab(3);
    type("efNPDesignFlow", "14");
    showTab(4);
    auto *coeffs = c<QTreeWidget>("lbPipeCoeff");
    QTest::mouseClick(coeffs->viewport(), Qt::LeftButton, {},
                      coeffs->visualItemRect(coeffs->topLevelItem(3)).center());
    EXPECT_EQ(c<QLabel>("stCurrentCoeff")->text(), "Alt120 / 120");
    showTab(5);
    EXPECT_FALSE(c("pbDefaults")->isEnabled());

    click("pbOK");
    settle();
    EXPECT_EQ(Preferences::current(), nullptr);
    EXPECT_TRUE(presenter->messages.isEmpty());

    const QString text = prefsFileText();
    for (const char *line :
         {"<updatecheck>1</updatecheck>", "<qvfloathwa>47</qvfloathwa>", "<qvtimer>9</qvtimer>",
          "<manlen>61.5</manlen>", "<osize>0.21875</osize>", "<osizestr>7/32</osizestr>",
          "<npdflow>14</npdflow>", "<currentcoeffname>Alt120</currentcoeffname>",
          "<currentcoeffvalue>120</currentcoeffvalue>", "<name>PE</name>", "<name>PEm</name>"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line;
    // The user's coefficient row is written once, the metric set keeps its own values.
    EXPECT_EQ(text.count("<name>Lined</name>"), 1);
    EXPECT_TRUE(text.contains("<manlen>9</manlen>"));

    EXPECT_EQ(Globals::PrefValues[0].ManifoldLength, "61.5");
    EXPECT_EQ(Globals::PrefValues[0].QVFloatHWA, "47");
    ASSERT_EQ(Globals::PrefValues[1].PipeType.size(), 1);
    EXPECT_EQ(Globals::PrefValues[1].PipeType[0].Name, "PEm");
    // OK writes the user's tank list, here the factory list taken at opening.
    QVector<TankType> tanks;
    TankFile::read(PrefFiles::userTanksFilePath(), tanks);
    EXPECT_EQ(tanks.size(), 3);
}

TEST_F(PrefsWindow, CancelChangesNothingOnDisk)
{
    usePrefs();
    const QString before = prefsFileText();
    const std::vector<PrefType> live = Globals::PrefValues;
    open();
    type("efPManifoldLength", "99");
    click("cbUpdate");
    click("pbCancel");
    settle();
    EXPECT_EQ(Preferences::current(), nullptr);
    EXPECT_EQ(prefsFileText(), before);
    EXPECT_FALSE(QFileInfo::exists(PrefFiles::userTanksFilePath()));
    EXPECT_EQ(Globals::PrefValues[0].ManifoldLength, live[0].ManifoldLength);
    EXPECT_EQ(Globals::PrefValues[0].Update, live[0].Update);

    // The next opening shows the file, not the dropped edits.
    open();
    EXPECT_EQ(c<QLineEdit>("efPManifoldLength")->text(), "33");
}

TEST_F(PrefsWindow, AFileThatCannotBeWrittenKeepsTheWindowOpenWithTheEdits)
{
    usePrefs();
    open();
    showTab(2);
    type("efPManifoldLength", "88");
    // The preferences file cannot be replaced: a folder of that name stands in its place.
    ASSERT_TRUE(QFile::remove(PrefFiles::prefsFilePath()));
    ASSERT_TRUE(QDir().mkpath(PrefFiles::prefsFilePath()));
    click("pbOK");
    settle();
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages[0].message, "There was an error while writing the Prefs file.");
    ASSERT_EQ(Preferences::current(), prefs);
    EXPECT_TRUE(prefs->isVisible());
    EXPECT_EQ(c<QLineEdit>("efPManifoldLength")->text(), "88");
    EXPECT_EQ(Globals::PrefValues[0].ManifoldLength, "20");

    // Once the place is free again, OK saves what was typed.
    ASSERT_TRUE(QDir().rmdir(PrefFiles::prefsFilePath()));
    ASSERT_TRUE(QDir().mkpath(PrefFiles::userTanksFilePath()));
    click("pbOK");
    settle();
    ASSERT_EQ(presenter->messages.size(), 2);
    EXPECT_EQ(presenter->messages[1].message, "Error writing TankData file.");
    EXPECT_EQ(Preferences::current(), prefs);
    EXPECT_TRUE(prefsFileText().contains("<manlen>88</manlen>"));

    ASSERT_TRUE(QDir().rmdir(PrefFiles::userTanksFilePath()));
    click("pbOK");
    settle();
    EXPECT_EQ(Preferences::current(), nullptr);
    EXPECT_TRUE(QFileInfo(PrefFiles::userTanksFilePath()).isFile());
}

TEST_F(PrefsWindow, FieldsStoreIntoTheSetTheirTabShows)
{
    usePrefs();
    open();
    prefs->Switch_USM_Pressurized(1);
    showTab(2);
    type("efPManifoldLength", "7.5");
    EXPECT_EQ(prefs->PrefsTemp[1].ManifoldLength, "7.5");
    EXPECT_EQ(prefs->PrefsTemp[0].ManifoldLength, "33");
    showTab(3);
    type("efNPAddonLbl", "Mine");
    EXPECT_EQ(prefs->PrefsTemp[0].NPAddonLbl, "Mine");
    EXPECT_EQ(prefs->PrefsTemp[1].NPAddonLbl, "NP metric label");
    // A field cleared stores the empty text; a combo box stores every keystroke.
    type("efNPDesignFlow", "");
    EXPECT_EQ(prefs->PrefsTemp[0].NPDesignFlow, "");
}

TEST_F(PrefsWindow, ChoosingAPipeClassListsItsSizesAndKeepsOrResetsTheSize)
{
    usePrefs();
    open();
    showTab(2);
    // The stored size 2.00 is among the sizes of class 80: it stays chosen.
    choose("pmPManifoldPC", "80");
    EXPECT_EQ(prefs->PrefsTemp[0].ManifoldPC, "80");
    EXPECT_EQ(c<QComboBox>("pmPManifoldSize")->currentText(), "2.00");
    EXPECT_EQ(prefs->PrefsTemp[0].ManifoldSize, "2.00");
    // The user's class has no 0.50: its first size is chosen and stored.
    choose("pmPLateralPC", "PE");
    EXPECT_EQ(rowsOf(c<QComboBox>("pmPLateralSize")), (QStringList{"1.00", "2.00"}));
    EXPECT_EQ(prefs->PrefsTemp[0].LateralSize, "1.00");
}

TEST_F(PrefsWindow, SettingsTabCaptionsAndOptionsFollowTheDosingType)
{
    open();
    showTab(1);
    click("rbDosing", 1);
    EXPECT_EQ(prefs->PrefsTemp[0].QVDosing, "1");
    EXPECT_EQ(c<QLabel>("stHWA")->text(), "HWA/Override (YG):");
    EXPECT_EQ(c<QLabel>("stSurge")->text(), "Surge Vol:");
    click("cbWOOverride");
    click("cbAnalogTimer");
    EXPECT_EQ(c<QLabel>("stHWA")->text(), "High Water (Y):");
    EXPECT_FALSE(c("efPumpOff")->isVisible());
    EXPECT_EQ(prefs->PrefsTemp[0].QVAnalogTimer, "1");

    click("rbDosing", 0);
    EXPECT_FALSE(c<QCheckBox>("cbWOOverride")->isChecked());
    EXPECT_FALSE(c("cbAnalogTimer")->isEnabled());
    EXPECT_TRUE(c("efPumpOff")->isVisible());
    EXPECT_EQ(c<QLabel>("stPumpOff")->text(), "Pump Off (R):");
    EXPECT_EQ(prefs->PrefsTemp[0].QVDosing, "0");
    EXPECT_EQ(prefs->PrefsTemp[0].QVWOOverride, "0");
    EXPECT_EQ(prefs->PrefsTemp[0].QVAnalogTimer, "0");

    click("cbColdWeather");
    EXPECT_EQ(prefs->PrefsTemp[0].QVColdWeather, "2"); // "Cold Weather Kit" after the fill
    click("rbColdWeather", 0);
    EXPECT_EQ(prefs->PrefsTemp[0].QVColdWeather, "1");
    click("cbColdWeather");
    EXPECT_EQ(prefs->PrefsTemp[0].QVColdWeather, "0");
    EXPECT_FALSE(c("rbColdWeather", 0)->isEnabled());
}

// A fill of the window that stops half-way (here Restore Defaults, with a control the fill needs
// gone missing) is reported, and what the user types afterwards is still taken: the window is
// not left thinking it is still filling its fields.
TEST_F(PrefsWindow, AValueTypedAfterAFailedFillIsStored)
{
    usePrefs();
    open();
    QWidget *gone = c("stTankDefault");
    gone->setObjectName(QStringLiteral("gone"));
    click("pbDefaults");
    EXPECT_EQ(presenter->errorReportsShown, 1);
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, "Prefs-Pref_Load");
    gone->setObjectName(QStringLiteral("stTankDefault"));

    showTab(2);
    type("efPManifoldLength", "61.5");
    click("pbOK");
    settle();
    ASSERT_EQ(Preferences::current(), nullptr);
    EXPECT_TRUE(prefsFileText().contains("<manlen>61.5</manlen>"));
    EXPECT_EQ(Globals::PrefValues[0].ManifoldLength, "61.5");
}

// Preferences kept in a dotfiles folder, reached through a link: OK writes the real file there
// and the link stays.
TEST_F(PrefsWindow, APreferencesFileThatIsALinkIsWrittenWhereItLeads)
{
    usePrefs();
    QTemporaryDir dotfiles;
    const QString real = dotfiles.filePath("prefs.plist");
    ASSERT_TRUE(QFile::rename(PrefFiles::prefsFilePath(), real));
    ASSERT_TRUE(QFile::link(real, PrefFiles::prefsFilePath()));
    open();
    showTab(2);
    type("efPManifoldLength", "61.5");
    click("pbOK");
    settle();
    ASSERT_EQ(Preferences::current(), nullptr);
    EXPECT_TRUE(QFileInfo(PrefFiles::prefsFilePath()).isSymLink());
    EXPECT_TRUE(readText(real).contains("<manlen>61.5</manlen>"));
    EXPECT_EQ(QDir(dotfiles.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"prefs.plist"});
}
