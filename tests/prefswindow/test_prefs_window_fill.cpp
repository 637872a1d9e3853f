/*
 * Tests that opening the Preferences window fills each tab from the stored preferences file, and
 * what it shows for a metric file, no file, out-of-range flags and a damaged file. Each test edits
 * or writes the file before open(), which reads it. Controls are looked up by object name through
 * c, with an index for a button within a radio group. The presenter records error reports and
 * messages, so a quiet load is checked as zero reports and no messages.
 */
#include "PrefsWindowFixture.h"

TEST_F(PrefsWindow, OpeningFillsEveryTabFromThePreferencesFile)
{
    usePrefs();
    open();
    EXPECT_EQ(presenter->errorReportsShown, 0);
    EXPECT_TRUE(presenter->messages.isEmpty());

    // General.
    EXPECT_FALSE(c<QCheckBox>("cbUpdate")->isChecked());
    // The stored flags pick the button by index: a pressurizedflag of 1 checks the second button,
    // and a projecttype of 2 checks the third.
    EXPECT_TRUE(c<QRadioButton>("rbPressurized", 1)->isChecked());
    EXPECT_TRUE(c<QRadioButton>("rbProjectType", 2)->isChecked());

    // Settings: timed dosing without override, cold-weather kit.
    EXPECT_TRUE(c<QRadioButton>("rbDosing", 1)->isChecked());
    // With timed dosing (index 1) the override box is enabled; under the factory's first dosing
    // button it stays disabled.
    EXPECT_TRUE(c<QCheckBox>("cbWOOverride")->isChecked());
    EXPECT_TRUE(c("cbWOOverride")->isEnabled());
    EXPECT_FALSE(c<QCheckBox>("cbAnalogTimer")->isChecked());
    // The high-water and pump labels follow the dosing choice, so they read as the timer's
    // settings here.
    EXPECT_EQ(c<QLabel>("stHWA")->text(), "High Water (Y):");
    EXPECT_EQ(c<QLabel>("stPumpOn")->text(), "Timer On/Off (R):");
    EXPECT_TRUE(c<QCheckBox>("cbColdWeather")->isChecked());
    EXPECT_TRUE(c<QRadioButton>("rbColdWeather", 1)->isChecked());
    EXPECT_TRUE(c("rbColdWeather", 0)->isEnabled());
    EXPECT_EQ(c<QLineEdit>("efHWA")->text(), "44");
    EXPECT_EQ(c<QLineEdit>("efPumpOff")->text(), "22");
    EXPECT_EQ(c<QLineEdit>("efGalsPerDay")->text(), "450");
    EXPECT_EQ(c<QComboBox>("pmTimerDose")->currentText(), "12");
    EXPECT_EQ(c<QLineEdit>("efTankDepth")->text(), "10");
    EXPECT_EQ(c<QLineEdit>("efReserve")->text(), ""); // the file keeps no tank volumes

    // Pressurized, US set: a user class with its sizes, the orifice shown as listed.
    EXPECT_EQ(c<QLineEdit>("efPManifoldLength")->text(), "33");
    EXPECT_EQ(c<QComboBox>("pmPManifoldPC")->currentText(), "PE");
    // The size popup lists only the sizes of the user's PE class, and the stored 2.00 is current.
    EXPECT_EQ(rowsOf(c<QComboBox>("pmPManifoldSize")), (QStringList{"1.00", "2.00"}));
    EXPECT_EQ(c<QComboBox>("pmPManifoldSize")->currentText(), "2.00");
    EXPECT_EQ(c<QComboBox>("cboPOrificeSize")->currentText(), "3/32");
    EXPECT_EQ(c<QComboBox>("cboPResidualHead")->currentText(), "3");
    EXPECT_EQ(c<QComboBox>("pmPValveModel")->currentText(), "VX-03");
    EXPECT_EQ(c<QComboBox>("pmPFlowmeter")->currentText(), "1.5");
    EXPECT_EQ(c<QComboBox>("pmPDischSize")->currentText(), "1.50");
    EXPECT_EQ(c<QLineEdit>("efPAddonLbl")->text(), "Filter losses");
    EXPECT_EQ(c<QLabel>("stPManifoldLength")->text(), "Manifold Length (feet)");

    // Non-Pressurized.
    EXPECT_EQ(c<QLineEdit>("efNPDesignFlow")->text(), "12");
    EXPECT_EQ(c<QComboBox>("pmNPValveModel")->currentText(), "VX-07");
    EXPECT_EQ(c<QLineEdit>("efNPAddonLbl")->text(), "NP US label");

    // Pipes: the user's class and sizes, the coefficients with the user's row current.
    EXPECT_EQ(rowsOf(c<QTreeWidget>("lbPipeType")), QStringList{"PE"});
    EXPECT_EQ(rowsOf(c<QTreeWidget>("lbPipeSize"), 1), (QStringList{"1.10", "2.05"}));
    EXPECT_EQ(c<QTreeWidget>("lbPipeSize")->headerItem()->text(1), "ID (in)");
    auto *coeffs = c<QTreeWidget>("lbPipeCoeff");
    EXPECT_EQ(rowsOf(coeffs),
              (QStringList{"Default", "Alt140", "Alt130", "Alt120", "Alt110", "Alt100", "Lined"}));
    // The six factory coefficient rows come first, and the user's Lined row is appended at index 6
    // and made current. Only that row is editable, so deleting a coefficient is allowed while it
    // is selected.
    EXPECT_EQ(coeffs->indexOfTopLevelItem(coeffs->currentItem()), 6);
    EXPECT_TRUE(coeffs->topLevelItem(6)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(coeffs->topLevelItem(5)->flags() & Qt::ItemIsEditable);
    // The current coefficient reads as its name and value, joined by " / ".
    EXPECT_EQ(c<QLabel>("stCurrentCoeff")->text(), "Lined / 145");
    EXPECT_TRUE(c("bbPipeCoeffDel")->isEnabled());
    EXPECT_TRUE(c("bbPipeTypeDel")->isEnabled());

    // Tanks: the factory list (no user copy yet) and the default tank.
    EXPECT_EQ(rowsOf(c<QTreeWidget>("lbTanks")),
              (QStringList{"Brookmoor B-500", "Brookmoor B-1500", ""}));
    EXPECT_EQ(c<QTreeWidget>("lbTanks")->selectedItems().size(), 0);
    EXPECT_EQ(c<QLabel>("stTankDefault")->text(), "Current Default: Brookmoor B-1500");
}

// Changing the stored metricflag from 0 to 1 switches all three unit tabs to their second, metric
// button.
TEST_F(PrefsWindow, AStoredMetricSystemOpensEveryUnitTabOnTheMetricSet)
{
    usePrefs();
    QString text = readText(PrefFiles::prefsFilePath());
    // This edit relies on the file holding the text exactly as written here. If it does not match,
    // the file stays US.
    text.replace("<metricflag>0</metricflag>", "<metricflag>1</metricflag>");
    writeText(PrefFiles::prefsFilePath(), text);
    open();
    for (const char *pair : {"rbPUSMetric", "rbNPUSMetric", "rbUSMetricPipe"})
        EXPECT_TRUE(c<QRadioButton>(pair, 1)->isChecked()) << pair;
    EXPECT_EQ(prefs->P_US_MetricFlag, 1);
    EXPECT_EQ(prefs->NP_US_MetricFlag, 1);
    // The metric tab shows the metric set's own stored values. These are not converted from the US
    // ones: 33 feet would be about 10 m, not 9.
    EXPECT_EQ(c<QLineEdit>("efPManifoldLength")->text(), "9");
    EXPECT_EQ(c<QLabel>("stPManifoldLength")->text(), "Manifold Length (m)");
    EXPECT_EQ(rowsOf(c<QComboBox>("pmPDischSize")), (QStringList{"25", "25FC", "32", "40", "50"}));
    EXPECT_EQ(c<QComboBox>("pmPDischSize")->currentText(), "50");
    EXPECT_EQ(c<QComboBox>("cboPOrificeSize")->currentText(), "3.20");
    EXPECT_EQ(c<QLabel>("stNPDesignFlowRate")->text(), "Design Flow Rate (L/s)");
    EXPECT_EQ(c<QLineEdit>("efNPDesignFlow")->text(), "0.9");
    EXPECT_EQ(c<QLineEdit>("efNPAddonLbl")->text(), "NP metric label");
    EXPECT_EQ(rowsOf(c<QTreeWidget>("lbPipeType")), QStringList{"PEm"});
    EXPECT_EQ(c<QTreeWidget>("lbPipeSize")->headerItem()->text(1), "ID (mm)");
    // Class popups of the metric tab list the metric sizes.
    EXPECT_EQ(c<QComboBox>("pmPManifoldSize")->currentText(), "32");
}

// Without usePrefs there is no file, so factory values show. Opening does not write a file either
// (see the last check).
TEST_F(PrefsWindow, WithoutAFileTheWindowShowsTheFactoryValues)
{
    open();
    EXPECT_TRUE(presenter->messages.isEmpty());
    EXPECT_TRUE(c<QCheckBox>("cbUpdate")->isChecked());
    EXPECT_TRUE(c<QRadioButton>("rbDosing", 0)->isChecked());
    EXPECT_FALSE(c("cbWOOverride")->isEnabled());
    EXPECT_EQ(c<QLineEdit>("efHWA")->text(), "40");
    EXPECT_EQ(c<QComboBox>("cboPOrificeSize")->currentText(), "1/8");
    EXPECT_EQ(c<QComboBox>("pmPManifoldSize")->currentText(), "1.25");
    EXPECT_TRUE(rowsOf(c<QTreeWidget>("lbPipeType")).isEmpty());
    EXPECT_FALSE(c("bbPipeTypeDel")->isEnabled());
    EXPECT_FALSE(c("bbPipeSizeAdd")->isEnabled());
    // Without a user class only the six factory coefficients are listed, and the first is current.
    EXPECT_EQ(c<QTreeWidget>("lbPipeCoeff")->topLevelItemCount(), 6);
    EXPECT_EQ(c<QLabel>("stCurrentCoeff")->text(), "Default / 150");
    EXPECT_FALSE(QFileInfo::exists(PrefFiles::prefsFilePath()));
}

TEST_F(PrefsWindow, AnOutOfRangeSystemOrProjectTypeSelectsTheFirstButton)
{
    usePrefs();
    QString text = readText(PrefFiles::prefsFilePath());
    // Both values are out of range, yet no error is reported. The first radio button is checked
    // instead.
    text.replace("<pressurizedflag>1</pressurizedflag>", "<pressurizedflag>5</pressurizedflag>");
    text.replace("<projecttype>2</projecttype>", "<projecttype>-3</projecttype>");
    writeText(PrefFiles::prefsFilePath(), text);
    open();
    EXPECT_EQ(presenter->errorReportsShown, 0);
    EXPECT_TRUE(c<QRadioButton>("rbPressurized", 0)->isChecked());
    EXPECT_TRUE(c<QRadioButton>("rbProjectType", 0)->isChecked());
    // The fallback is also written back to the working set, so the flag reads "0" rather than "5".
    EXPECT_EQ(prefs->PrefsTemp[0].PressurizedFlag, "0");

    // Whatever the working set holds, a refill picks a button and goes on.
    prefs->PrefsTemp[0].PressurizedFlag = "2";
    prefs->PrefsTemp[0].ProjectType = "x";
    showTab(4); // Restore Defaults there leaves the general settings alone, then refills
    click("pbDefaults");
    EXPECT_EQ(presenter->errorReportsShown, 0);
    EXPECT_TRUE(c<QRadioButton>("rbPressurized", 0)->isChecked());
    // Restoring the defaults on this tab leaves SetupFlag cleared.
    EXPECT_FALSE(prefs->SetupFlag);
}

TEST_F(PrefsWindow, ADamagedFileIsReplacedAndTheFactoryValuesShown)
{
    // A file cut off inside an element cannot be read. The result is one message, the factory
    // values, and a new file holding them.
    writeText(PrefFiles::prefsFilePath(), "<QuorvidRorizuPrefs><metricflag>");
    open();
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages[0].message, "Error reading Preferences file, loading defaults.");
    EXPECT_EQ(c<QLineEdit>("efHWA")->text(), "40");
    EXPECT_TRUE(prefsFileText().contains("<qvfloathwa>40</qvfloathwa>"));
}
