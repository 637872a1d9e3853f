#include "tank/PackageSummary.h"

#include "model/Globals.h"
#include "tank/PackagePump.h"

#include <cmath>

namespace Tank
{

namespace
{

enum Unit { Metre = 3, Foot = 5, Litre = 6, Gallon = 7 };

QString figure(double value, int places)
{
    return figureText(static_cast<float>(value), places);
}

} // namespace

QString numberText(float value)
{
    const QString text = Globals::Str(value);
    if (!text.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return text;
    // Very small or very large values: digit-wise rounding needs the plain decimal form.
    QString plain = QString::number(double(value), 'f', 6);
    if (plain.contains(QLatin1Char('.'))) {
        while (plain.endsWith(QLatin1Char('0')))
            plain.chop(1);
        if (plain.endsWith(QLatin1Char('.')))
            plain.chop(1);
    }
    return plain;
}

QString figureText(float value, int places)
{
    if (!std::isfinite(value))
        return QString();
    return Globals::FormatDecimal(numberText(value), places);
}

QString inputText(float value)
{
    if (std::isinf(value))
        return Globals::Str(value);
    return figureText(value, 0);
}

QString timerText(float value)
{
    return Globals::FormatDecimal(numberText(value), 2);
}

double zoneFlowGpm(float actualFlowRate, int32_t metricFlag)
{
    if (!Globals::isMetric(metricFlag))
        return actualFlowRate;
    return double(Globals::UnitConvert(actualFlowRate, Litre, Gallon)) * 60.0;
}

bool offFloatShown(const SystemType &project)
{
    return project.QVAnalogTimer == 0;
}

PackageSummary buildPackageSummary(const SystemType &p, bool pressurized, const QString &curveList,
                                   int32_t metricFlag)
{
    PackageSummary s;
    s.projectName1 = p.ProjectName;
    s.projectName2 = p.ProjectName2;
    s.pressure = pressurized ? QStringLiteral("Pressurized System")
                             : QStringLiteral("Non-Pressurized System");

    if (p.QVDosing == 0) {
        s.dosing = QStringLiteral("Demand Dosing");
        s.textHWA = QStringLiteral("High Water (Y):");
        s.textOn = QStringLiteral("Pump On (B):");
        s.textOff = QStringLiteral("Pump Off (R):");
        s.surgeLabel = QStringLiteral("Dose Volume:");
    } else {
        const bool withoutOverride = p.qvWOOverride == 1;
        const bool analog = p.QVAnalogTimer == 1;
        if (withoutOverride)
            s.dosing = analog ? QStringLiteral("Timed Dosing - Analog, No Override")
                              : QStringLiteral("Timed Dosing - Override disabled");
        else
            s.dosing = analog ? QStringLiteral("Timed Dosing - Analog Timer")
                              : QStringLiteral("Timed Dosing");
        s.textHWA = withoutOverride ? QStringLiteral("High Water (Y):")
                                    : QStringLiteral("HWA/Override (YG):");
        s.textOn = QStringLiteral("Timer Off (R):");
        s.textOff = QStringLiteral("LWA/Redundant Off (W):");
        s.surgeLabel = QStringLiteral("Surge Volume:");
    }

    // The lowest float row follows the timer alone, in either dosing type.
    s.offRowVisible = offFloatShown(p);
    if (!s.offRowVisible)
        s.textOff.clear();

    // The model name carries the size of the package pump, which the zone flow chose.
    const bool results = resultsShown(p);
    if (results)
        s.modelName = packageModelName(curveList, p.QVDosing, p.QVAnalogTimer, p.QVColdWeather);
    switch (p.QVColdWeather) {
    case 0:
        s.coldWeather.clear();
        break;
    case 1:
        s.coldWeather = QStringLiteral("Cold Weather w/ Drainback");
        break;
    case 2:
        s.coldWeather = QStringLiteral("Cold Weather Kit");
        break;
    default:
        // No option of the form: the package is worked out with none, and the line says so
        // rather than keeping what an earlier project chose.
        s.coldWeather.clear();
        break;
    }

    const bool metric = Globals::isMetric(metricFlag);
    const double tdhFeet = metric ? double(Globals::UnitConvert(p.TDH, Metre, Foot)) : p.TDH;
    const double drainBackGallons =
        metric ? double(Globals::UnitConvert(p.VolTransPreV, Litre, Gallon)) : p.VolTransPreV;

    // Head, flow and the drain-back volume are hydraulic results; the floats and the tank
    // volumes follow from the tank inputs alone and stand in any case.
    if (results) {
        s.tdh = figure(tdhFeet, 1);
        s.gpm = figure(zoneFlowGpm(p.ActualFlowRate, metricFlag), 1);
    }
    s.galsPerDay = figure(p.QVGalsPerDay, 0);
    s.hwa = figure(p.QVFloatHWA, 0);
    s.on = figure(p.QVFloatOn, 0);
    s.off = s.offRowVisible ? figure(p.QVFloatOff, 0) : QString();
    s.tankVolume = figure(p.QVTankSize, 0);
    s.freeboard = figure(p.QVTankFreeboard, 0);
    s.reserve = figure(p.QVTankReserve, 0);
    s.surge = figure(p.QVTankSurge, 0);

    s.timerVisible = p.QVDosing != 0;
    s.drainBackVisible = p.QVColdWeather == 1;
    if (s.drainBackVisible && results)
        s.drainBackVolume = figure(drainBackGallons, 1);
    return s;
}

} // namespace Tank
