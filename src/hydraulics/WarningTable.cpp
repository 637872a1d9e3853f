/*
 * Holds every warning the calculation can raise and shows the raised ones as numbered markers.
 * kDefinitions gives each id, by its position, the widget it is anchored to, the kind of that
 * anchor and its level. usText and metricText hold the wording, and text picks the metric wording
 * only where one exists. A Table keeps, for each id, a raised level beside the marker's top and
 * left. raise and clear write the level and anyError reads it. markers and messageList number the
 * raised rows in id order, and markerPlace works out where a marker sits beside its anchor.
 */
#include "hydraulics/WarningTable.h"

#include "hydraulics/LateralIteration.h"
#include "model/Globals.h"
#include "model/InputLimits.h"

#include <iterator>
#include <stdexcept>

namespace Warnings
{

namespace
{

// One text serves both LateralsNotDivisibleAtValve and LateralsNotDivisible; usText answers both
// from it, and metricText has no wording for either.
const char kNotDivisible[] =
    "Error: The total number of laterals per cell is not divisible by the number of distributing "
    "valve discharges.  Check the number of laterals, or try a different distributing valve "
    "model.";

// The limits the messages name are the checks' own.
QString largestText(InputLimits::Value value, int32_t metricFlag)
{
    // The limit depends on metricFlag, so a metric project names its metric limit; limitText
    // writes that number for the message.
    return InputLimits::limitText(InputLimits::largest(value, metricFlag));
}

// "cannot be greater than 1,000,000,000 feet." in the unit of either system.
QString notAbove(InputLimits::Value value, int32_t metricFlag, const char *usUnit,
                 const char *metricUnit)
{
    // Gives only the tail of the sentence; callers put "Error: The <what> " in front. Number and
    // unit come from the same metricFlag, so they always belong to one system.
    return QStringLiteral("cannot be greater than %1 %2.")
        .arg(largestText(value, metricFlag),
             QLatin1String(Globals::isMetric(metricFlag) ? metricUnit : usUnit));
}

// The error of a value that is no number at all: a file can bring one, no key types it.
QString notANumber(const char *what)
{
    // Example: notANumber("The lift") gives "Error: The lift is not a number."; `what` carries its
    // own capital letter.
    return QStringLiteral("Error: %1 is not a number.").arg(QLatin1String(what));
}

// Suffixes of the US and metric texts that suggest a smaller orifice. metricText cuts
// kLessThanEighth off by its length and appends kLessThan3mm, so each US text it converts must end
// exactly with kLessThanEighth.
const char kLessThanEighth[] = "(no less than 1/8\").";
const char kLessThan3mm[] = "(no less than 3mm).";

// Row i belongs to warning id i, because definition indexes this array by id, so rows must follow
// the order of Id; only the count is checked at compile time. A widget with several checks carries
// several rows, such as the Caution and the Error on the orifice size.
const Definition kDefinitions[] = {
    {"pmValveModel", AnchorKind::Input, Error},
    {"efManifoldLift", AnchorKind::Input, Error},
    {"efLateralsPerCell", AnchorKind::Input, Error},
    {"efLateralsPerCell", AnchorKind::Input, Error},
    {"cboOrificeSize", AnchorKind::Combo, Caution},
    {"cboOrificeSize", AnchorKind::Combo, Error},
    {"cboOrificeSpacing", AnchorKind::Combo, Caution},
    {"cboOrificeSpacing", AnchorKind::Combo, Error},
    {"cboResidualHead", AnchorKind::Combo, Caution},
    {"cboResidualHead", AnchorKind::Combo, Error},
    {"efPercentDiff", AnchorKind::Result, Error},
    {"efPercentDiff", AnchorKind::Result, Error},
    {"efDischHL", AnchorKind::Result, Caution},
    {"efTransHLPreV", AnchorKind::Result, Caution},
    {"efValveHL", AnchorKind::Result, Caution},
    {"efValveHL", AnchorKind::Result, Error},
    {"efManifoldHL", AnchorKind::Result, Caution},
    {"efLateralHL", AnchorKind::Result, Caution},
    {"efFlowmeterHL", AnchorKind::Result, Caution},
    {"efFlowmeterHL", AnchorKind::Result, Error},
    {"efAddonHL", AnchorKind::Result, Caution},
    {"efDesignFlowRate", AnchorKind::Input, Error},
    {"efLateralLength", AnchorKind::Input, Error},
    {"efAddon", AnchorKind::Input, Note},
    {"efTransLenPostV", AnchorKind::Input, Error},
    {"pmTransSizePreV", AnchorKind::Input, Error},
    {"pmTransSizePostV", AnchorKind::Input, Error},
    {"pmManifoldSize", AnchorKind::Input, Error},
    {"pmLateralSize", AnchorKind::Input, Error},
    {"efTransLenPreV", AnchorKind::Input, Error},
    {"efTransLenPostV", AnchorKind::Input, Error},
    {"efManifoldLift", AnchorKind::Input, Error},
    {"efManifoldLength", AnchorKind::Input, Error},
    {"cboResidualHead", AnchorKind::Combo, Error},
    {"efDesignFlowRate", AnchorKind::Input, Error},
    {"efAddon", AnchorKind::Input, Error},
    {"efTDH", AnchorKind::Result, Error},
    {"efTransLenPreV", AnchorKind::Input, Error},
    {"efTransLenPostV", AnchorKind::Input, Error},
    {"efManifoldLength", AnchorKind::Input, Error},
    {"efLateralLength", AnchorKind::Input, Error},
    {"cboOrificeSize", AnchorKind::Combo, Error},
    {"cboOrificeSpacing", AnchorKind::Combo, Error},
    {"cboResidualHead", AnchorKind::Combo, Error},
    {"efAddon", AnchorKind::Input, Error},
    {"efTransLenPreV", AnchorKind::Input, Error},
    {"efTransLenPostV", AnchorKind::Input, Error},
    {"efManifoldLift", AnchorKind::Input, Error},
    {"efManifoldLength", AnchorKind::Input, Error},
    {"efLateralLength", AnchorKind::Input, Error},
    {"cboOrificeSize", AnchorKind::Combo, Error},
    {"cboOrificeSpacing", AnchorKind::Combo, Error},
    {"cboResidualHead", AnchorKind::Combo, Error},
    {"efDesignFlowRate", AnchorKind::Input, Error},
    {"efAddon", AnchorKind::Input, Error},
};
// Fails the build when an id is added or removed without its row.
static_assert(std::size(kDefinitions) == Count, "one definition row for every warning id");

// The errors of a value beyond the largest a project takes.
QString beyondLargest(Id id, int32_t metricFlag)
{
    using V = InputLimits::Value;
    // Builds "Error: The <what> cannot be greater than <limit> feet." (meters when metric). The
    // lift, the residual head and the add-on use it as well, so they are named in feet or meters
    // too.
    const auto length = [&](const char *what, V value) {
        return QStringLiteral("Error: The %1 %2")
            .arg(QLatin1String(what), notAbove(value, metricFlag, "feet", "meters"));
    };
    switch (id) {
    case TransportPreVLengthTooLarge:
        return length("transport length before the valve", V::TransportLength);
    case TransportPostVLengthTooLarge:
        return length("transport length after the valve", V::TransportLength);
    case LiftTooLarge: {
        QString text = length("lift", V::Lift);
        // Drops the period that notAbove ends with, so ", up or down." follows the unit: "...
        // <limit> feet, up or down."
        text.chop(1);
        return text + QStringLiteral(", up or down.");
    }
    case ManifoldLengthTooLarge:
        return length("manifold length", V::ManifoldLength);
    case ResidualHeadTooLarge:
        return length("residual head", V::ResidualHead);
    case DesignFlowTooLarge:
        // The design flow is a rate, so it is named in gpm or L/s; the length helper would say
        // feet or meters.
        return QStringLiteral("Error: The design flow rate ") +
               notAbove(V::DesignFlow, metricFlag, "gpm", "L/s");
    case AddonTooLarge:
        return length("\"Add-on\" friction head loss", V::Addon);
    default:
        // Only the seven too-large ids have a text here, and usText and metricText call it only
        // for those; any other id throws std::out_of_range.
        throw std::out_of_range("no such warning");
    }
}

// The US wording of every warning. The switch names each id and has no default, so the compiler
// refuses a new id without its text, and a case that is no id.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
QString usText(Id id)
{
    // Every enumerator has a case that returns, so the throw after the switch is reached only by a
    // value outside the enumeration; text checks the range before calling.
    switch (id) {
    case LateralsNotDivisibleAtValve:
    case LateralsNotDivisible:
        return QString::fromLatin1(kNotDivisible);
    case LiftAboveTransportLength:
        return QStringLiteral("Error: The lift to the manifold cannot be greater than the total "
                              "transport pipe length.");
    case LateralCountOutOfRange:
        return QStringLiteral(
                   "Error: The total number of laterals per cell cannot be zero, or greater than "
                   "%1.")
            .arg(largestText(InputLimits::Value::LateralsPerCell, 0));
    case OrificeSizeUnusual:
        return QStringLiteral("Caution: Values for orifice size should be 1/16\" to 1/4\".");
    case OrificeSizeInvalid:
        return QStringLiteral(
            "Error:Values for orifice diameters cannot be zero, or larger than 1/2\".");
    case OrificeSpacingUnusual:
        return QStringLiteral("Caution: The value for the orifice spacing should not be less "
                              "than 1 foot, or greater than 8 feet.");
    case OrificeSpacingInvalid:
        return QStringLiteral("Error: The value for the orifice spacing cannot be zero, nor "
                              "greater than the length of the laterals.");
    case ResidualHeadExcessive:
        return QStringLiteral("Caution: Residual head is excessive.  Check input value.");
    case ResidualHeadZero:
        return QStringLiteral("Error: The value for the residual head cannot be zero.");
    case FlowDifferenceAbove10:
        // This text and those of FlowDifferenceAbove15, ValveFlowTooHigh and LateralLossHigh must
        // end with kLessThanEighth, since metricText swaps that suffix by its length.
        return QStringLiteral("Error:  The difference in flow rate across the distribution "
                              "lateral is greater than 10%.  Try increasing the lateral pipe "
                              "diameter, increasing the orifice spacing (if allowed), or "
                              "decreasing the orifice diameter ") +
               QLatin1String(kLessThanEighth);
    case FlowDifferenceAbove15:
        return QStringLiteral("Error: The difference in flow rate across the distribution "
                              "lateral is greater than 15%.  Try increasing the lateral pipe "
                              "diameter, increasing the orifice spacing (if allowed), or "
                              "decreasing the orifice diameter ") +
               QLatin1String(kLessThanEighth);
    case DischargeLossHigh:
        return QStringLiteral("Caution: The head loss through the discharge assembly is greater "
                              "than 40% of the total dynamic head (TDH).  To decrease this value "
                              "try increasing the diameter of the discharge assembly, or "
                              "reducing the flow rate.");
    case TransportLossHigh:
        return QStringLiteral("Caution: The head loss through the transport pipe is greater "
                              "than 40% of the total dynamic head (TDH).  To decrease this value "
                              "try increasing the pipe diameter, changing the pipe "
                              "class/schedule (if allowed), or reducing the flow rate.");
    case ValveLossHigh:
        return QStringLiteral("Caution: The head loss through the distributing valve is greater "
                              "than 40% of the total dynamic head (TDH).  To decrease this value "
                              "try reducing the flow rate, or choose a different valve model.");
    case ValveFlowTooHigh:
        return QStringLiteral("Error: The flow rate is too high for the distributing valve "
                              "model selected.  Specify a different model of distributing "
                              "valve, increase the orifice spacing (if allowed) or decreasing "
                              "the orifice diameter ") +
               QLatin1String(kLessThanEighth);
    case ManifoldLossHigh:
        return QStringLiteral("Caution: The head loss through the manifold is greater than 40% "
                              "of the total dynamic head (THD).  To decrease this value try "
                              "increasing the pipe diameter, changing the pipe class/schedule "
                              "(if allowed), or reducing the flow rate.");
    case LateralLossHigh:
        return QStringLiteral("Caution: The head loss through a distribution lateral is greater "
                              "than 40% of the total dynamic head (TDH).  To decrease this value "
                              "try increasing the pipe diameter, changing the pipe "
                              "class/schedule (if allowed), increasing the orifice spacing (if "
                              "allowed), or decreasing the orifice diameter ") +
               QLatin1String(kLessThanEighth);
    case FlowmeterLossHigh:
        return QStringLiteral("Caution: The head loss through the flow meter is greater than "
                              "40% of the total dynamic head (TDH).  To decrease this value try "
                              "increasing the size of the flow meter, or reducing the flow "
                              "rate.");
    case FlowmeterFlowTooHigh:
        return QStringLiteral("Error: The flow rate through the flow meter exceeds its "
                              "specifications.  You must either select a larger flow meter, or "
                              "reduce the flow rate.");
    case AddonLossHigh:
        return QStringLiteral("Caution: The \"Add-on\" friction head loss is greater than 40% of "
                              "the total dynamic head (TDH).  Check the input value.");
    case DesignFlowNotPositive:
        return QStringLiteral("Error: The design flow rate must be greater than zero.");
    case LateralLengthInvalid:
        // Uses the US limit (flag 0); metricText gives its own sentence with the metric limit and
        // meters.
        return QStringLiteral("Error: The lateral length cannot be zero, or greater than %1 feet")
            .arg(largestText(InputLimits::Value::LateralLength, 0));
    case DischargeOther:
        return QStringLiteral("Note: You have selected \"Other\" for a discharge assembly.  Please "
                              "input the discharge head loss in the \"Add-on\" entry field.");
    case NoLengthAfterValve:
        return QStringLiteral("Error: You have selected a valve, but not specified a length for "
                              "the transport line after the valve.");
    case TransportPreVPipeUnknown:
        return QStringLiteral("Error: The pipe class and size of the transport line before the "
                              "valve are not in the pipe list.  Choose another size or pipe "
                              "class.");
    case TransportPostVPipeUnknown:
        return QStringLiteral("Error: The pipe class and size of the transport line after the "
                              "valve are not in the pipe list.  Choose another size or pipe "
                              "class.");
    case ManifoldPipeUnknown:
        return QStringLiteral("Error: The pipe class and size of the manifold are not in the "
                              "pipe list.  Choose another size or pipe class.");
    case LateralPipeUnknown:
        return QStringLiteral("Error: The pipe class and size of the laterals are not in the "
                              "pipe list.  Choose another size or pipe class.");
    case TransportPreVLengthTooLarge:
    case TransportPostVLengthTooLarge:
    case LiftTooLarge:
    case ManifoldLengthTooLarge:
    case ResidualHeadTooLarge:
    case DesignFlowTooLarge:
    case AddonTooLarge:
        // The US wording of the too-large errors, always in US units; metricText asks
        // beyondLargest again with flag 1.
        return beyondLargest(id, 0);
    case ResultsNotNumbers:
        return QStringLiteral("Error: The results are too large to be worked out.  Check the "
                              "input values and the pipe diameters in the preferences.");
    case TransportPreVLengthNegative:
        return QStringLiteral(
            "Error: The transport length before the valve cannot be less than zero.");
    case TransportPostVLengthNegative:
        return QStringLiteral(
            "Error: The transport length after the valve cannot be less than zero.");
    case ManifoldLengthNegative:
        return QStringLiteral("Error: The manifold length cannot be less than zero.");
    case LateralLengthNegative:
        return QStringLiteral("Error: The lateral length cannot be less than zero.");
    case OrificeSizeNegative:
        return QStringLiteral("Error: Values for orifice diameters cannot be less than zero.");
    case OrificeSpacingUnusable:
        // The orifice count is filled in from Hydraulics::kMostOrifices at each call.
        return QStringLiteral("Error: The value for the orifice spacing cannot be less than zero, "
                              "nor so small that a lateral carries more than %1 orifices.")
            .arg(Hydraulics::kMostOrifices);
    case ResidualHeadNegative:
        return QStringLiteral("Error: The value for the residual head cannot be less than zero.");
    case AddonNegative:
        return QStringLiteral("Error: The \"Add-on\" friction head loss cannot be less than zero.");
    case TransportPreVLengthNotANumber:
        return notANumber("The transport length before the valve");
    case TransportPostVLengthNotANumber:
        return notANumber("The transport length after the valve");
    case LiftNotANumber:
        return notANumber("The lift");
    case ManifoldLengthNotANumber:
        return notANumber("The manifold length");
    case LateralLengthNotANumber:
        return notANumber("The lateral length");
    case OrificeSizeNotANumber:
        return notANumber("The value for the orifice size");
    case OrificeSpacingNotANumber:
        return notANumber("The value for the orifice spacing");
    case ResidualHeadNotANumber:
        return notANumber("The value for the residual head");
    case DesignFlowNotANumber:
        return notANumber("The design flow rate");
    case AddonNotANumber:
        return notANumber("The \"Add-on\" friction head loss");
    }
    throw std::out_of_range("no such warning");
}
#pragma GCC diagnostic pop

// The metric wording of the rows that have one; an empty text for the others.
QString metricText(Id id)
{
    // An empty answer makes text fall back on the US wording; ids without a case here take that
    // path through default.
    switch (id) {
    case OrificeSizeUnusual:
        return QStringLiteral("Caution: Values for orifice diameters should be 1.5mm to 6mm.");
    case OrificeSizeInvalid:
        return QStringLiteral(
            "Error:Values for orifice diameters cannot be zero, or larger than 12.5mm.");
    case OrificeSpacingUnusual:
        return QStringLiteral("Caution: The value for the orifice spacing should not be less "
                              "than 0.3m, or greater than 2.4m.");
    case FlowDifferenceAbove10:
        return QStringLiteral("Caution:  The difference in flow rate across the distribution "
                              "lateral is greater than 10%.  Try increasing the lateral pipe "
                              "diameter, increasing the orifice spacing (if allowed), or "
                              "decreasing the orifice diameter ") +
               QLatin1String(kLessThan3mm);
    case FlowDifferenceAbove15:
    case ValveFlowTooHigh:
    case LateralLossHigh: {
        // Reuses the US sentence: as many characters as kLessThanEighth holds are chopped off and
        // kLessThan3mm is appended, so "...orifice diameter (no less than 1/8\")." becomes
        // "...orifice diameter (no less than 3mm)."
        QString us = usText(id);
        us.chop(int(qstrlen(kLessThanEighth)));
        return us + QLatin1String(kLessThan3mm);
    }
    case LateralLengthInvalid:
        // The limit is taken with flag 1, so the number and meters agree.
        return QStringLiteral("Error: The lateral length cannot be zero or greater than %1 "
                              "meters.")
            .arg(largestText(InputLimits::Value::LateralLength, 1));
    case TransportPreVLengthTooLarge:
    case TransportPostVLengthTooLarge:
    case LiftTooLarge:
    case ManifoldLengthTooLarge:
    case ResidualHeadTooLarge:
    case DesignFlowTooLarge:
    case AddonTooLarge:
        // The same sentences as usText, with the metric limits and units (meters, L/s).
        return beyondLargest(id, 1);
    default:
        return {};
    }
}

} // namespace

const Definition &definition(int id)
{
    // Any id outside 0 to Count-1 throws std::out_of_range instead of reading past the end of
    // kDefinitions.
    if (id < 0 || id >= Count)
        throw std::out_of_range("no such warning");
    return kDefinitions[id];
}

QString text(int id, int32_t metricFlag)
{
    // The range is checked here because usText and metricText take an Id unchecked.
    if (id < 0 || id >= Count)
        throw std::out_of_range("no such warning");
    const Id which = Id(id);
    // Metric projects get the metric wording only where metricText has one; otherwise the US
    // wording stands, so DischargeOther reads the same in both systems.
    if (Globals::isMetric(metricFlag)) {
        const QString metric = metricText(which);
        if (!metric.isEmpty())
            return metric;
    }
    return usText(which);
}

// Answers {top, left} in the anchor rect's coordinates. Example, an anchor at left 100, top 50,
// width 80: Combo gives (54, 187), Input gives (52, 187), and Result gives (52, 156), since a
// result marker sits 56 from the anchor's left whatever its width. Any other kind is placed as an
// input.
Place markerPlace(AnchorKind kind, const QRect &anchor)
{
    switch (kind) {
    case AnchorKind::Combo:
        return {anchor.top() + 4, anchor.left() + anchor.width() + 7};
    case AnchorKind::Result:
        return {anchor.top() + 2, anchor.left() + 56};
    case AnchorKind::Input:
    default:
        return {anchor.top() + 2, anchor.left() + anchor.width() + 7};
    }
}

int32_t raise(Table &table, int id)
{
    // An id outside the table leaves the table untouched and answers 0, the level that markers
    // read as not raised.
    if (id < 0 || size_t(id) >= table.size())
        return 0;
    // The level comes from the id's definition row, so a given id always raises at the same level;
    // it is also returned to the caller.
    const int32_t level = definition(id).level;
    table[size_t(id)][RaisedLevel] = level;
    return level;
}

void clear(Table &table)
{
    // Only the raised level is reset; MarkerTop and MarkerLeft keep their values.
    for (auto &row : table)
        row[RaisedLevel] = 0;
}

bool anyError(const Table &table)
{
    // Only the Error level counts, so Cautions and Notes leave the answer false; an empty table
    // answers false.
    for (const auto &row : table)
        if (row[RaisedLevel] == Error)
            return true;
    return false;
}

QRgb markerColour(int32_t level)
{
    switch (level) {
    case Caution:
        return qRgb(0xFF, 0xE8, 0x00);
    case Error:
        return qRgb(0xFF, 0x00, 0x00);
    case Note:
        return qRgb(0x8E, 0xFF, 0x8B);
    // Level 0 and any level not listed get black.
    default:
        return qRgb(0, 0, 0);
    }
}

std::vector<Marker> markers(const Table &table, const QStringList &texts)
{
    std::vector<Marker> shown;
    // Numbers run from 1 over the raised rows only, in id order, so a warning's number depends on
    // which others are raised. Example: with ids 3 and 7 raised, they get markers 1 and 2.
    int32_t number = 1;
    for (size_t i = 0; i < table.size(); ++i) {
        const auto &row = table[i];
        if (row[RaisedLevel] == 0)
            continue;
        Marker m;
        m.id = int(i);
        m.number = number++;
        m.level = row[RaisedLevel];
        m.top = row[MarkerTop];
        m.left = row[MarkerLeft];
        // From marker 10 on, the marker is 24 wide instead of 20, which leaves room for a second
        // digit.
        m.width = m.number >= 10 ? 24 : 20;
        // texts is indexed by id, like the table; a row past the end of texts gets an empty tip.
        m.tip = int(i) < texts.size() ? texts.at(int(i)) : QString();
        shown.push_back(m);
    }
    return shown;
}

QString messageList(const Table &table, const QStringList &texts)
{
    QString list;
    // Each raised warning becomes "<number>. <tip>" followed by a blank line, numbered exactly as
    // markers numbers them; with nothing raised the text is empty.
    for (const Marker &m : markers(table, texts))
        list += QString::number(m.number) + QStringLiteral(". ") + m.tip + QStringLiteral("\n\n");
    return list;
}

} // namespace Warnings
