// Filling the form from a project, the switch of system type and loading the defaults.
#include "ParamsFixture.h"

#include "hydraulics/WarningTable.h"
#include "prefs/PrefFiles.h"

#include <QAbstractButton>
#include <QSignalBlocker>
#include <QWindow>

namespace
{

// A pressurized project in inch and foot units. The tests below expect each of its strings to show
// unchanged in the matching control. OrificeSize is the number that OrificeSizeStr writes as a
// fraction: 5 ÷ 32 = 0.15625.
SystemType usProject()
{
    SystemType p;
    p.ProjectName = QStringLiteral("Smith");
    p.ProjectName2 = QStringLiteral("Parcel 7");
    p.DischSize = QStringLiteral("1.50");
    p.TransLengthPreV = 100;
    p.TransPCPreV = QStringLiteral("80");
    p.TransSizePreV = QStringLiteral("1.50");
    p.ValveModel = QStringLiteral("VX-02");
    p.TransLengthPostV = 40;
    p.TransPCPostV = QStringLiteral("40");
    p.TransSizePostV = QStringLiteral("1.25");
    p.ManifoldLift = 12.5f;
    p.ManifoldLength = 20;
    p.ManifoldPC = QStringLiteral("40");
    p.ManifoldSize = QStringLiteral("2.00");
    p.LateralsPerCell = 12;
    p.LateralLength = 50.5f;
    p.LateralPC = QStringLiteral("40");
    p.LateralSize = QStringLiteral("1.25");
    p.OrificeSize = 0.15625f;
    p.OrificeSizeStr = QStringLiteral("5/32");
    p.OrificeSpacing = 3;
    p.ResidualHead = 2.5f;
    p.Flowmeter = QStringLiteral("1.0");
    p.Addon = 1.5f;
    p.AddonLbl = QStringLiteral("Pump vault");
    p.DischargeLift = 7;
    p.DesignFlow = 25;
    p.QVFloatHWA = 42.6f;
    p.QVFloatOn = 30;
    p.QVFloatOff = 20;
    p.QVGalsPerDay = 450;
    p.QVTimer = 6;
    return p;
}

// Starts from the US project and overrides only the sizes, lengths, lifts and flows with metric
// values. Names, valve, add-on, floats and timer are shared, so both projects pass the same input
// comparison.
SystemType metricProject()
{
    SystemType p = usProject();
    p.DischSize = QStringLiteral("40");
    p.TransLengthPreV = 30;
    p.TransPCPreV = QStringLiteral("40");
    p.TransSizePreV = QStringLiteral("50");
    p.TransSizePostV = QStringLiteral("32");
    p.ManifoldSize = QStringLiteral("50");
    p.LateralSize = QStringLiteral("32");
    p.LateralLength = 15;
    p.ManifoldLift = 3;
    // The string "3.20" and the number 3.2 read differently, so the metric test can tell which of
    // them the orifice combo shows. It expects "3.2".
    p.OrificeSize = 3.2f;
    p.OrificeSizeStr = QStringLiteral("3.20");
    p.OrificeSpacing = 1.2f;
    p.ResidualHead = 0.9f;
    p.Flowmeter = QStringLiteral("25");
    p.DesignFlow = 0.63f;
    return p;
}

// The inputs a filling must leave as they are.
void expectSameInputs(const SystemType &a, const SystemType &b)
{
    // Only inputs are compared. QVTimer and the tank fields are absent, because the fillings below
    // are shown to rewrite them (QVTimer 3 becomes 4, and surge 0 becomes 200).
    EXPECT_EQ(a.DischSize, b.DischSize);
    EXPECT_EQ(a.TransLengthPreV, b.TransLengthPreV);
    EXPECT_EQ(a.TransPCPreV, b.TransPCPreV);
    EXPECT_EQ(a.TransSizePreV, b.TransSizePreV);
    EXPECT_EQ(a.ValveModel, b.ValveModel);
    EXPECT_EQ(a.TransLengthPostV, b.TransLengthPostV);
    EXPECT_EQ(a.ManifoldLift, b.ManifoldLift);
    EXPECT_EQ(a.DischargeLift, b.DischargeLift);
    EXPECT_EQ(a.ManifoldSize, b.ManifoldSize);
    EXPECT_EQ(a.LateralsPerCell, b.LateralsPerCell);
    EXPECT_EQ(a.LateralLength, b.LateralLength);
    EXPECT_EQ(a.LateralSize, b.LateralSize);
    EXPECT_EQ(a.OrificeSize, b.OrificeSize);
    EXPECT_EQ(a.OrificeSizeStr, b.OrificeSizeStr);
    EXPECT_EQ(a.OrificeSpacing, b.OrificeSpacing);
    EXPECT_EQ(a.ResidualHead, b.ResidualHead);
    EXPECT_EQ(a.DesignFlow, b.DesignFlow);
    EXPECT_EQ(a.Flowmeter, b.Flowmeter);
    EXPECT_EQ(a.Addon, b.Addon);
    EXPECT_EQ(a.AddonLbl, b.AddonLbl);
    EXPECT_EQ(a.ProjectName, b.ProjectName);
}

// Adds one helper that loads a project into the globals and runs the system-type setup the way the
// window's own switch would.
class FillForm : public ParamsWindow
{
protected:
    // Sets the project, the unit flag and the system type, then fills the form. Afterwards it
    // checks three things: the filling marked nothing unsaved, left LoadFlag down, and changed
    // none of the project's inputs.
    void fill(const SystemType &project, int32_t metric, bool pressurized)
    {
        Globals::SysVal = project;
        Globals::MetricFlag = metric;
        window->PressurizedFlag = pressurized;
        // Cleared just before the filling, so the check after it sees only what the filling itself
        // set.
        Globals::WeNeedToSaveFlag = false;
        window->Setup_Pressurized();
        EXPECT_FALSE(Globals::WeNeedToSaveFlag);
        // LoadFlag must be down once the filling returns. The failing-filling test checks the same
        // after an error.
        EXPECT_FALSE(window->LoadFlag);
        expectSameInputs(Globals::SysVal, project);
    }
};

TEST_F(FillForm, PressurizedProjectInUsUnits)
{
    fill(usProject(), 0, true);
    EXPECT_EQ(combo("pmDischSize")->currentText(), QStringLiteral("1.50"));
    EXPECT_EQ(edit("efTransLenPreV")->text(), QStringLiteral("100"));
    EXPECT_EQ(combo("pmTransPCPreV")->currentText(), QStringLiteral("80"));
    EXPECT_EQ(combo("pmTransSizePreV")->currentText(), QStringLiteral("1.50"));
    EXPECT_EQ(combo("pmValveModel")->currentText(), QStringLiteral("VX-02"));
    EXPECT_TRUE(edit("efTransLenPostV")->isEnabled());
    EXPECT_EQ(edit("efTransLenPostV")->text(), QStringLiteral("40"));
    EXPECT_EQ(combo("pmTransSizePostV")->currentText(), QStringLiteral("1.25"));
    EXPECT_EQ(edit("efManifoldLift")->text(), QStringLiteral("12.5"));
    EXPECT_EQ(combo("pmManifoldSize")->currentText(), QStringLiteral("2.00"));
    EXPECT_EQ(edit("efLateralsPerCell")->text(), QStringLiteral("12"));
    EXPECT_EQ(edit("efLateralLength")->text(), QStringLiteral("50.5"));
    EXPECT_EQ(combo("pmLateralSize")->currentText(), QStringLiteral("1.25"));
    EXPECT_EQ(combo("cboOrificeSize")->currentText(), QStringLiteral("5/32"));
    EXPECT_EQ(combo("cboOrificeSpacing")->currentText(), QStringLiteral("3"));
    // "3" is the third row of the spacing list, so the combo sits on a real row here, unlike the
    // metric "1.2", which matches no row.
    EXPECT_EQ(combo("cboOrificeSpacing")->currentIndex(), 2);
    EXPECT_EQ(combo("cboResidualHead")->currentText(), QStringLiteral("2.5"));
    EXPECT_EQ(combo("pmFlowmeter")->currentText(), QStringLiteral("1.0"));
    EXPECT_EQ(edit("efAddon")->text(), QStringLiteral("1.5"));
    EXPECT_EQ(edit("efAddonLbl")->text(), QStringLiteral("Pump vault"));
    EXPECT_EQ(edit("efProjectName1")->text(), QStringLiteral("Smith"));
    // The title joins the product name, the first name and the second name with " - " and " / ".
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quorvid Zidodu - Smith / Parcel 7"));
    // QVFloatHWA is 42.6, and the field shows it as 43.
    EXPECT_EQ(edit("efHWA")->text(), QStringLiteral("43"));
    EXPECT_EQ(edit("efGalsPerDay")->text(), QStringLiteral("450"));
    EXPECT_EQ(combo("pmTimerDose")->currentText(), QStringLiteral("6"));
    // The caption carries the unit, here inches because the metric flag is 0.
    EXPECT_EQ(label("stOrificeSize")->text(), QStringLiteral("Orifice Size (inches)"));
    EXPECT_TRUE(window->CalculatingOK);
    // The add-on caption keeps the fixed wording until the label is edited.
    EXPECT_EQ(label("stAddonHL")->text(), QStringLiteral("'Add-on' Friction Losses (feet)"));
}

TEST_F(FillForm, PressurizedProjectInMetricUnits)
{
    // Metric flag 1 with a pressurized system. Each size below is a metric list row, such as "40"
    // for the discharge.
    fill(metricProject(), 1, true);
    EXPECT_EQ(combo("pmDischSize")->currentText(), QStringLiteral("40"));
    EXPECT_EQ(combo("pmTransSizePreV")->currentText(), QStringLiteral("50"));
    EXPECT_EQ(combo("pmLateralSize")->currentText(), QStringLiteral("32"));
    EXPECT_EQ(edit("efLateralLength")->text(), QStringLiteral("15"));
    // A decimal orifice size is shown from the number.
    EXPECT_EQ(combo("cboOrificeSize")->currentText(), QStringLiteral("3.2"));
    // "1.2" is not the row "1.20": the text alone is written.
    EXPECT_EQ(combo("cboOrificeSpacing")->currentText(), QStringLiteral("1.2"));
    EXPECT_EQ(combo("pmFlowmeter")->currentText(), QStringLiteral("25"));
    EXPECT_EQ(label("stTransLenPreV")->text(), QStringLiteral("Transport Length Before Valve (m)"));
    // Row 6 of the orifice list reads "6.40", which shows the metric list was loaded in place of
    // the fraction list.
    EXPECT_EQ(combo("cboOrificeSize")->itemText(6), QStringLiteral("6.40"));
    // The message box text is streamed into the failure message, so a refused calculation shows
    // why.
    EXPECT_TRUE(window->CalculatingOK) << messageBox().toStdString();
}

TEST_F(FillForm, NonPressurizedProjectInBothUnitSystems)
{
    fill(usProject(), 0, false);
    // Non-pressurized mode shows the design flow field and hides the lateral fields.
    EXPECT_TRUE(edit("efDesignFlowRate")->isVisibleTo(window.get()));
    EXPECT_FALSE(edit("efLateralLength")->isVisibleTo(window.get()));
    EXPECT_EQ(edit("efDesignFlowRate")->text(), QStringLiteral("25"));
    // The field shows 7, the DischargeLift, not the ManifoldLift of 12.5. In this mode the same
    // field carries the discharge lift.
    EXPECT_EQ(edit("efManifoldLift")->text(), QStringLiteral("7"));
    EXPECT_EQ(label("stDesignFlowRate")->text(), QStringLiteral("Design Flow Rate (gpm)"));
    EXPECT_TRUE(window->CalculatingOK);

    // Refills the same window, now in metric units, to check the captions switch from gpm to L/s.
    fill(metricProject(), 1, false);
    EXPECT_EQ(edit("efDesignFlowRate")->text(), QStringLiteral("0.63"));
    EXPECT_EQ(label("stDesignFlowRate")->text(), QStringLiteral("Design Flow Rate (L/s)"));
    EXPECT_EQ(combo("pmTransSizePreV")->currentText(), QStringLiteral("50"));
    EXPECT_TRUE(window->CalculatingOK) << messageBox().toStdString();

    // No design flow: an error, and no chart.
    SystemType p = metricProject();
    p.DesignFlow = 0;
    fill(p, 1, false);
    // raised() is the set of warnings issued. Exactly one is expected: the design flow must be
    // above zero.
    EXPECT_EQ(raised(), (std::set<int>{Warnings::DesignFlowNotPositive}));
    EXPECT_FALSE(window->ChartingOK);
}

TEST_F(FillForm, RowsTheListsLackAndFractionsTheyLack)
{
    SystemType p = usProject();
    // A pipe class name that no list row matches.
    p.LateralPC = QStringLiteral("Nonesuch");
    p.LateralSize = QStringLiteral("1.25");
    // 3 ÷ 64 = 0.046875. That fraction is not an orifice row, so the combo shows the number's
    // decimal text rather than OrificeSizeStr.
    p.OrificeSize = 0.046875f;
    p.OrificeSizeStr = QStringLiteral("3/64");
    p.QVTimer = 3;
    combo("pmTimerDose")->setCurrentIndex(5);
    fill(p, 0, true);
    // The class list shows its first class, the sizes are that class's, the size follows.
    EXPECT_EQ(combo("pmLateralPC")->currentIndex(), 0);
    EXPECT_EQ(combo("pmLateralSize")->currentText(), QStringLiteral("1.25"));
    EXPECT_EQ(combo("cboOrificeSize")->currentText(), QStringLiteral("0.046875"));
    // The list's first row, the one the window opens with, never the one it showed before; the
    // doses are the row's, which the timer is worked out from.
    EXPECT_EQ(combo("pmTimerDose")->currentText(), QStringLiteral("4"));
    EXPECT_EQ(Globals::SysVal.QVTimer, 4);
    // The project keeps the unknown class name even though the list falls back to its first class.
    EXPECT_EQ(Globals::SysVal.LateralPC, QStringLiteral("Nonesuch"));
}

TEST_F(FillForm, WindowTitleShowsTheNamesAsTyped)
{
    struct {
        const char *first, *second, *title;
    } cases[] = {{"", "", "Quorvid Zidodu"},
                 {"Smith", "", "Quorvid Zidodu - Smith"},
                 {"", "Parcel 7", "Quorvid Zidodu - Parcel 7"},
                 {"Smith", "Parcel 7", "Quorvid Zidodu - Smith / Parcel 7"},
                 {"Lot [*] 4", "", "Quorvid Zidodu - Lot [*] 4"}};
    for (const auto &c : cases) {
        Globals::SysVal.ProjectName = QString::fromLatin1(c.first);
        Globals::SysVal.ProjectName2 = QString::fromLatin1(c.second);
        window->Params_Load();
        // The native window exists only once the widget has been created, so the title is read
        // from a checked handle.
        ASSERT_NE(window->windowHandle(), nullptr);
        // The handle's title is what the platform window shows after QWidget handles its "[*]"
        // placeholder. The last case therefore checks that a "[*]" in a name arrives as typed.
        EXPECT_EQ(window->windowHandle()->title(), QString::fromLatin1(c.title));
    }
}

TEST_F(FillForm, TheProjectsTankIsLookedUpInTheTankList)
{
    auto tank = [](const char *name, float height) {
        TankType t;
        t.Name = QString::fromLatin1(name);
        t.Height = height;
        t.Size = 1000;
        t.GalsPerInch = 20;
        return t;
    };
    // Two entries whose names differ only in case, each with its own height: 70 and 75.
    window->Tanks = {tank("Alpha", 60), tank("Beta", 70), tank("beta", 75)};
    {
        QComboBox *list = combo("pmTanks");
        // Blocks the combo's signals while it is refilled, so no tank handler runs before the
        // project is loaded.
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems({QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("beta")});
        list->setCurrentIndex(0);
    }
    SystemType p = usProject();
    // Matches neither entry exactly, only without regard to case.
    p.QVTank = QStringLiteral("BETA");
    // A height no entry has, so a 75 afterwards can only have come from the list.
    p.QVTankHeight = 1;
    fill(p, 0, true);
    // The later of the two entries of that name, whose values the project takes.
    EXPECT_EQ(combo("pmTanks")->currentIndex(), 2);
    EXPECT_FLOAT_EQ(Globals::SysVal.QVTankHeight, 75);

    // A name absent from the list. The project's own height and size must then be kept.
    p.QVTank = QStringLiteral("Gamma");
    p.QVTankHeight = 81;
    p.QVTankSize = 1500;
    // Only the form is reloaded here, without rerunning the system-type setup.
    Globals::SysVal = p;
    window->Params_Load();
    ASSERT_EQ(window->Tanks.size(), 4);
    EXPECT_EQ(window->Tanks.last().Name, QStringLiteral("Gamma"));
    EXPECT_FLOAT_EQ(window->Tanks.last().Height, 81);
    EXPECT_EQ(window->Tanks.last().Size, 1500);
    // The added tank goes into Tanks only. The combo keeps its three rows.
    EXPECT_EQ(combo("pmTanks")->count(), 3);
    EXPECT_FLOAT_EQ(Globals::SysVal.QVTankHeight, 81);
    // A second filling finds the added entry and adds no other.
    window->Params_Load();
    EXPECT_EQ(window->Tanks.size(), 4);
}

TEST_F(FillForm, TankVolumesFollowTheLoadedFloatsWhenTheDosingTypeStaysTheSame)
{
    // A tank of the project's own that the list lacks: only the dosing handler sizes it.
    SystemType p = usProject();
    // Dosing type 0 matches the button the window already has checked, so the dosing type does not
    // change.
    p.QVDosing = 0;
    p.QVTank = QStringLiteral("Own tank");
    p.QVTankGalPerInch = 20;
    p.QVTankInvertHeight = 50;
    p.QVTankHeight = 60;
    p.QVFloatHWA = 40;
    p.QVFloatOn = 30;
    p.QVFloatOff = 20;
    // Zeroed so that a 200 afterwards can only come from the filling.
    p.QVTankSurge = 0;
    p.QVTankReserve = 0;
    ASSERT_TRUE(qobject_cast<QAbstractButton *>(window->control(QStringLiteral("rbDosing"), 0))
                    ->isChecked());
    fill(p, 0, true);
    EXPECT_FLOAT_EQ(Globals::SysVal.QVTankSurge, 200);   // (On - Off) x gal/in
    // With the numbers above: (50 − 40) × 20 = 200.
    EXPECT_FLOAT_EQ(Globals::SysVal.QVTankReserve, 200); // (invert - HWA) x gal/in
    EXPECT_EQ(edit("efSurge")->text(), QStringLiteral("200"));
}

TEST_F(ParamsWindow, FactoryDefaultsMakeTheFirstProject)
{
    // The fixture's window starts from the factory preferences with no project opened, so these
    // are the defaults as loaded.
    const SystemType &s = Globals::SysVal;
    EXPECT_EQ(Globals::MetricFlag, 0);
    EXPECT_TRUE(window->PressurizedFlag);
    EXPECT_EQ(s.DischSize, QStringLiteral("2.00"));
    EXPECT_FLOAT_EQ(s.TransLengthPreV, 295);
    EXPECT_EQ(s.LateralsPerCell, 24);
    EXPECT_FLOAT_EQ(s.OrificeSize, 0.125f);
    EXPECT_EQ(s.OrificeSizeStr, QStringLiteral("1/8"));
    EXPECT_FLOAT_EQ(s.ResidualHead, 5);
    EXPECT_FLOAT_EQ(s.DischargeLift, 5);
    EXPECT_FLOAT_EQ(s.DesignFlow, 10);
    EXPECT_FLOAT_EQ(s.QVFloatHWA, 40);
    EXPECT_FLOAT_EQ(s.QVFloatOn, 30);
    EXPECT_FLOAT_EQ(s.QVFloatOff, 20);
    EXPECT_EQ(s.QVTimer, 4);
    EXPECT_FLOAT_EQ(window->CurrentCoeff, 150);
    EXPECT_EQ(combo("cboOrificeSize")->currentText(), QStringLiteral("1/8"));
    // With both names empty, the title is the bare product name.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quorvid Zidodu"));
    EXPECT_TRUE(window->CalculatingOK);
    // Loading the defaults does not count as an edit.
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
}

TEST_F(ParamsWindow, DefaultsBeyondTheirRangeReadAsTheFilesOfProjectsDo)
{
    // A length beyond a Single stays the infinity it is and a count beyond the whole numbers is
    // held to the largest, as a project file holding them reads; the checks refuse both.
    QString text = readText(testDataPath("prefs/factory_expected.plist"));
    // 18 is the length of "<translenprev>295<" (14 + 3 + 1), so exactly the tag, its number and
    // the next bracket are replaced.
    text.replace(text.indexOf("<translenprev>295<"), 18, "<translenprev>1e39<");
    // 16 is the length of "<latspercell>24<" (13 + 2 + 1).
    text.replace(text.indexOf("<latspercell>24<"), 16, "<latspercell>1e400<");
    writeText(PrefFiles::prefsFilePath(), text);
    // Reads the edited file back as the preferences, through the same path a normal start uses.
    window->Prefs_ReadFile();
    // 1e39 is above the float maximum of about 3.4e38, so it becomes infinity, which the field
    // prints as "inf".
    EXPECT_EQ(Globals::SysVal.TransLengthPreV, std::numeric_limits<float>::infinity());
    EXPECT_EQ(edit("efTransLenPreV")->text(), QStringLiteral("inf"));
    // 1e400 is held to 2147483647, the largest int32_t.
    EXPECT_EQ(Globals::SysVal.LateralsPerCell, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(raised(), (std::set<int>{Warnings::TransportPreVLengthTooLarge,
                                       Warnings::LateralCountOutOfRange}));
    // Fields next to the edited tags keep their factory values, showing the bad numbers did not
    // stop the rest of the file from being read.
    EXPECT_FLOAT_EQ(Globals::SysVal.LateralLength, 56); // the values around them as they stand
    EXPECT_FLOAT_EQ(Globals::SysVal.ManifoldLength, 20);
}

TEST_F(ParamsWindow, MetricNonPressurizedDefaults)
{
    // Set 0 holds the unit and system-type flags. Set 1, the metric set, supplies the values
    // checked below.
    Globals::PrefValues[0].MetricFlag = QStringLiteral("1");
    // The value picks rbPressurized button 1, and that button's handler leaves PressurizedFlag
    // false. A value of "2" picks no button, as the last test shows.
    Globals::PrefValues[0].PressurizedFlag = QStringLiteral("1");
    window->Prefs_Load();
    EXPECT_FALSE(window->PressurizedFlag); // set by the system-type button's handler
    const SystemType &s = Globals::SysVal;
    const PrefType &metric = Globals::PrefValues[1];
    EXPECT_EQ(Globals::MetricFlag, 1);
    EXPECT_TRUE(qobject_cast<QAbstractButton *>(window->control(QStringLiteral("rbPressurized"), 1))
                    ->isChecked());
    EXPECT_EQ(s.DischSize, metric.NPDischSize);
    EXPECT_EQ(s.ValveModel, metric.NPValveModel);
    EXPECT_EQ(s.Flowmeter, metric.NPFlowmeter);
    // Preference values are strings, so the expected flow goes through Globals::Val before the
    // comparison.
    EXPECT_FLOAT_EQ(s.DesignFlow, float(Globals::Val(metric.NPDesignFlow)));
    EXPECT_FLOAT_EQ(s.LateralLength, float(Globals::Val(metric.LateralLength)));
    EXPECT_EQ(s.OrificeSizeStr, metric.OrificeSizeStr);
    EXPECT_FLOAT_EQ(s.QVFloatHWA, 40); // the package defaults come from the first set
    EXPECT_EQ(edit("efDesignFlowRate")->text(), QStringLiteral("0.63"));
    EXPECT_EQ(label("stTDH")->text(), QStringLiteral("Total Dynamic Head (m)"));
    // An empty module name means no error was reported during the load.
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, QString());
}

TEST_F(ParamsWindow, UserPipeClassesAreListedOnceAfterEveryLoad)
{
    PipeType mine;
    mine.Name = QStringLiteral("Mine");
    mine.Size = QStringList{QStringLiteral("1.25")};
    mine.ID = QStringList{QStringLiteral("1.3")};
    // A single user class with one size and its inside diameter, added to the first preference
    // set.
    Globals::PrefValues[0].PipeType = {mine};
    window->Prefs_Load();
    // Loading twice checks that a second load does not add the user class again.
    window->Prefs_Load();
    QComboBox *classes = combo("pmTransPCPreV");
    int listed = 0;
    for (int i = 0; i < classes->count(); ++i)
        listed += classes->itemText(i) == QLatin1String("Mine");
    EXPECT_EQ(listed, 1);
    // User classes come after the built-in ones.
    EXPECT_EQ(classes->itemText(classes->count() - 1), QStringLiteral("Mine"));
}

// A filling that fails part-way is reported, and the fields take the user's typing afterwards
// as before: nothing typed is dropped because the filling never finished.
TEST_F(ParamsWindow, AFillingThatFailsLeavesTheFieldsTakingTyping)
{
    // A control the filling cannot find: the switch of system type fills the form anew.
    QWidget *flowmeter = widget("pmFlowmeter");
    // Renamed so that the filling cannot find the control by name. It is renamed back before the
    // checks, so later lookups find it again.
    flowmeter->setObjectName(QStringLiteral("pmFlowmeterGone"));
    // Shows the first tab and lets it lay out before the click, which aims at a point inside the
    // button.
    window->tabBar()->setCurrentIndex(0);
    QApplication::processEvents();
    auto *gravity =
        qobject_cast<QAbstractButton *>(window->control(QStringLiteral("rbPressurized"), 1));
    // A real mouse click, so the button's own handler starts the refilling.
    QTest::mouseClick(gravity, Qt::LeftButton, {}, QPoint(8, gravity->height() / 2));
    flowmeter->setObjectName(QStringLiteral("pmFlowmeter"));
    // At least one report. The exact count is left open.
    EXPECT_GE(presenter->errorReportsShown, 1);
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, QStringLiteral("Params_Load"));
    EXPECT_FALSE(window->LoadFlag);

    // Moves to the other tab so the typing goes through the field as a user's would.
    window->tabBar()->setCurrentIndex(1);
    QApplication::processEvents();
    typeInto(edit("efTransLenPreV"), QStringLiteral("321"));
    // The typed value reaches the project and marks it unsaved. The failed filling left nothing
    // that stops edits from being recorded.
    EXPECT_FLOAT_EQ(Globals::SysVal.TransLengthPreV, 321);
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);
}

TEST_F(ParamsWindow, ASystemTypeWithoutAButtonIsReported)
{
    Globals::PrefValues[0].MetricFlag = QStringLiteral("1");
    // "2" names no rbPressurized button. Only 0 and 1 are used in the tests above.
    Globals::PrefValues[0].PressurizedFlag = QStringLiteral("2");
    window->Prefs_Load();
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, QStringLiteral("Prefs_Load"));
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Spot, 0);
    // Exactly one report for the one bad value.
    EXPECT_EQ(presenter->errorReportsShown, 1);
    // The unit setting is still taken even though the system type was reported.
    EXPECT_EQ(Globals::MetricFlag, 1);
}

} // namespace
