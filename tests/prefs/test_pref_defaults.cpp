/*
 * Checks Globals::Setup_PrefDefaults, which writes default texts into a vector of preference
 * records: record 0 takes the US values and the single-valued fields, record 1 the metric values.
 * The group and units codes choose what is written, and countFilled pins each choice by counting
 * filled fields. Other tests show that lists and fields with no default keep their content, and
 * that a vector too short reports an error after the writes it could make.
 */
#include "PrefFields.h"
#include "TestSupport.h"

#include "model/ErrorReportingProperties.h"
#include "prefs/PrefDefaults.h"

#include <gtest/gtest.h>

namespace
{

std::vector<PrefType> twoRecords()
{
    return std::vector<PrefType>(2);
}

// The lists are not text fields, so countFilled never sees them; this checks them separately.
bool listsEmpty(const PrefType &p)
{
    return p.PipeType.isEmpty() && p.PipeCoeff_Names.isEmpty() && p.PipeCoeff_Values.isEmpty();
}

} // namespace

TEST(PrefType, NewRecordHoldsOnlyEmptyTextsAndLists)
{
    PrefType p;
    EXPECT_EQ(allTextFields().size(), 56u);
    EXPECT_EQ(countFilled(p), 0);
    EXPECT_TRUE(listsEmpty(p));
    EXPECT_EQ(Globals::PrefValues.size(), 2u);
}

TEST(PrefDefaults, AllGroupsBothSetsWriteTheListedTexts)
{
    auto r = twoRecords();
    Globals::Setup_PrefDefaults(r, -1, -1);
    // 52 is the 56 text fields less the four that have no default. 36 is 56 less the 19
    // single-valued fields and NPManifoldLength.
    EXPECT_EQ(countFilled(r[0]), 52);
    EXPECT_EQ(countFilled(r[1]), 36);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(r[i].NPManifoldLength.isEmpty());
        EXPECT_TRUE(r[i].QVTankSurge.isEmpty());
        EXPECT_TRUE(r[i].QVTankReserve.isEmpty());
        EXPECT_TRUE(r[i].QVDefaultTank.isEmpty());
        EXPECT_TRUE(listsEmpty(r[i]));
    }
    for (const PrefTextField &f : allTextFields()) {
        if (isSingleValued(f.field)) {
            EXPECT_TRUE((r[1].*f.field).isEmpty()) << f.name;
        }
    }
}

TEST(PrefDefaults, TextsAreStoredExactlyAsListed)
{
    auto r = twoRecords();
    Globals::Setup_PrefDefaults(r, -1, -1);
    struct Case {
        QString PrefType::*field;
        const char *us;
        const char *metric; // nullptr: set 0 only
    };
    const Case cases[] = {
        {&PrefType::DischSize, "2.00", "50"},
        {&PrefType::TransSizePreV, "2.00", "50"},
        {&PrefType::TransLenPreV, "295", "100"},
        {&PrefType::ManifoldLength, "20", "6"},
        {&PrefType::ManifoldSize, "1.25", "32"},
        {&PrefType::LateralLength, "56", "17"},
        {&PrefType::ResidualHead, "5", "1.50"},
        {&PrefType::ManifoldLift, "5", "1.5"},
        {&PrefType::OrificeSpacing, "4", "1.20"},
        {&PrefType::NPDischargeLift, "5.0", "1.5"},
        {&PrefType::NPDesignFlow, "10", "0.63"},
        {&PrefType::Addon, "0", "0"},
        {&PrefType::NPAddon, "0.0", "0.0"},
        {&PrefType::OrificeSize, "0.125", "3.20"},
        {&PrefType::OrificeSizeStr, "1/8", "3.20"},
        {&PrefType::ValveModel, "None", "None"},
        {&PrefType::NPFlowmeter, "None", "None"},
        {&PrefType::AddonLbl, "'Add-on' Friction Losses", "'Add-on' Friction Losses"},
        {&PrefType::Update, "1", nullptr},
        {&PrefType::MetricFlag, "0", nullptr},
        {&PrefType::QVFloatHWA, "40", nullptr},
        {&PrefType::QVFloatOn, "30", nullptr},
        {&PrefType::QVFloatOff, "20", nullptr},
        {&PrefType::QVTimer, "4", nullptr},
        {&PrefType::PipeCoeff_CurrentName, "Default", nullptr},
        {&PrefType::PipeCoeff_CurrentValue, "150", nullptr},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(r[0].*c.field, QString::fromUtf8(c.us));
        EXPECT_EQ(r[1].*c.field, c.metric ? QString::fromUtf8(c.metric) : QString());
    }
}

