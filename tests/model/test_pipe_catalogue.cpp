/*
 * Pins down PipeClassType, the catalogue that maps a class name and a size row to an inside
 * diameter in inches. A new catalogue holds six built-in classes twice, once as inch rows and once
 * as millimetre rows, plus six named coefficients. LoadUserClasses appends the user's classes
 * after the built-in ones for one unit system and replaces any loaded before, while LoadUserCoeff
 * only appends. LoadPreferenceClasses puts the built-in rows back and reloads the user's classes.
 * PipeID returns -1 for any class, size or unit system it cannot match, and the tests build their
 * user classes with the pipe helper.
 */
#include "TestSupport.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "model/PipeClassType.h"

#include <gtest/gtest.h>

namespace
{

// The six built-in class names, in the order both name lists and both class lists hold them; the
// tests index classes 0 to 5 by this order.
const QStringList kBuiltIn = {"40", "80", "125", "160", "200", "315"};

// Builds a user class from parallel lists: Size[j] is the row shown in the size menu, and ID[j] is
// its inside diameter in the unit system the class is loaded for.
PipeType pipe(const QString &name, const QStringList &sizes, const QStringList &ids)
{
    PipeType p;
    p.Name = name;
    p.Size = sizes;
    p.ID = ids;
    return p;
}

TEST(PipeCatalogue, BuiltInContent)
{
    PipeClassType c;
    EXPECT_EQ(c.USPipeNames, kBuiltIn);
    EXPECT_EQ(c.MetricPipeNames, kBuiltIn);
    EXPECT_EQ(c.USPipeClasses.size(), 6);
    EXPECT_EQ(c.MetricPipeClasses.size(), 6);
    EXPECT_EQ(c.USMaxDefaultNames, 5);
    EXPECT_EQ(c.MetricMaxDefaultNames, 5);
    EXPECT_EQ(c.PipeCoeff_Names,
              QStringList({"Default", "Alt140", "Alt130", "Alt120", "Alt110", "Alt100"}));
    EXPECT_EQ(c.PipeCoeff_Values, QStringList({"150", "140", "130", "120", "110", "100"}));
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(c.USPipeClasses[k].Name, kBuiltIn[k]);
        EXPECT_EQ(c.MetricPipeClasses[k].Name, kBuiltIn[k]);
        // Each size row needs a diameter, and a class has as many inch rows as millimetre rows, so
        // index j names one pipe in both systems.
        EXPECT_EQ(c.USPipeClasses[k].Size.size(), c.USPipeClasses[k].ID.size());
        EXPECT_EQ(c.MetricPipeClasses[k].Size.size(), c.MetricPipeClasses[k].ID.size());
        EXPECT_EQ(c.MetricPipeClasses[k].Size.size(), c.USPipeClasses[k].Size.size());
    }
}

// The expected row count of a class and the first and last size texts of its inch and millimetre
// menus; the texts are compared exactly, so "12.0" and "12.00" differ.
struct ClassExtent {
    const char *name;
    int sizes;
    const char *firstUS, *lastUS, *firstMetric, *lastMetric;
};

TEST(PipeCatalogue, ClassesSpanTheirSizes)
{
    const ClassExtent extents[] = {
        {"40", 15, "0.50", "12.0", "15", "300"},  {"80", 15, "0.50", "12.0", "15", "300"},
        {"125", 11, "1.25", "12.0", "32", "300"}, {"160", 12, "1.25", "12.0", "32", "300"},
        {"200", 14, "0.75", "12.0", "20", "300"}, {"315", 12, "0.50", "6.00", "15", "150"},
    };
    PipeClassType c;
    for (const ClassExtent &e : extents) {
        const QStringList us = c.SizeMenuRows(e.name, 0);
        const QStringList metric = c.SizeMenuRows(e.name, 1);
        ASSERT_EQ(us.size(), e.sizes) << e.name;
        ASSERT_EQ(metric.size(), e.sizes) << e.name;
        EXPECT_EQ(us.first(), e.firstUS);
        EXPECT_EQ(us.last(), e.lastUS);
        EXPECT_EQ(metric.first(), e.firstMetric);
        EXPECT_EQ(metric.last(), e.lastMetric);
    }
    EXPECT_EQ(c.SizeMenuRows("125", 1), QStringList({"32", "40", "50", "80", "90", "100", "125",
                                                     "150", "200", "250", "300"}));
    // Class 125 has no 2.50 inch row, matching the missing 65 mm row in its metric list above.
    EXPECT_FALSE(c.SizeMenuRows("125", 0).contains("2.50"));
    // Rows from index 12 of class 40 keep three significant figures: 8.00, 10.0 and 12.0.
    EXPECT_EQ(c.SizeMenuRows("40", 0).mid(12), QStringList({"8.00", "10.0", "12.0"}));
}

