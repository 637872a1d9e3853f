/*
 * Turns the project and the window's texts into the label, value and unit rows and the diagram
 * layout that the package report draws, with no page involved. Numbers pass through
 * Tank::figureText and gain two trailing blanks. Figures derived from hydraulic results go through
 * fromResults, which blanks them while resultsShown is false. QVDosing, qvWOOverride and
 * QVColdWeather choose which rows appear and how they are captioned, and the diagram layout places
 * whole-number figures at fixed points of a 468 x 360 drawing.
 */
#include "reports/TankReportRows.h"

#include "model/Globals.h"
#include "tank/PackageSummary.h"

#include <cmath>

namespace TankReport
{

namespace
{

// Printed numbers carry two blanks after them.
const QString kSuffix = QStringLiteral("  ");

QString number(double value, int places)
{
    // figureText takes a float, so the value is narrowed before formatting.
    return Tank::figureText(static_cast<float>(value), places) + kSuffix;
}

QString whole(float value)
{
    // No trailing blanks here: diagram labels carry their unit separately.
    return Tank::figureText(value, 0);
}

// A figure worked out from the hydraulic results, or nothing while those belong to other inputs.
QString fromResults(const SystemType &p, double value, int places)
{
    return resultsShown(p) ? number(value, places) : QString();
}

// A timer time as the package summary shows it; a summary without one prints none.
QString timerTime(const QString &shown)
{
    // An empty time stays empty instead of going through FormatDecimal.
    return shown.isEmpty() ? QString() : Globals::FormatDecimal(shown, 2);
}

} // namespace

QString titleText()
{
    return QStringLiteral("Package Selection for an Quorvid System");
}

QString projectLine(const SystemType &p)
{
    if (p.ProjectName2.isEmpty())
        return p.ProjectName;
    return p.ProjectName + QStringLiteral(" / ") + p.ProjectName2;
}

QVector<ValueRow> packageRows(const SystemType &p, const WindowValues &w)
{
    // The model row comes first, with the window's package name as its value.
    QVector<ValueRow> rows{{QStringLiteral("Model:"), w.packageName, QString()}};
    // Appends a caption-only row when its condition holds; each pair below tests one value against
    // different constants, so at most one row of a pair appears, and exactly one of the
    // pressurized pair.
    auto add = [&rows](bool when, const char *label) {
        if (when)
            rows.append({QString::fromLatin1(label), QString(), QString()});
    };
    add(w.pressurized, "  Pressurized System");
    add(!w.pressurized, "  Non-Pressurized System");
    add(p.QVDosing == 0, "  Demand Dose");
    add(p.QVDosing == 1, "  Timed Dose");
    add(p.QVAnalogTimer == 1, "       Analog Timer");
    add(p.qvWOOverride == 1, "       Without Override");
    add(p.QVColdWeather == 1, "  Cold Weather w/Drain-Back");
    add(p.QVColdWeather == 2, "  Cold Weather w/Kit");
    return rows;
}

QVector<ValueRow> flowsRows(const SystemType &p, int32_t metricFlag)
{
    const bool metric = Globals::isMetric(metricFlag);
    // A metric project's head goes through UnitConvert before printing; otherwise the stored TDH
    // is printed as it is.
    const double head = metric ? double(Globals::UnitConvert(p.TDH, 3, 5)) : p.TDH;
    // Head and pump flow come from the results and can be blank; the design flow is an input and
    // is always printed, with no decimals.
    return {
        {QStringLiteral("Total Dynamic Head"), fromResults(p, head, 1), QStringLiteral("feet")},
        {QStringLiteral(" Pump Flow Rate"),
         fromResults(p, Tank::zoneFlowGpm(p.ActualFlowRate, metricFlag), 1), QStringLiteral("gpm")},
        {QStringLiteral(" Design Flow Rate"), number(p.QVGalsPerDay, 0), QStringLiteral("gpd")}};
}

QVector<ValueRow> floatsRows(const SystemType &p)
{
    const QString inches = QStringLiteral("inches");
    QVector<ValueRow> rows;
    // Demand dosing captions the three floats high water, pump on and pump off; timed dosing reads
    // the same three fields under alarm, timer-off and redundant-off captions.
    if (p.QVDosing == 0) {
        rows = {{QStringLiteral("High Water (Y):"), number(p.QVFloatHWA, 0), inches},
                {QStringLiteral("Pump On (B):"), number(p.QVFloatOn, 0), inches},
                {QStringLiteral("Pump Off (R):"), number(p.QVFloatOff, 0), inches}};
    } else {
        // Without override (qvWOOverride 0), the high float's caption names the override as well.
        rows = {{p.qvWOOverride == 0 ? QStringLiteral("HWA/Override (YG):")
                                     : QStringLiteral("HWA (Y):"),
                 number(p.QVFloatHWA, 0), inches},
                {QStringLiteral("Timer Off (R):"), number(p.QVFloatOn, 0), inches},
                {QStringLiteral("LWA/Redundant Off (W):"), number(p.QVFloatOff, 0), inches}};
    }
    // The lowest float is left out with an analog timer, caption and all, as on the screen.
    if (!Tank::offFloatShown(p))
        rows.removeLast();
    return rows;
}

QVector<ValueRow> timerRows(const WindowValues &w)
{
    return {{QStringLiteral("Doses per Day:"), Globals::FormatDecimal(w.dosesPerDay, 0), QString()},
            {QStringLiteral("On Time:"), timerTime(w.timerOn), QStringLiteral("min")},
            {QStringLiteral("Off Time:"), timerTime(w.timerOff), QStringLiteral("hours")}};
}

QVector<ValueRow> volumesRows(const SystemType &p, int32_t metricFlag)
{
    const QString gals = QStringLiteral("gals");
    QVector<ValueRow> rows{
        {QStringLiteral("Freeboard"), number(p.QVTankFreeboard, 1), gals},
        {QStringLiteral("Reserve Volume"), number(p.QVTankReserve, 1), gals},
        {p.QVDosing == 0 ? QStringLiteral("Dose Volume") : QStringLiteral("Surge Volume"),
         number(p.QVTankSurge, 1), gals}};
    // Only the drain-back option (QVColdWeather 1, the DrainBack picture below) adds a fourth
    // volume row.
    if (p.QVColdWeather == 1) {
        const double drainBack = Globals::isMetric(metricFlag)
                                     ? double(Globals::UnitConvert(p.VolTransPreV, 6, 7))
                                     : p.VolTransPreV;
        rows.append({QStringLiteral("DrainBack Volume"), fromResults(p, drainBack, 1), gals});
    }
    return rows;
}

Tank::TankPicture diagramPicture(const SystemType &p)
{
    // 0 gives the standard tank, 1 the drain-back tank, and any other value the cold-weather kit
    // picture.
    switch (p.QVColdWeather) {
    case 0:
        return Tank::TankPicture::Standard;
    case 1:
        return Tank::TankPicture::DrainBack;
    default:
        return Tank::TankPicture::ColdWeatherKit;
    }
}

Tank::DiagramLayout diagramLayout(const SystemType &p)
{
    using L = Tank::DiagramLabel;
    const QString inch = QStringLiteral("\"");
    const QString gals = QStringLiteral(" gals");
    const bool demand = p.QVDosing == 0;
    Tank::DiagramLayout layout;
    layout.designSize = QSize(kDiagramWidth, kDiagramHeight);
    layout.fontFamily = QStringLiteral("Arial");
    layout.textSize = 8;
    // A figure that is no number is left out, unit and all, as on the screen's diagram.
    auto figure = [&layout](float value, double x, int y, L::Align align, const QString &unit) {
        // NaN or infinite values add no label at all.
        if (std::isfinite(value))
            layout.labels.append({whole(value), x, y, align, unit});
    };
    figure(p.QVFloatHWA, 209, 262, L::Centre, inch);
    figure(p.QVFloatOn, 240, 290, L::Centre, inch);
    // The lowest float's height only where the screen's pictures show it.
    if (Tank::offFloatShown(p))
        figure(p.QVFloatOff, 271, 317, L::Centre, inch);
    figure(p.QVTankInvertHeight, 112, 202, L::Centre, inch);
    figure(p.QVTankHeight, 153, 224, L::Centre, inch);
    figure(p.QVTankFreeboard, 455, 164, L::Right, gals);
    layout.labels.append({QStringLiteral("Freeboard"), 378, 164, L::Left});
    figure(p.QVTankReserve, 455, 220, L::Right, gals);
    layout.labels.append({QStringLiteral("Reserve"), 378, 220, L::Left});
    // The surge figure and its caption share one height, 259 for demand dosing and 240 for timed.
    figure(p.QVTankSurge, 455, demand ? 259 : 240, L::Right, gals);
    layout.labels.append({demand ? QStringLiteral("Dose") : QStringLiteral("Surge"), 378,
                          demand ? 259 : 240, L::Left});
    figure(p.QVTankDepth, 235, 104, L::Centre, inch);
    layout.masks = {{QRect(375, demand ? 227 : 248, 100, 18), true}};
    return layout;
}

} // namespace TankReport
