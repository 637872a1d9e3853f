/*
 * Tests the PrefsWorkingSet helpers behind the Preferences window. startWorkingSet resets the set.
 * restoreDefaults refills the chosen groups of PrefsTemp. syncCatalogue merges the user's pipe
 * classes and coefficients into TempPipeData. commit copies PrefsTemp into the live sets, and
 * commitAndWrite does that and then writes the prefs file and the tank file. Other tests cover the
 * pure helpers that map stored text to radio buttons, pair US and metric list rows, bind fields to
 * the set a tab shows, and build captions and list rows.
 */
#include "TestSupport.h"

#include "model/Globals.h"
#include "prefs/PrefDefaults.h"
#include "prefs/PrefFiles.h"
#include "prefs/PrefsWorkingSet.h"
#include "prefs/TankFile.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace PrefsEditing;

namespace
{

// Builds a pipe type from a name and parallel size and ID lists.
PipeType pipe(const QString &name, const QStringList &sizes, const QStringList &ids)
{
    PipeType p;
    p.Name = name;
    p.Size = sizes;
    p.ID = ids;
    return p;
}

// A working set as the window has it after reading a file with user classes and coefficients.
PrefsWorkingSet openedSet()
{
    PrefsWorkingSet ws;
    startWorkingSet(ws);
    restoreDefaults(ws, TabAll, AnswerBoth);
    // User data is added after the defaults are restored, so tests can check which helpers keep it
    // and which drop it.
    ws.PrefsTemp[0].PipeType << pipe("PE", {"1.00", "2.00"}, {"1.1", "2.1"});
    ws.PrefsTemp[1].PipeType << pipe("PEm", {"25"}, {"26.0"});
    ws.PrefsTemp[0].PipeCoeff_Names << "Lined";
    ws.PrefsTemp[0].PipeCoeff_Values << "145";
    return ws;
}

std::vector<PrefType> factorySets()
{
    std::vector<PrefType> sets(2);
    Globals::Setup_PrefDefaults(sets, -1, -1);
    return sets;
}

} // namespace

// Starting again drops everything openedSet added. It leaves 5 as the last built-in coefficient
// index and six built-in coefficient names (0 to 5), with empty set fields and no tanks.
TEST(PrefsWorkingSet, StartsWithOnlyTheBuiltInCatalogue)
{
    PrefsWorkingSet ws = openedSet();
    startWorkingSet(ws);
    EXPECT_EQ(ws.MaxDefaultCoeffs, 5);
    EXPECT_EQ(ws.TempPipeData.PipeCoeff_Names.size(), 6);
    ASSERT_EQ(ws.PrefsTemp.size(), 2u);
    EXPECT_TRUE(ws.PrefsTemp[0].PipeType.isEmpty());
    EXPECT_TRUE(ws.PrefsTemp[0].Update.isEmpty());
    EXPECT_TRUE(ws.TempTanks.isEmpty());
}

TEST(PrefsWorkingSet, RefillingNeverDuplicatesUserClassesOrCoefficients)
{
    PrefsWorkingSet ws = openedSet();
    syncCatalogue(ws);
    // The user coefficient from set 0 lands right after the six built-in rows.
    EXPECT_EQ(ws.TempPipeData.PipeCoeff_Names.mid(6), QStringList{"Lined"});
    // The user edits the catalogue's rows in place; later fills keep them as they are.
    ws.TempPipeData.PipeCoeff_Names << "New Coeff";
    ws.TempPipeData.PipeCoeff_Values << "0";
    // Renaming a catalogue row in place must survive later syncs. Three more syncs must neither
    // restore "Lined" nor add duplicates.
    ws.TempPipeData.PipeCoeff_Names[6] = "Lined2";
    for (int i = 0; i < 3; ++i)
        syncCatalogue(ws);
    EXPECT_EQ(ws.TempPipeData.PipeCoeff_Names.mid(6), (QStringList{"Lined2", "New Coeff"}));
    // PCMenuRows(0) and (1) list the user classes of each unit system once, with no crossover.
    EXPECT_EQ(ws.TempPipeData.PCMenuRows(0).count("PE"), 1);
    EXPECT_EQ(ws.TempPipeData.PCMenuRows(1).count("PEm"), 1);
    EXPECT_FALSE(ws.TempPipeData.PCMenuRows(0).contains("PEm"));
}

