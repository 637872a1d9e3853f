/*
 * Tests of the Restore Defaults button. The General and Settings tabs restore at once with no
 * question, and fields without a factory value keep what was typed. The Pressurized and
 * Non-Pressurized tabs ask whether to restore the shown unit set or both, and the fixture's
 * presenter answers from a queued list. The Pipes tab refills without duplicating the user's rows.
 * Results are checked against factory sets built once by the same default setup the program uses.
 */
#include "PrefsWindowFixture.h"

namespace
{
// Two sets built on first call by a static lambda and reused by every later call. The tests
// compare index 0 against the US fields and index 1 against the metric fields of PrefsTemp.
const std::vector<PrefType> &factory()
{
    static const std::vector<PrefType> sets = [] {
        std::vector<PrefType> s(2);
        Globals::Setup_PrefDefaults(s, -1, -1);
        return s;
    }();
    return sets;
}
} // namespace

TEST_F(PrefsWindow, RestoreDefaultsOnTheGeneralAndSettingsTabs)
{
    usePrefs();
    open();
    click("pbDefaults");
    EXPECT_TRUE(presenter->messages.isEmpty());
    EXPECT_TRUE(c<QCheckBox>("cbUpdate")->isChecked());
    EXPECT_TRUE(c<QRadioButton>("rbPressurized", 0)->isChecked());
    EXPECT_EQ(c<QLineEdit>("efHWA")->text(), "44"); // another tab: refilled, not restored

    showTab(1);
    type("efReserve", "61");
    click("pbDefaults");
    EXPECT_EQ(c<QLineEdit>("efHWA")->text(), "40");
    EXPECT_TRUE(c<QRadioButton>("rbDosing", 0)->isChecked());
    EXPECT_FALSE(c<QCheckBox>("cbColdWeather")->isChecked());
    EXPECT_EQ(c<QLineEdit>("efReserve")->text(), "61"); // no factory value
    EXPECT_EQ(c<QLabel>("stTankDefault")->text(), "Current Default: Brookmoor B-1500");
    EXPECT_EQ(c<QLineEdit>("efPManifoldLength")->text(), "33");
}

TEST_F(PrefsWindow, RestoreDefaultsOnTheParameterTabsAsksWhichSet)
{
    // answer is the queued reply to the question. In the table, 0 restores neither set, 1 restores
    // only the set the tab shows, and 2 restores both. For example, {2, true, 1} restores only
    // PrefsTemp[1].
    struct Case {
        int tab;
        bool metricShown;
        int answer;
        bool usRestored;
        bool metricRestored;
        const char *question;
    };
    const Case cases[] = {
        {2, false, 1, true, false, "Restore defaults for US values, or both?"},
        {2, true, 1, false, true, "Restore defaults for Metric values, or both?"},
        {2, true, 2, true, true, "Restore defaults for Metric values, or both?"},
        {2, false, 0, false, false, "Restore defaults for US values, or both?"},
        {3, true, 1, false, true, "Restore defaults for Metric values, or both?"},
        {3, false, 2, true, true, "Restore defaults for US values, or both?"},
    };
    // Preferences are loaded once; each case opens a fresh window and deletes it at the end, so no
    // switch or restore carries into the next case.
    usePrefs();
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message()
                     << "tab " << k.tab << " metric " << k.metricShown << " answer " << k.answer);
        open();
        if (k.metricShown) {
            if (k.tab == 2)
                prefs->Switch_USM_Pressurized(1);
            else
                prefs->Switch_USM_NonPressurized(1);
        }
        // A member pointer lets one check cover both tabs: a field of the Pressurized set or of
        // the Non-Pressurized set.
        QString PrefType::*field = k.tab == 2 ? &PrefType::ManifoldLength : &PrefType::NPDesignFlow;
        showTab(k.tab);
        // Earlier cases' messages are cleared so exactly one new question is counted.
        presenter->messages.clear();
        presenter->messageAnswers = {k.answer};
        click("pbDefaults");
        ASSERT_EQ(presenter->messages.size(), 1);
        EXPECT_EQ(presenter->messages[0].message, k.question);
        EXPECT_EQ(presenter->messages[0].alternateCaption, "Both");
        // A set counts as restored when its field equals the factory value; a field left
        // unrestored differs from it in the loaded preferences.
        EXPECT_EQ(prefs->PrefsTemp[0].*field == factory()[0].*field, k.usRestored);
        EXPECT_EQ(prefs->PrefsTemp[1].*field == factory()[1].*field, k.metricRestored);
        // The tab shows its set as it now is.
        const char *shown = k.tab == 2 ? "efPManifoldLength" : "efNPDesignFlow";
        EXPECT_EQ(c<QLineEdit>(shown)->text(), prefs->PrefsTemp[k.metricShown ? 1 : 0].*field);
        delete prefs;
        settle();
    }
}

