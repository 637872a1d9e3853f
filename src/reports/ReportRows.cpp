/*
 * Builds the five titled sections of label, value and unit rows that reports print for a project:
 * parameters, calculations, frictional losses, pipe volumes and pump size. Each section goes
 * through a Builder that keeps its three lists in step and picks US or metric unit text. Which
 * rows appear depends on whether a distributing valve is present and whether the system is
 * pressurized. Computed values are blanked, with their rows kept, when result() hides them.
 */
#include "reports/ReportRows.h"

#include "hydraulics/ResultFormat.h"
#include "model/Globals.h"
#include "reports/ReportCommon.h"

#include <QVector>

#include <cmath>

namespace ReportRows
{

namespace
{

// A unit pair: the US text and the metric text.
struct Unit {
    const char *us;
    const char *metric;
};
// kNone gives an empty unit cell, so every row still has one.
const Unit kNone{"", ""};
const Unit kInches{"inches", "mm"};
const Unit kFeet{"feet", "m"};
const Unit kFlow{"gpm", "L/s"};
const Unit kSpeed{"fps", "m/s"};
const Unit kPercent{"%", "%"};
const Unit kVolume{"gals", "L"};

class Builder
{
public:
    Builder(const QString &title, bool metric) : m_metric(metric) { m_section.title = title; }
    // Appends one entry to each list, so one index picks the same row in all three. The unit text
    // follows the metric flag given at construction.
    void add(const QString &label, const QString &value, Unit unit)
    {
        m_section.labels.append(label);
        m_section.values.append(value);
        m_section.units.append(QString::fromLatin1(m_metric ? unit.metric : unit.us));
    }
    // Returns the section by value. Each section function calls it once, at the end.
    ValueSection take() { return m_section; }

private:
    ValueSection m_section;
    bool m_metric;
};

// An input as the program writes it; one that is no finite number (a file's "inf" or "nan")
// is left blank beside its unit, as the package report leaves such a value.
QString plain(float value)
{
    return std::isfinite(value) ? Globals::Str(value) : QString();
}

QString decimals(float value, int places)
{
    return ResultFormat::resultText(value, places);
}

// A result's text, or an empty text when the project's results belong to other inputs: the row
// stands with its label and unit, and no number beside it.
QString result(const SystemType &s, const QString &text)
{
    return resultsShown(s) ? text : QString();
}

} // namespace

ValueSection parameters(const SystemType &s, Case c)
{
    // Decides the extra valve rows and the Before/After wording below. Every section applies the
    // same rule.
    const bool valve = ReportCommon::hasValve(s.ValveModel);
    Builder b(QStringLiteral("Parameters"), c.metric);
    b.add(QStringLiteral("Discharge Assembly Size"), s.DischSize, kInches);
    b.add(valve ? QStringLiteral("Transport Length Before Valve")
                : QStringLiteral("Transport Length"),
          plain(s.TransLengthPreV), kFeet);
    b.add(QStringLiteral("Transport Pipe Class"), s.TransPCPreV, kNone);
    b.add(QStringLiteral("Transport Line Size"), s.TransSizePreV, kInches);
    b.add(QStringLiteral("Distributing Valve Model"), ReportCommon::valveShown(s.ValveModel),
          kNone);
    if (valve) {
        b.add(QStringLiteral("Transport Length After Valve"), plain(s.TransLengthPostV), kFeet);
        b.add(QStringLiteral("Transport Pipe Class"), s.TransPCPostV, kNone);
        b.add(QStringLiteral("Transport Pipe Size"), s.TransSizePostV, kInches);
    }
    // Pressurized systems list the manifold, lateral and orifice inputs. Others list only the
    // discharge lift and design flow.
    if (c.pressurized) {
        b.add(QStringLiteral("Max Elevation Lift"), plain(s.ManifoldLift), kFeet);
        b.add(QStringLiteral("Manifold Length"), plain(s.ManifoldLength), kFeet);
        b.add(QStringLiteral("Manifold Pipe Class"), s.ManifoldPC, kNone);
        b.add(QStringLiteral("Manifold Pipe Size"), s.ManifoldSize, kInches);
        b.add(QStringLiteral("Number of Laterals per Cell"), Globals::Str(s.LateralsPerCell),
              kNone);
        b.add(QStringLiteral("Lateral Length"), plain(s.LateralLength), kFeet);
        b.add(QStringLiteral("Lateral Pipe Class"), s.LateralPC, kNone);
        b.add(QStringLiteral("Lateral Pipe Size"), s.LateralSize, kInches);
        b.add(QStringLiteral("Orifce Size"), s.OrificeSizeStr, kInches);
        b.add(QStringLiteral("Orifice Spacing"), plain(s.OrificeSpacing), kFeet);
        b.add(QStringLiteral("Residual Head"), plain(s.ResidualHead), kFeet);
    } else {
        // The lift input differs by system type: ManifoldLift when pressurized, DischargeLift
        // otherwise.
        b.add(QStringLiteral("Max Elevation Lift"), plain(s.DischargeLift), kFeet);
        b.add(QStringLiteral("Design Flow Rate"), plain(s.DesignFlow), kFlow);
    }
    b.add(QStringLiteral("Flow Meter"), s.Flowmeter, kInches);
    // The add-on caption is one row as a whole, whatever it holds.
    b.add(s.AddonLbl, plain(s.Addon), kFeet);
    return b.take();
}

ValueSection calculations(const SystemType &s, Case c)
{
    const bool valve = ReportCommon::hasValve(s.ValveModel);
    Builder b(QStringLiteral("Calculations"), c.metric);
    if (c.pressurized) {
        // Per-orifice flow gets two places; the other computed values here get one.
        b.add(QStringLiteral("Minimum Flow Rate per Orifice"),
              result(s, decimals(s.FlowRatePerOrifice, 2)), kFlow);
        b.add(QStringLiteral("Number of Orifices per Zone"),
              result(s, Globals::Str(s.OrificesPerZone)), kNone);
        b.add(QStringLiteral("Total Flow Rate per Zone"), result(s, decimals(s.ActualFlowRate, 1)),
              kFlow);
        b.add(QStringLiteral("Number of Laterals per Zone"),
              result(s, Globals::Str(s.LinesPerZone)), kNone);
        b.add(QStringLiteral("% Flow Differential 1st/Last Orifice"),
              result(s, decimals(s.PercentDiff, 1)), kPercent);
    }
    b.add(valve ? QStringLiteral("Transport Velocity Before Valve")
                : QStringLiteral("Transport Velocity"),
          result(s, decimals(s.VelocityTransPreV, 1)), kSpeed);
    if (valve)
        b.add(QStringLiteral("Transport Velocity After Valve"),
              result(s, decimals(s.VelocityTransPostV, 1)), kSpeed);
    return b.take();
}

ValueSection friction(const SystemType &s, Case c)
{
    const bool valve = ReportCommon::hasValve(s.ValveModel);
    Builder b(QStringLiteral("Frictional Head Losses"), c.metric);
    b.add(QStringLiteral("Loss through Discharge"), result(s, decimals(s.DischHL, 1)), kFeet);
    b.add(valve ? QStringLiteral("Loss in Transport Before Valve")
                : QStringLiteral("Loss in Transport"),
          result(s, decimals(s.TransHLPreV, 1)), kFeet);
    b.add(QStringLiteral("Loss through Valve"), result(s, decimals(s.ValveHL, 1)), kFeet);
    if (valve)
        b.add(QStringLiteral("Loss in Transport after Valve"),
              result(s, decimals(s.TransHLPostV, 1)), kFeet);
    if (c.pressurized) {
        b.add(QStringLiteral("Loss in Manifold"), result(s, decimals(s.ManifoldHL, 1)), kFeet);
        b.add(QStringLiteral("Loss in Laterals"), result(s, decimals(s.LateralHL, 1)), kFeet);
    }
    b.add(QStringLiteral("Loss through Flowmeter"), result(s, decimals(s.FlowmeterHL, 1)), kFeet);
    // The add-on loss as the calculation took it, beside the losses it was added to: blank
    // with them, as on screen. The input itself is printed with the parameters.
    b.add(s.AddonLbl, result(s, decimals(s.Addon, 1)), kFeet);
    return b.take();
}

ValueSection volumes(const SystemType &s, Case c)
{
    const bool valve = ReportCommon::hasValve(s.ValveModel);
    // Volumes are formatted through Str and FormatDecimal to one place rather than ResultFormat.
    // They are still blanked through result().
    const auto volume = [&s](float v) {
        return result(s, Globals::FormatDecimal(Globals::Str(v), 1));
    };
    Builder b(QStringLiteral("Pipe Volumes"), c.metric);
    if (valve) {
        b.add(QStringLiteral("Vol of Transport Line Before Valve"), volume(s.VolTransPreV),
              kVolume);
        b.add(QStringLiteral("Vol of Transport Line After Valve"), volume(s.VolTransPostV),
              kVolume);
    } else {
        b.add(QStringLiteral("Vol of Transport Line"), volume(s.VolTransPreV), kVolume);
    }
    if (c.pressurized) {
        b.add(QStringLiteral("Vol of Manifold"), volume(s.VolManifold), kVolume);
        b.add(QStringLiteral("Vol of Laterals per Zone"), volume(s.VolLaterals), kVolume);
        if (valve) {
            b.add(QStringLiteral("Total Vol Before Valve"), volume(s.VolTotalPreV), kVolume);
            b.add(QStringLiteral("Total Vol After Valve"), volume(s.VolTotalPostV), kVolume);
        } else {
            // Without a valve, the before and after totals are summed into one row.
            b.add(QStringLiteral("Total Volume"), volume(s.VolTotalPreV + s.VolTotalPostV),
                  kVolume);
        }
    }
    return b.take();
}

ValueSection pumpSize(const SystemType &s, Case c)
{
    Builder b(QStringLiteral("Size Pump For"), c.metric);
    // The design flow here is the computed ActualFlowRate, not the DesignFlow input printed among
    // the parameters.
    b.add(QStringLiteral("Design Flow Rate"), result(s, decimals(s.ActualFlowRate, 1)), kFlow);
    b.add(QStringLiteral("Total Dynamic Head"), result(s, decimals(s.TDH, 1)), kFeet);
    return b.take();
}

QVector<ValueSection> allSections(const SystemType &sys, Case c)
{
    // Callers receive the sections in this order.
    return {parameters(sys, c), calculations(sys, c), friction(sys, c), volumes(sys, c),
            pumpSize(sys, c)};
}

} // namespace ReportRows