TEST(PrefDefaults, GroupAndUnitsChooseWhatIsWritten)
{
    struct Case {
        int group;
        int units;
        int filled0;
        int filled1;
    };
    // 4 general, 10 tank package, 23 pressurized, 13 non-pressurized, 2 coefficient.
    const Case cases[] = {
        {0, 1, 4, 0},    {1, -1, 10, 0}, {2, 1, 0, 23}, {2, 0, 23, 0},  {2, -1, 23, 23},
        {3, 0, 13, 0},   {3, 1, 0, 13},  {4, 1, 2, 0},  {4, -1, 2, 0},  {-1, 0, 52, 0},
        {-1, 1, 16, 36}, {-1, 2, 16, 0}, {5, -1, 0, 0}, {-2, -1, 0, 0}, {2, 2, 0, 0},
    };
    // Units -1 writes both sets, 0 only set 0 and 1 only set 1 for the pressurized and
    // non-pressurized groups. The general, tank package and coefficient groups land in set 0
    // whatever the units. So group -1 with units 1 gives 4+10+2 = 16 and 23+13 = 36, and with
    // units 2 only the 16.
    for (const Case &c : cases) {
        auto r = twoRecords();
        Globals::Setup_PrefDefaults(r, c.group, c.units);
        EXPECT_EQ(countFilled(r[0]), c.filled0) << c.group << "," << c.units;
        EXPECT_EQ(countFilled(r[1]), c.filled1) << c.group << "," << c.units;
    }
}

TEST(PrefDefaults, UserDataSurvivesEveryCall)
{
    auto r = twoRecords();
    r[0].PipeType.append(
        PipeType{QStringLiteral("Mine"), {QStringLiteral("1")}, {QStringLiteral("1.1")}});
    r[0].PipeCoeff_Names << QStringLiteral("Old");
    r[0].PipeCoeff_Values << QStringLiteral("120");
    r[0].QVDefaultTank = QStringLiteral("Tank A");
    r[0].QVTankSurge = QStringLiteral("90");
    // Only default texts are written; lists and fields without a default keep what was put there.
    Globals::Setup_PrefDefaults(r, -1, -1);
    EXPECT_EQ(r[0].PipeType.size(), 1);
    EXPECT_EQ(r[0].PipeCoeff_Names, QStringList{QStringLiteral("Old")});
    EXPECT_EQ(r[0].PipeCoeff_Values, QStringList{QStringLiteral("120")});
    EXPECT_EQ(r[0].QVDefaultTank, QStringLiteral("Tank A"));
    EXPECT_EQ(r[0].QVTankSurge, QStringLiteral("90"));
}

TEST(PrefDefaults, MissingRecordReportsAfterTheWritesBeforeIt)
{
    ScopedPresenter presenter;
    ErrorReportingProperties::reset();
    std::vector<PrefType> one(1);
    // Set 0 is written first, then the missing set 1 raises one error report; the 23 fields
    // already written stay.
    Globals::Setup_PrefDefaults(one, 2, -1);
    EXPECT_EQ(countFilled(one[0]), 23);
    EXPECT_EQ(presenter->errorReportsShown, 1);
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module,
              QStringLiteral("Global-Setup_PrefDefaults"));
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Spot, 0);

    // Codes that select nothing never touch the records.
    std::vector<PrefType> none;
    // An empty vector with a code that selects nothing raises no report, since no record is
    // needed.
    Globals::Setup_PrefDefaults(none, 5, -1);
    Globals::Setup_PrefDefaults(none, -2, 0);
    EXPECT_EQ(presenter->errorReportsShown, 1);
    ErrorReportingProperties::reset();
}