// Metric diameters are derived from the inch ones; each must lead back to its row's inches.
TEST(PipeCatalogue, MetricDiametersReadBackAsTheInchOnes)
{
    PipeClassType c;
    // Each millimetre diameter must equal the converted inch diameter exactly as a float, and
    // converting it back must land within float tolerance of the inches. In class 125, 1.548
    // inches gives the first millimetre text and 11.966 the last.
    for (int k = 0; k < 6; ++k) {
        const PipeType &us = c.USPipeClasses[k];
        const PipeType &metric = c.MetricPipeClasses[k];
        for (int j = 0; j < us.ID.size(); ++j) {
            const float inches = float(Globals::Val(us.ID[j]));
            const float mm = float(Globals::Val(metric.ID[j]));
            EXPECT_EQ(mm, Globals::UnitConvert(inches, 4, 1)) << qPrintable(metric.ID[j]);
            EXPECT_FLOAT_EQ(Globals::UnitConvert(mm, 1, 4), inches) << qPrintable(us.ID[j]);
        }
    }
    EXPECT_EQ(c.MetricPipeClasses[2].ID.first(), Globals::Str(Globals::UnitConvert(1.548f, 4, 1)));
    EXPECT_EQ(c.MetricPipeClasses[2].ID.last(), Globals::Str(Globals::UnitConvert(11.966f, 4, 1)));
}

TEST(PipeCatalogue, TwoCataloguesShareNothing)
{
    // Each catalogue owns its lists: changing one catalogue's diameter or coefficients leaves a
    // second catalogue, built at the same time, untouched.
    PipeClassType a;
    PipeClassType b;
    EXPECT_EQ(a.MetricPipeClasses[0].ID, b.MetricPipeClasses[0].ID);
    a.USPipeClasses[0].ID[0] = "9";
    a.PipeCoeff_Names.append("Mine");
    EXPECT_EQ(b.USPipeClasses[0].ID[0], "0.622");
    EXPECT_EQ(b.PipeCoeff_Names.size(), 6);
}

struct LookupCase {
    const char *className;
    const char *size;
    int units;
    float inches; // -1 when not found
};

TEST(PipeCatalogue, PipeIDInBothUnitSystems)
{
    // Sizes match by text, so "1.5" misses the "1.50" row. Units 0 looks in the inch rows and
    // units 1 in the millimetre rows, and units 7 finds the millimetre row "25" but not the inch
    // row "1.00". The result is in inches either way: metric row 15 of class 40 gives 0.622.
    const LookupCase cases[] = {
        {"40", "0.50", 0, 0.622f}, {"40", "1.5", 0, -1},       {"40", "1.50", 0, 1.61f},
        {"40", "15", 1, 0.622f},   {"40", "15", 0, -1},        {"40", "0.50", 1, -1},
        {"999", "0.50", 0, -1},    {"315", "6.00", 0, 5.643f}, {"315", "8.00", 0, -1},
        {"200", "0.75", 0, 0.93f}, {"80", "12.0", 0, 11.376f}, {"125", "300", 1, 11.966f},
        {"125", "65", 1, -1},      {"160", "32", 1, 1.532f},   {"40", "", 0, -1},
        {"200", "20", 1, 0.93f},   {"80", "1.00", 7, -1},      {"80", "25", 7, 0.957f},
    };
    PipeClassType c;
    for (const LookupCase &l : cases) {
        const float got = c.PipeID(l.className, l.size, l.units);
        // -1 is compared exactly because it marks a failed lookup; found diameters go through
        // parsing and conversion, so they take a float tolerance.
        if (l.inches < 0)
            EXPECT_EQ(got, -1.0f) << l.className << " " << l.size << " units " << l.units;
        else
            EXPECT_FLOAT_EQ(got, l.inches) << l.className << " " << l.size << " units " << l.units;
    }
    // An inch row needs no tolerance: 0.622 comes back equal to the float literal.
    EXPECT_EQ(c.PipeID("40", "0.50", 0), 0.622f);
}