// Each row gives a tab, the unit flag the tab shows, and the answer, plus which set should come
// back to factory values. For example, the pressurized tab with flag 1 and AnswerShownSet restores
// only set 1. The pipes and tanks tabs touch neither field.
TEST(PrefsWorkingSet, RestoreDefaultsPerTabAndAnswer)
{
    struct Case {
        int tab;
        int pFlag;
        int answer;
        bool usRestored;
        bool metricRestored;
    };
    const Case cases[] = {
        {TabPressurized, 0, AnswerShownSet, true, false},
        {TabPressurized, 1, AnswerShownSet, false, true},
        {TabPressurized, 1, AnswerBoth, true, true},
        {TabPressurized, 0, AnswerCancel, false, false},
        {TabNonPressurized, 1, AnswerShownSet, false, true},
        {TabNonPressurized, 0, AnswerBoth, true, true},
        {TabPipes, 0, AnswerBoth, false, false},
        {TabTanks, 0, AnswerBoth, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "tab " << c.tab << " flag " << c.pFlag << " answer " << c.answer);
        PrefsWorkingSet ws = openedSet();
        // A member pointer picks a field from the group the tab owns, so one loop body covers both
        // tabs.
        QString PrefType::*field =
            c.tab == TabNonPressurized ? &PrefType::NPDesignFlow : &PrefType::ManifoldLength;
        ws.P_US_MetricFlag = ws.NP_US_MetricFlag = c.pFlag;
        ws.PrefsTemp[0].*field = ws.PrefsTemp[1].*field = "77";
        restoreDefaults(ws, c.tab, c.answer);
        std::vector<PrefType> factory = factorySets();
        EXPECT_EQ(ws.PrefsTemp[0].*field == factory[0].*field, c.usRestored);
        EXPECT_EQ(ws.PrefsTemp[1].*field == factory[1].*field, c.metricRestored);
        // No restore, whatever the tab or answer, removes the user's pipe class or coefficient
        // row.
        EXPECT_EQ(ws.PrefsTemp[0].PipeType.size(), 1);
        EXPECT_EQ(ws.PrefsTemp[0].PipeCoeff_Names, QStringList{"Lined"});
    }
}

// The settings restore resets QVFloatHWA to "40" but leaves Update and the three tank fields. The
// general restore then resets Update to "1" and leaves ManifoldLength alone.
TEST(PrefsWorkingSet, RestoringGeneralAndSettingsTouchesOnlyTheirGroup)
{
    PrefsWorkingSet ws = openedSet();
    PrefType &us = ws.PrefsTemp[0];
    us.Update = "0";
    us.QVFloatHWA = "99";
    us.QVTankSurge = "12";
    us.QVTankReserve = "13";
    us.QVDefaultTank = "T1";
    us.ManifoldLength = "77";
    restoreDefaults(ws, TabSettings, AnswerCancel);
    EXPECT_EQ(us.QVFloatHWA, "40");
    EXPECT_EQ(us.Update, "0");
    EXPECT_EQ(us.QVTankSurge, "12");
    EXPECT_EQ(us.QVTankReserve, "13");
    EXPECT_EQ(us.QVDefaultTank, "T1");
    restoreDefaults(ws, TabGeneral, AnswerCancel);
    EXPECT_EQ(us.Update, "1");
    EXPECT_EQ(us.ManifoldLength, "77");
}

