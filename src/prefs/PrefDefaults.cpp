/*
 * Restores factory default texts into the two preference records, one table per group. Each table
 * row pairs a PrefType member with its text. The single-valued groups write only record 0. The two
 * system-input groups write record 0 from the US column and record 1 from the metric column, as
 * `units` selects. Every exception, including an absent record, is caught and passed to the error
 * report, so the caller never sees one.
 */
#include "prefs/PrefDefaults.h"

#include "model/ErrorReportingProperties.h"

#include <stdexcept>

namespace
{

using Field = QString PrefType::*;

// One factory text for a member that has the same default in every unit system; only record 0
// receives it.
struct GeneralDefault {
    Field field;
    const char *value;
};

// A member with separate unit texts: `us` goes to record 0 and `metric` to record 1.
struct UnitDefault {
    Field field;
    const char *us;
    const char *metric;
};

const GeneralDefault kGeneral[] = {
    {&PrefType::Update, "1"},
    {&PrefType::MetricFlag, "0"},
    {&PrefType::PressurizedFlag, "0"},
    {&PrefType::ProjectType, "0"},
};

const GeneralDefault kTankPackage[] = {
    {&PrefType::QVDosing, "0"},      {&PrefType::QVColdWeather, "0"},
    {&PrefType::QVAnalogTimer, "0"}, {&PrefType::QVWOOverride, "0"},
    {&PrefType::QVFloatHWA, "40"},   {&PrefType::QVFloatOn, "30"},
    {&PrefType::QVFloatOff, "20"},   {&PrefType::QVTimer, "4"},
    {&PrefType::QVGalsPerDay, "0"},  {&PrefType::QVTankDepth, "0"},
};

// Where both columns match, such as "40" or "None", the same text lands in both records.
const UnitDefault kPressurized[] = {
    {&PrefType::DischSize, "2.00", "50"},
    {&PrefType::TransLenPreV, "295", "100"},
    {&PrefType::TransPCPreV, "40", "40"},
    {&PrefType::TransSizePreV, "2.00", "50"},
    {&PrefType::ValveModel, "None", "None"},
    {&PrefType::TransLenPostV, "0", "0"},
    {&PrefType::TransPCPostV, "40", "40"},
    {&PrefType::TransSizePostV, "2.00", "50"},
    {&PrefType::ManifoldLength, "20", "6"},
    {&PrefType::ManifoldPC, "40", "40"},
    {&PrefType::ManifoldSize, "1.25", "32"},
    {&PrefType::ManifoldLift, "5", "1.5"},
    {&PrefType::LateralsPerCell, "24", "24"},
    {&PrefType::LateralLength, "56", "17"},
    {&PrefType::LateralPC, "40", "40"},
    {&PrefType::LateralSize, "1.25", "32"},
    {&PrefType::OrificeSize, "0.125", "3.20"},
    {&PrefType::OrificeSizeStr, "1/8", "3.20"},
    {&PrefType::ResidualHead, "5", "1.50"},
    {&PrefType::OrificeSpacing, "4", "1.20"},
    {&PrefType::Flowmeter, "None", "None"},
    {&PrefType::Addon, "0", "0"},
    {&PrefType::AddonLbl, "'Add-on' Friction Losses", "'Add-on' Friction Losses"},
};

const UnitDefault kNonPressurized[] = {
    {&PrefType::NPDischSize, "2.00", "50"},
    {&PrefType::NPTransLenPreV, "295", "100"},
    {&PrefType::NPTransPCPreV, "40", "40"},
    {&PrefType::NPTransSizePreV, "2.00", "50"},
    {&PrefType::NPValveModel, "None", "None"},
    {&PrefType::NPTransLenPostV, "0", "0"},
    {&PrefType::NPTransPCPostV, "40", "40"},
    {&PrefType::NPTransSizePostV, "2.00", "50"},
    {&PrefType::NPDischargeLift, "5.0", "1.5"},
    {&PrefType::NPDesignFlow, "10", "0.63"},
    {&PrefType::NPFlowmeter, "None", "None"},
    {&PrefType::NPAddon, "0.0", "0.0"},
    {&PrefType::NPAddonLbl, "'Add-on' Friction Losses", "'Add-on' Friction Losses"},
};

const GeneralDefault kCoefficient[] = {
    {&PrefType::PipeCoeff_CurrentName, "Default"},
    {&PrefType::PipeCoeff_CurrentValue, "150"},
};

// Each write looks the record up again, so a missing record stops the routine at the first
// write that needs it and the writes before it stay done.
PrefType &recordAt(std::vector<PrefType> &records, std::size_t index)
{
    // The check uses size(), so index 1 against a vector holding one record throws before anything
    // is written to record 1.
    if (index >= records.size())
        throw std::out_of_range("Preference set " + std::to_string(index) + " does not exist");
    return records[index];
}

template <std::size_t N>
void writeGeneral(std::vector<PrefType> &records, const GeneralDefault (&table)[N])
{
    // Always targets record 0. If that record is absent, the throw comes at the table's first row,
    // so nothing of the table is written.
    for (const GeneralDefault &d : table)
        recordAt(records, 0).*d.field = QString::fromUtf8(d.value);
}

template <std::size_t N>
void writeUnits(std::vector<PrefType> &records, const UnitDefault (&table)[N], int32_t units)
{
    // -1 runs both passes, US first. Any `units` other than -1, 0 or 1 writes nothing and raises
    // no error. With `units` -1 and only one record, the US pass completes and the throw comes at
    // the first metric row.
    if (units == -1 || units == 0) {
        for (const UnitDefault &d : table)
            recordAt(records, 0).*d.field = QString::fromUtf8(d.us);
    }
    if (units == -1 || units == 1) {
        for (const UnitDefault &d : table)
            recordAt(records, 1).*d.field = QString::fromUtf8(d.metric);
    }
}

} // namespace

namespace Globals
{

void Setup_PrefDefaults(std::vector<PrefType> &records, int32_t group, int32_t units)
{
    // With PrefGroupAll the groups run in the order of these tests. A group number outside the
    // enum matches no test and changes nothing.
    try {
        if (group == PrefGroupAll || group == PrefGroupGeneral)
            writeGeneral(records, kGeneral);
        if (group == PrefGroupAll || group == PrefGroupTankPackage)
            writeGeneral(records, kTankPackage);
        if (group == PrefGroupAll || group == PrefGroupPressurized)
            writeUnits(records, kPressurized, units);
        if (group == PrefGroupAll || group == PrefGroupNonPressurized)
            writeUnits(records, kNonPressurized, units);
        if (group == PrefGroupAll || group == PrefGroupCoefficient)
            writeGeneral(records, kCoefficient);
    } catch (...) {
        // Catches every exception, so the groups written before the throw keep their texts. The
        // function returns nothing, so the caller cannot tell a partial reset from a complete one;
        // the report gets code 0 and the routine's name.
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("Global-Setup_PrefDefaults"));
    }
}

} // namespace Globals