TEST(PipeCatalogue, MenuRows)
{
    PipeClassType c;
    QStringList menu = {"stale"};
    // SetPCMenu replaces the menu's contents rather than appending to them, so the stale row is
    // gone.
    c.SetPCMenu(menu, 0);
    EXPECT_EQ(menu, kBuiltIn);
    c.SetSizeMenu(menu, "80", 1);
    EXPECT_EQ(menu.size(), 15);
    // An unknown class empties the size menu instead of leaving the 15 rows of the class before
    // it.
    c.SetSizeMenu(menu, "No such class", 0);
    EXPECT_TRUE(menu.isEmpty());
}

TEST(PipeCatalogue, UserClassesFollowTheBuiltInOnes)
{
    PipeClassType c;
    // Units 0 appends to the inch lists only, and a user class may reuse a built-in name.
    c.LoadUserClasses(
        {pipe("PVC SDR21", {"1.25", "2.00"}, {"1.5", "2.2"}), pipe("40", {"0.50"}, {"0.7"})}, 0);
    EXPECT_EQ(c.USPipeNames.mid(6), QStringList({"PVC SDR21", "40"}));
    EXPECT_EQ(c.USPipeClasses.size(), 8);
    EXPECT_EQ(c.MetricPipeClasses.size(), 6);
    // Letter case does not matter for class names.
    EXPECT_FLOAT_EQ(c.PipeID("pvc sdr21", "2.00", 0), 2.2f);
    // The built-in "40" is found first and stays.
    EXPECT_EQ(c.PipeID("40", "0.50", 0), 0.622f);
    // The size menu for "40" still comes from the built-in class with its 15 rows, not from the
    // user's one-row class.
    EXPECT_EQ(c.SizeMenuRows("40", 0).size(), 15);

    // A second load replaces the user classes; an empty one leaves only the built-in ones.
    c.LoadUserClasses({pipe("Other", {"3"}, {"3.1"})}, 0);
    EXPECT_EQ(c.USPipeNames.mid(6), QStringList({"Other"}));
    EXPECT_EQ(c.PipeID("PVC SDR21", "2.00", 0), -1.0f);
    // An empty load drops every user class and leaves the six built-in ones.
    c.LoadUserClasses({}, 0);
    EXPECT_EQ(c.USPipeNames, kBuiltIn);
    EXPECT_EQ(c.USPipeClasses.size(), 6);
}

TEST(PipeCatalogue, SameNamedClassesMenuFirstLookupEither)
{
    PipeClassType c;
    // Names match without regard to letter case, so the size menu takes the first of the two
    // classes. PipeID still finds a size in the second class when the first one lacks it.
    c.LoadUserClasses({pipe("Poly", {"1"}, {"0.9"}), pipe("POLY", {"2"}, {"1.9"})}, 0);
    EXPECT_EQ(c.SizeMenuRows("poly", 0), QStringList({"1"}));
    EXPECT_FLOAT_EQ(c.PipeID("Poly", "2", 0), 1.9f);
    EXPECT_FLOAT_EQ(c.PipeID("Poly", "1", 0), 0.9f);
}

TEST(PipeCatalogue, MetricUserClassesHoldMillimetres)
{
    PipeClassType c;
    // Units 1 puts the class into the metric lists, where its diameters are millimetres: 50.8 mm
    // reads back as 2.0 inches, and an inch lookup does not see the class.
    c.LoadUserClasses({pipe("HDPE", {"32", "63"}, {"25.4", "50.8"})}, 1);
    EXPECT_EQ(c.USPipeClasses.size(), 6);
    EXPECT_EQ(c.MetricPipeClasses.last().ID, QStringList({"25.4", "50.8"}));
    EXPECT_FLOAT_EQ(c.PipeID("HDPE", "63", 1), 2.0f);
    EXPECT_EQ(c.PipeID("HDPE", "63", 0), -1.0f);
}