TEST(PrefsWorkingSet, TheQuestionNamesTheSetTheTabShows)
{
    PrefsWorkingSet ws;
    ws.NP_US_MetricFlag = 1;
    // The general tab restores without asking, while the pressurized tab asks first.
    EXPECT_FALSE(restoreAsks(TabGeneral));
    EXPECT_TRUE(restoreAsks(TabPressurized));
    // P_US_MetricFlag is left as constructed and the question names US, while NP_US_MetricFlag is
    // 1 and that question names Metric.
    Dialogs::MessageRequest us = restoreQuestion(ws, TabPressurized);
    EXPECT_EQ(us.message, "Restore defaults for US values, or both?");
    EXPECT_EQ(us.actionCaption, "US");
    Dialogs::MessageRequest metric = restoreQuestion(ws, TabNonPressurized);
    EXPECT_EQ(metric.message, "Restore defaults for Metric values, or both?");
    EXPECT_EQ(metric.explanation, "This will restore the default values.");
    EXPECT_EQ(metric.actionCaption, "Metric");
    EXPECT_EQ(metric.cancelCaption, "Cancel");
    EXPECT_EQ(metric.alternateCaption, "Both");
}

// commit copies the groups into the live sets but keeps the live coefficient rows ("Old" stays).
// NPManifoldLength is not among the fields copied, so live keeps its empty value. The pipe types
// are replaced wholesale, so "Gone" gives way to PEm.
TEST(PrefsWorkingSet, CommitCopiesEveryGroupButTheCoefficientRows)
{
    PrefsWorkingSet ws = openedSet();
    ws.PrefsTemp[0].QVTankSurge = "33";
    ws.PrefsTemp[0].NPManifoldLength = "not committed";
    ws.PrefsTemp[1].ManifoldSize = "40";
    ws.PrefsTemp[0].PipeCoeff_CurrentName = "Lined";
    std::vector<PrefType> live = factorySets();
    live[0].PipeCoeff_Names << "Old";
    live[0].PipeCoeff_Values << "1";
    live[1].PipeType << pipe("Gone", {}, {});
    commit(ws, live);
    EXPECT_EQ(live[0].QVTankSurge, "33");
    EXPECT_EQ(live[0].NPManifoldLength, "");
    EXPECT_EQ(live[1].ManifoldSize, "40");
    EXPECT_EQ(live[0].PipeCoeff_CurrentName, "Lined");
    EXPECT_EQ(live[0].PipeCoeff_Names, QStringList{"Old"});
    ASSERT_EQ(live[1].PipeType.size(), 1);
    EXPECT_EQ(live[1].PipeType[0].Name, "PEm");
    // New copies: editing the working set afterwards changes nothing committed.
    ws.PrefsTemp[0].PipeType[0].Size[0] = "9.99";
    EXPECT_EQ(live[0].PipeType[0].Size, (QStringList{"1.00", "2.00"}));

    // With only one live set, commit throws, and the step pointer reports 0 as the step it
    // reached.
    std::vector<PrefType> tooFew(1);
    int32_t step = -1;
    EXPECT_THROW(commit(ws, tooFew, &step), std::exception);
    EXPECT_EQ(step, 0);
}

TEST(PrefsWorkingSet, OkWritesBothFilesWithTheUserCoefficientsOnce)
{
    TempFolders folders;
    ScopedPresenter presenter;
    PrefsWorkingSet ws = openedSet();
    // Syncing twice shows that "Lined", held in both PrefsTemp[0] and TempPipeData, is still
    // written exactly once.
    syncCatalogue(ws);
    syncCatalogue(ws);
    ws.PrefsTemp[0].ManifoldLength = "123";
    TankType tank;
    tank.Name = "Mine";
    ws.TempTanks << tank;
    std::vector<PrefType> live = factorySets();
    EXPECT_EQ(commitAndWrite(ws, live), OkResult::Saved);
    EXPECT_EQ(live[0].ManifoldLength, "123");
    const QString prefs = readText(PrefFiles::prefsFilePath());
    EXPECT_TRUE(prefs.contains("<manlen>123</manlen>"));
    EXPECT_EQ(prefs.count("<name>Lined</name>"), 1);
    QVector<TankType> tanks;
    TankFile::read(PrefFiles::userTanksFilePath(), tanks);
    ASSERT_EQ(tanks.size(), 1);
    EXPECT_EQ(tanks[0].Name, "Mine");
    EXPECT_TRUE(presenter->messages.isEmpty());
}

