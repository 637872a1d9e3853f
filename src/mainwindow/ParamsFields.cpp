/*
 * Holds two static tables for the Parameters page and the lookups over them. The first lists
 * number fields, each with its control, number kind, record member, decimals and layout. The
 * second lists popup lists, each with its control, caption, record member, class list, layout and
 * rule for unknown values. Each lookup scans a table for the row whose member pointer equals the
 * one given, and throws a KeyNotFound RuntimeError through noRow when no row matches. Testing the
 * pointer for null first keeps a null argument from matching rows that leave that member unset.
 * Both shown overloads use the same layout test.
 */
#include "mainwindow/ParamsFields.h"

#include "hydraulics/ComponentLosses.h"
#include "model/ErrorReportingProperties.h"
#include "model/InputKeys.h"

namespace ParamsFields
{

namespace
{

using Kind = InputKeys::Kind;
// Short aliases keep the rows of the table on one line each.
constexpr Kind Decimal = Kind::Decimal;
constexpr Kind Fraction = Kind::Fraction;
constexpr Kind Signed = Kind::Signed;
constexpr Kind Whole = Kind::Whole;

// Marked noreturn so the lookups may end after their loops with no return statement.
[[noreturn]] void noRow()
{
    throw ErrorReportingProperties::RuntimeError(
        ErrorReportingProperties::ErrorKind::KeyNotFound,
        QStringLiteral("No input of the Parameters page edits this field of the project."));
}

} // namespace

const QVector<Field> &fields()
{
    // A function-local static, built once on the first call, so the reference returned stays valid
    // for the rest of the program.
    static const QVector<Field> rows = {
        {"efTransLenPreV", Decimal, &SystemType::TransLengthPreV},
        {"efTransLenPostV", Decimal, &SystemType::TransLengthPostV},
        // One field holds the lift of either system type.
        {"efManifoldLift", Signed, &SystemType::ManifoldLift, &SystemType::DischargeLift},
        {"efManifoldLength", Decimal, &SystemType::ManifoldLength, nullptr, nullptr, 1,
         Layout::Pressurized},
        {"efLateralsPerCell", Whole, nullptr, nullptr, &SystemType::LateralsPerCell, -1,
         Layout::Pressurized},
        {"efLateralLength", Decimal, &SystemType::LateralLength, nullptr, nullptr, 1,
         Layout::Pressurized},
        // A fraction stays as typed; a decimal shows three places.
        {"cboOrificeSize", Fraction, &SystemType::OrificeSize, nullptr, nullptr, 3,
         Layout::Pressurized},
        {"cboOrificeSpacing", Decimal, &SystemType::OrificeSpacing, nullptr, nullptr, 1,
         Layout::Pressurized},
        {"cboResidualHead", Decimal, &SystemType::ResidualHead, nullptr, nullptr, 1,
         Layout::Pressurized},
        {"efDesignFlowRate", Decimal, &SystemType::DesignFlow, nullptr, nullptr, 1,
         Layout::NonPressurized},
        {"efAddon", Decimal, &SystemType::Addon},
    };
    return rows;
}

const QVector<Choice> &choices()
{
    using S = SystemType;
    static const QVector<Choice> rows = {
        // A size the loss table lacks loses nothing in the discharge assembly, as "Other" does.
        {"pmDischSize", "stDischSize", &S::DischSize, nullptr, nullptr, Layout::Both,
         Hydraulics::dischargeKnown, "Other"},
        {"pmTransPCPreV", "stTransPCPreV", &S::TransPCPreV},
        {"pmTransSizePreV", "stTransSizePreV", &S::TransSizePreV, nullptr, "pmTransPCPreV"},
        // A model no table holds is no valve, which the list's first row, "None", says.
        {"pmValveModel", "stValveModel", &S::ValveModel, nullptr, nullptr, Layout::Both,
         Hydraulics::valveKnown},
        {"pmTransPCPostV", "stTransPCPostV", &S::TransPCPostV},
        {"pmTransSizePostV", "stTransSizePostV", &S::TransSizePostV, nullptr, "pmTransPCPostV"},
        {"pmManifoldPC", "stManifoldPC", &S::ManifoldPC, nullptr, nullptr, Layout::Pressurized},
        {"pmManifoldSize", "stManifoldSize", &S::ManifoldSize, nullptr, "pmManifoldPC",
         Layout::Pressurized},
        {"pmLateralPC", "stLateralPC", &S::LateralPC, nullptr, nullptr, Layout::Pressurized},
        {"pmLateralSize", "stLateralSize", &S::LateralSize, nullptr, "pmLateralPC",
         Layout::Pressurized},
        {"pmFlowmeter", "stFlowmeter", &S::Flowmeter, nullptr, nullptr, Layout::Both,
         Hydraulics::flowmeterKnown},
        {"pmTimerDose", "stTimerDose", nullptr, &S::QVTimer},
    };
    return rows;
}

// Only a row with count set can match, and pmTimerDose is the one such row, so any other member
// pointer throws.
const Choice &choiceOf(int32_t SystemType::*count)
{
    for (const Choice &c : choices())
        if (c.count && c.count == count)
            return c;
    noRow();
}

namespace
{

// A Pressurized row shows only when pressurized is true, a NonPressurized row only when it is
// false.
bool shownIn(Layout layout, bool pressurized)
{
    switch (layout) {
    case Layout::Pressurized:
        return pressurized;
    case Layout::NonPressurized:
        return !pressurized;
    case Layout::Both:
        break;
    }
    // Both leaves the switch and comes here, as would any value outside the enumerators.
    return true;
}

} // namespace

bool shown(const Choice &row, bool pressurized)
{
    return shownIn(row.layout, pressurized);
}

bool shown(const Field &row, bool pressurized)
{
    return shownIn(row.layout, pressurized);
}

// Only the value member is compared, not gravityValue, so of(&SystemType::DischargeLift) throws
// even though efManifoldLift holds it.
const Field &of(float SystemType::*value)
{
    for (const Field &f : fields())
        if (f.value && f.value == value)
            return f;
    noRow();
}

// efLateralsPerCell is the one row with count set.
const Field &of(int32_t SystemType::*count)
{
    for (const Field &f : fields())
        if (f.count && f.count == count)
            return f;
    noRow();
}

} // namespace ParamsFields