TEST(PipeCatalogue, PairsReadingAsZeroAreLeftOut)
{
    PipeClassType c;
    // Pairs whose diameter reads as zero are dropped. "0", "abc", an empty text and "0.0" all read
    // that way, which leaves only size 2 with 1.1. A class that loses every pair keeps its name,
    // with empty lists and an empty menu.
    c.LoadUserClasses({pipe("A", {"1", "2", "3", "4", "5"}, {"0", "1.1", "abc", "", "0.0"}),
                       pipe("Empty", {"1"}, {"0"})},
                      0);
    EXPECT_EQ(c.USPipeClasses[6].Size, QStringList({"2"}));
    EXPECT_EQ(c.USPipeClasses[6].ID, QStringList({"1.1"}));
    EXPECT_EQ(c.USPipeNames.last(), "Empty");
    EXPECT_TRUE(c.USPipeClasses[7].Size.isEmpty());
    EXPECT_TRUE(c.USPipeClasses[7].ID.isEmpty());
    EXPECT_TRUE(c.SizeMenuRows("Empty", 0).isEmpty());
}

// Unequal lists cannot come from the program's own editors, but a hand-edited preferences file
// can produce them: the pairs that exist are kept, nothing fails.
TEST(PipeCatalogue, UnequalListsPairUpToTheShorter)
{
    ScopedPresenter presenter;
    PipeClassType c;
    // Sizes and diameters pair by index, and anything past the shorter list is dropped, so
    // MoreSizes keeps only size 1 with 1.1.
    c.LoadUserClasses({pipe("MoreSizes", {"1", "2", "3"}, {"1.1"}),
                       pipe("MoreIDs", {"1"}, {"0.9", "1.9", "2.9"})},
                      0);
    EXPECT_EQ(c.USPipeClasses[6].Size, QStringList({"1"}));
    EXPECT_EQ(c.USPipeClasses[6].ID, QStringList({"1.1"}));
    EXPECT_EQ(c.USPipeClasses[7].Size, QStringList({"1"}));
    EXPECT_EQ(c.USPipeClasses[7].ID, QStringList({"0.9"}));
    EXPECT_EQ(c.PipeID("MoreSizes", "3", 0), -1.0f);

    // Coefficients pair the same way: three names with one value add one pair, and one name with
    // two values add one pair.
    c.LoadUserCoeff({"A", "B", "C"}, {"135"});
    c.LoadUserCoeff({"D"}, {"125", "115"});
    EXPECT_EQ(c.PipeCoeff_Names.mid(6), QStringList({"A", "D"}));
    EXPECT_EQ(c.PipeCoeff_Values.mid(6), QStringList({"135", "125"}));
    // Unequal lists are handled quietly, with no error report shown.
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

TEST(PipeCatalogue, CoefficientsOnlyGrow)
{
    PipeClassType c;
    // Loading the same coefficients twice appends them twice, with no check for duplicates: 6
    // built-in plus 2 plus 2 makes 10.
    c.LoadUserCoeff({"Old", "Rough"}, {"90", "80"});
    c.LoadUserCoeff({"Old", "Rough"}, {"90", "80"});
    EXPECT_EQ(c.PipeCoeff_Names.size(), 10);
    EXPECT_EQ(c.PipeCoeff_Names.mid(6), QStringList({"Old", "Rough", "Old", "Rough"}));
    EXPECT_EQ(c.PipeCoeff_Values.mid(6), QStringList({"90", "80", "90", "80"}));
    EXPECT_EQ(c.PipeCoeff_Names.first(), "Default");

    // Passing the catalogue's own lists must not read them while they grow.
    c.LoadUserCoeff(c.PipeCoeff_Names, c.PipeCoeff_Values);
    // Passing the catalogue's own ten pairs appends all ten once, giving 20, which holds only if
    // the input is read as it stood before the call.
    EXPECT_EQ(c.PipeCoeff_Names.size(), 20);
}

TEST(PipeCatalogue, ACopiedClassIsNotTheCallersAnyMore)
{
    PipeClassType c;
    QVector<PipeType> mine = {pipe("Mine", {"1"}, {"0.9"})};
    c.LoadUserClasses(mine, 0);
    // The catalogue keeps its own copy, so a later change to the caller's vector does not change
    // the diameter it looks up.
    mine[0].ID[0] = "5";
    EXPECT_FLOAT_EQ(c.PipeID("Mine", "1", 0), 0.9f);
    // Reloading from the catalogue's own list keeps the classes.
    c.LoadUserClasses(c.USPipeClasses.mid(6), 0);
    // Reloading from mid(6) of its own list must not lose the classes while the user part is being
    // replaced.
    EXPECT_EQ(c.USPipeNames.mid(6), QStringList({"Mine"}));
}

// What a project rebuilt into the catalogue, a size in a built-in class or in the user's, is
// gone once the preferences' classes are loaded again; the coefficients stay.
TEST(PipeCatalogue, ThePreferencesClassesLeaveNothingAProjectRebuilt)
{
    // A catalogue that is never changed, used to compare the built-in rows against after the
    // reload.
    const PipeClassType fresh;
    PipeClassType c;
    c.LoadUserClasses({pipe("Mine", {"1"}, {"0.9"})}, 0);
    c.LoadUserCoeff({"Old"}, {"90"});
    // These changes stand for rows a project added: a size inside built-in class 40, a size in the
    // user class, and a millimetre row in class 125.
    c.USPipeClasses[0].Size.insert(4, "1.10");
    c.USPipeClasses[0].ID.insert(4, "3");
    c.USPipeClasses[6].Size.append("2");
    c.USPipeClasses[6].ID.append("1.9");
    c.MetricPipeClasses[2].Size.append("999");
    c.MetricPipeClasses[2].ID.append("1000");
    // Saved so the checks can show that LoadPreferenceClasses leaves the coefficients as they
    // were.
    const QStringList coefficients = c.PipeCoeff_Names;

    // The user's classes as the preferences hold them, handed over from the catalogue itself.
    QVector<PipeType> mine = {pipe("Mine", {"1"}, {"0.9"})};
    // The metric argument is the catalogue's own list past the built-in classes, which is empty
    // here because only inch classes were loaded.
    c.LoadPreferenceClasses(mine, c.MetricPipeClasses.mid(6));
    EXPECT_EQ(c.PipeID("40", "1.10", 0), -1.0f);
    EXPECT_EQ(c.PipeID("Mine", "2", 0), -1.0f);
    EXPECT_FLOAT_EQ(c.PipeID("Mine", "1", 0), 0.9f);
    EXPECT_EQ(c.PipeID("125", "999", 1), -1.0f);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(c.USPipeClasses[k].Size, fresh.USPipeClasses[k].Size) << k;
        EXPECT_EQ(c.USPipeClasses[k].ID, fresh.USPipeClasses[k].ID) << k;
        EXPECT_EQ(c.MetricPipeClasses[k].Size, fresh.MetricPipeClasses[k].Size) << k;
        EXPECT_EQ(c.MetricPipeClasses[k].ID, fresh.MetricPipeClasses[k].ID) << k;
    }
    // MetricPipeNames keeps only the built-in names because the metric user list passed in was
    // empty.
    EXPECT_EQ(c.USPipeNames, kBuiltIn + QStringList{"Mine"});
    EXPECT_EQ(c.MetricPipeNames, kBuiltIn);
    EXPECT_EQ(c.PipeCoeff_Names, coefficients);
}