// The prefs file is written before anything else. While it cannot be written, live keeps its
// factory value and no tank file is created.
TEST(PrefsWorkingSet, AFileThatCannotBeWrittenStopsOkWithItsMessage)
{
    TempFolders folders;
    ScopedPresenter presenter;
    PrefsWorkingSet ws = openedSet();
    ws.PrefsTemp[0].ManifoldLength = "123";
    std::vector<PrefType> live = factorySets();

    // A folder where the preferences file belongs: nothing can be written there.
    ASSERT_TRUE(QDir().mkpath(PrefFiles::prefsFilePath()));
    EXPECT_EQ(commitAndWrite(ws, live), OkResult::PrefsNotWritten);
    EXPECT_EQ(live[0].ManifoldLength, factorySets()[0].ManifoldLength);
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages[0].message, "There was an error while writing the Prefs file.");
    EXPECT_FALSE(QFileInfo::exists(PrefFiles::userTanksFilePath()));

    // Once the prefs path is free and the tank path is blocked, the commit has already reached
    // live ("123") before the tank write fails.
    ASSERT_TRUE(QDir().rmdir(PrefFiles::prefsFilePath()));
    ASSERT_TRUE(QDir().mkpath(PrefFiles::userTanksFilePath()));
    EXPECT_EQ(commitAndWrite(ws, live), OkResult::TanksNotWritten);
    EXPECT_EQ(live[0].ManifoldLength, "123");
    ASSERT_EQ(presenter->messages.size(), 2);
    EXPECT_EQ(presenter->messages[1].message, "Error writing TankData file.");
}