TEST_F(PrefsWindow, RestoreDefaultsOnThePipesTabKeepsTheUserRows)
{
    usePrefs();
    open();
    showTab(4);
    click("pbDefaults");
    EXPECT_TRUE(presenter->messages.isEmpty());
    EXPECT_EQ(c<QLabel>("stCurrentCoeff")->text(), "Default / 150");
    EXPECT_EQ(prefs->PrefsTemp[0].PipeCoeff_CurrentName, "Default");
    // Refilled again and again, the user's coefficient and class stand once.
    click("pbDefaults");
    prefs->Switch_USM_Pressurized(1);
    prefs->Switch_USM_NonPressurized(0);
    EXPECT_EQ(rowsOf(c<QTreeWidget>("lbPipeCoeff")).count("Lined"), 1);
    EXPECT_EQ(rowsOf(c<QTreeWidget>("lbPipeType")), QStringList{"PE"});
    EXPECT_EQ(rowsOf(c<QComboBox>("pmNPTransPCPreV")).count("PE"), 1);

    showTab(5);
    // The Tanks tab has no defaults, so the button is disabled there and enabled again on other
    // tabs.
    EXPECT_FALSE(c("pbDefaults")->isEnabled());
    showTab(0);
    EXPECT_TRUE(c("pbDefaults")->isEnabled());
}

TEST_F(PrefsWindow, ReturnInAFieldOrAListNeverRestoresDefaults)
{
    usePrefs();
    open();
    showTab(2);
    type("efPManifoldLength", "52");
    // Restore Defaults is the window's default button. Return in a field, a combo's line edit or a
    // list must not reach it: no question appears and the typed values stay.
    QTest::keyClick(c("efPManifoldLength"), Qt::Key_Return);
    QTest::keyClick(c<QComboBox>("cboPResidualHead")->lineEdit(), Qt::Key_Enter);
    showTab(1);
    QTest::keyClick(c("efHWA"), Qt::Key_Return);
    showTab(4);
    c("lbPipeCoeff")->setFocus();
    QTest::keyClick(c("lbPipeCoeff"), Qt::Key_Return);
    EXPECT_TRUE(presenter->messages.isEmpty());
    EXPECT_EQ(prefs->PrefsTemp[0].ManifoldLength, "52");
    EXPECT_EQ(prefs->PrefsTemp[0].QVFloatHWA, "44");
    EXPECT_EQ(prefs->PrefsTemp[0].PipeCoeff_CurrentName, "Lined");
}

TEST_F(PrefsWindow, UnitSwitchesKeepTheRowIndexAndRelabel)
{
    usePrefs();
    open();
    // The metric residual head is not among the metric rows: the row shown before stays.
    prefs->PrefsTemp[1].ResidualHead = "0.77";
    ASSERT_EQ(c<QComboBox>("cboPResidualHead")->currentIndex(), 2); // "3"
    prefs->Switch_USM_Pressurized(1);
    auto *head = c<QComboBox>("cboPResidualHead");
    EXPECT_EQ(rowsOf(head), (QStringList{"0.30", "0.60", "0.90", "1.20", "1.50"}));
    EXPECT_EQ(head->currentIndex(), 2);
    EXPECT_EQ(head->currentText(), "0.77");
    EXPECT_EQ(c<QLabel>("stPResidualHead")->text(), "Residual Head at Last Orifice (m)");
    EXPECT_EQ(rowsOf(c<QComboBox>("pmPFlowmeter")).at(3), "25");
    // The Non-Pressurized tab keeps its own set and rows.
    EXPECT_EQ(rowsOf(c<QComboBox>("pmNPDischSize")).at(1), "1.0FC");
    EXPECT_EQ(c<QLabel>("stNPManifoldLift")->text(), "Lift to Discharge (feet)");
    // The switch refills controls, and SetupFlag must be false again once it returns so later
    // typing is stored.
    EXPECT_FALSE(prefs->SetupFlag);

    prefs->Switch_USM_Pressurized(0);
    EXPECT_EQ(head->currentText(), "3");
    EXPECT_EQ(c<QLabel>("stPResidualHead")->text(), "Residual Head at Last Orifice (feet)");

    // Only the Pipes lists change to the metric set; P_US_MetricFlag and the parameter tabs' class
    // rows stay as they were.
    prefs->Switch_USM_Pipes(1);
    EXPECT_EQ(rowsOf(c<QTreeWidget>("lbPipeType")), QStringList{"PEm"});
    EXPECT_EQ(rowsOf(c<QTreeWidget>("lbPipeSize")), QStringList{"25"});
    EXPECT_EQ(c<QTreeWidget>("lbPipeSize")->headerItem()->text(1), "ID (mm)");
    // The Pipes switch leaves the parameter tabs as they were.
    EXPECT_EQ(prefs->P_US_MetricFlag, 0);
    EXPECT_EQ(rowsOf(c<QComboBox>("pmPTransPCPreV")).count("PE"), 1);
}