TEST(PipeCatalogue, PipeIDWithAMissingDiameterShowsAMessage)
{
    ScopedPresenter presenter;
    // Clears the shared error reporting state, so the check on ErrorReport_Err below sees only
    // this call.
    ErrorReportingProperties::reset();
    PipeClassType c;
    c.USPipeClasses[0].ID.removeLast(); // "12.0" now has no diameter
    // The size row still exists but has no matching diameter. PipeID returns -1 and shows a single
    // message with only an OK button, and it leaves the error report unset.
    EXPECT_EQ(c.PipeID("40", "12.0", 0), -1.0f);
    ASSERT_EQ(presenter->messages.size(), 1);
    const Dialogs::MessageRequest &m = presenter->messages.first();
    EXPECT_EQ(m.message, "An error occured in section PipeClass-PipeID:0");
    EXPECT_FALSE(m.explanation.isEmpty());
    EXPECT_EQ(m.actionCaption, "OK");
    EXPECT_TRUE(m.cancelCaption.isEmpty());
    EXPECT_TRUE(m.alternateCaption.isEmpty());
    EXPECT_EQ(m.icon, 2);
    EXPECT_EQ(m.parent, nullptr);
    EXPECT_EQ(presenter->errorReportsShown, 0);
    EXPECT_FALSE(ErrorReportingProperties::ErrorReport_Err.has_value());
}

} // namespace