// radioIndex returns the stored whole number when it is below the count, and 0 otherwise. For
// example, "2" with 2 buttons gives 0, "1.5" gives 1 once the fraction is dropped, and text that
// is not a number gives 0.
TEST(PrefsWorkingSet, StoredIndexesNameAButtonOrTheFirst)
{
    const struct {
        const char *text;
        int count;
        int index;
    } cases[] = {{"0", 2, 0}, {"1", 2, 1}, {"2", 3, 2},   {"2", 2, 0}, {"-1", 2, 0},
                 {"", 2, 0},  {"x", 3, 0}, {"1.5", 2, 1}, {"99", 3, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(radioIndex(c.text, c.count), c.index) << c.text;
    EXPECT_TRUE(tickedWhenOne("1"));
    EXPECT_FALSE(tickedWhenOne(""));
    // An empty value counts as ticked for tickedUnlessZero but not for tickedWhenOne.
    EXPECT_TRUE(tickedUnlessZero(""));
    EXPECT_FALSE(tickedUnlessZero("0"));
}

TEST(PrefsWorkingSet, UnitListsCorrespondRowByRow)
{
    // Every unit list has the same number of rows in both systems, so a row index carries across.
    for (auto rows : {dischargeSizes, residualHeads, orificeSizes, orificeSpacings, flowMeters})
        EXPECT_EQ(rows(0).size(), rows(1).size());
    // The row a list showed is the row it shows in the other unit system.
    EXPECT_EQ(dischargeSizes(1).at(keptRow(dischargeSizes(0).indexOf("1.25"), 5)), "32");
    // A negative index, or one above the bound of 5, is not kept and gives -1.
    EXPECT_EQ(keptRow(-1, 5), -1);
    EXPECT_EQ(keptRow(7, 5), -1);
    EXPECT_EQ(captionText(pressurizedCaptions().at(0), 1), "Discharge Assembly Size (mm)");
    EXPECT_EQ(pressurizedCaptions().size(), 15);
    EXPECT_EQ(pipeIdHeading(0), "ID (in)");
    EXPECT_EQ(pipeIdHeading(1), "ID (mm)");
}

// With P_US_MetricFlag 1, pressurized fields store into set 1 and set 0 keeps 20. The
// non-pressurized flag is 0, so an empty flow goes to set 0. The orifice field fills both
// OrificeSize and OrificeSizeStr.
TEST(PrefsWorkingSet, FieldsStoreIntoTheSetTheirTabShows)
{
    PrefsWorkingSet ws = openedSet();
    ws.P_US_MetricFlag = 1;
    const FieldBinding *length = findField(pressurizedFields(), "efPManifoldLength");
    const FieldBinding *orifice = findField(pressurizedFields(), "cboPOrificeSize");
    const FieldBinding *flow = findField(nonPressurizedFields(), "efNPDesignFlow");
    ASSERT_TRUE(length && orifice && flow);
    storeField(ws, pressurizedFields(), *length, "8");
    storeField(ws, pressurizedFields(), *orifice, "3/32");
    storeField(ws, nonPressurizedFields(), *flow, "");
    EXPECT_EQ(ws.PrefsTemp[1].ManifoldLength, "8");
    EXPECT_EQ(ws.PrefsTemp[0].ManifoldLength, "20");
    EXPECT_EQ(ws.PrefsTemp[1].OrificeSize, "3/32");
    EXPECT_EQ(ws.PrefsTemp[1].OrificeSizeStr, "3/32");
    EXPECT_EQ(ws.PrefsTemp[0].NPDesignFlow, "");
    // While SetupFlag is true, storeField ignores input, so the length stays "8".
    ws.SetupFlag = true;
    storeField(ws, pressurizedFields(), *length, "9");
    EXPECT_EQ(ws.PrefsTemp[1].ManifoldLength, "8");
}

TEST(PrefsWorkingSet, SettingsCaptionsAndColdWeatherCodes)
{
    EXPECT_EQ(dosingCaptions(false, true).hwa, "High Water (Y):");
    EXPECT_EQ(dosingCaptions(true, false).hwa, "HWA/Override (YG):");
    EXPECT_EQ(dosingCaptions(true, true).hwa, "High Water (Y):");
    EXPECT_EQ(dosingCaptions(true, false).surge, "Surge Vol:");
    // coldWeatherCode maps (false, true) to "0", (true, true) to "1" and (true, false) to "2".
    EXPECT_EQ(coldWeatherCode(false, true), "0");
    EXPECT_EQ(coldWeatherCode(true, true), "1");
    EXPECT_EQ(coldWeatherCode(true, false), "2");
}

TEST(PrefsWorkingSet, ListRowsFollowTheWorkingSet)
{
    PrefsWorkingSet ws = openedSet();
    syncCatalogue(ws);
    // Pipe names follow Pipe_US_MetricFlag: 0 lists set 0's PE, and 1 lists set 1's PEm.
    EXPECT_EQ(pipeTypeNames(ws), QStringList{"PE"});
    EXPECT_EQ(pipeSizeRows(ws, 0).size(), 2);
    // Each size row pairs a size with its ID. An index past the last pipe type gives no rows.
    EXPECT_EQ(pipeSizeRows(ws, 0)[1], (QStringList{"2.00", "2.1"}));
    EXPECT_TRUE(pipeSizeRows(ws, 3).isEmpty());
    ws.Pipe_US_MetricFlag = 1;
    EXPECT_EQ(pipeTypeNames(ws), QStringList{"PEm"});

    QVector<CoeffRow> rows = coeffRows(ws);
    // Six built-in rows are read-only, and the user's row at 6 is editable.
    ASSERT_EQ(rows.size(), 7);
    EXPECT_FALSE(rows[5].editable);
    EXPECT_TRUE(rows[6].editable);
    ws.PrefsTemp[0].PipeCoeff_CurrentName = "lined";
    // "lined" matches "Lined" at row 6 whatever the case. Once an exact "Lined" is added at row 7,
    // the answer is 7. A name with no match gives row 0.
    EXPECT_EQ(currentCoeffRow(ws), 6);
    ws.TempPipeData.PipeCoeff_Names << "Lined";
    ws.TempPipeData.PipeCoeff_Values << "1";
    EXPECT_EQ(currentCoeffRow(ws), 7);
    ws.PrefsTemp[0].PipeCoeff_CurrentName = "nowhere";
    EXPECT_EQ(currentCoeffRow(ws), 0);
    EXPECT_EQ(defaultTankCaption(ws), "Current Default: ");
}
