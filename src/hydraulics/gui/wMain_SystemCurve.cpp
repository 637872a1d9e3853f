/*
 * Main-window entry points to the system-curve and curve-geometry code. Chart_CalcSystemCurve
 * builds the system curve for the current project and stores it in SystemCurve. The smoothing and
 * line-intersection methods pass their arguments to the matching Hydraulics function inside
 * ErrorReportingProperties::guarded, which reports errors under the method's name.
 * Chart_FindIntersection catches its own errors so the report can also carry both curves' last
 * indexes and the positions reached.
 */
#include "mainwindow/wMain.h"

#include "hydraulics/CurveGeometry.h"
#include "hydraulics/SystemCurve.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"

void wMain::Chart_CalcSystemCurve()
{
    int32_t spot = 0;
    try {
        spot = 1;
        // The design row is stored before the curve is built, so it is set even if the calculation
        // then fails.
        Globals::OpPointLoc = Hydraulics::systemCurveDesignRow();
        spot = 2;
        Hydraulics::CalcSettings settings;
        settings.coeff = CurrentCoeff;
        settings.pressurized = PressurizedFlag;
        settings.metricFlag = Globals::MetricFlag;
        // Built aside and swapped in whole, so an error leaves the previous curve in place.
        CurveArray rows = Hydraulics::calcSystemCurve(Globals::SysVal, settings, &m_lateralWalks);
        spot = 3;
        // After the swap the previous curve sits in rows and is freed when rows goes out of scope.
        SystemCurve.swap(rows);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, QStringLiteral("Chart_CalcSystemCurve"));
    }
}

CurveArray wMain::Chart_CurveSmooth(const CurveArray &curve, int32_t count)
{
    return ErrorReportingProperties::guarded<CurveArray>(
        "Chart_CurveSmooth", [&] { return Hydraulics::curveSmooth(curve, count); });
}

float wMain::Calc_CurveSmooth(float y0, float y1, float y2, float y3, float t)
{
    return ErrorReportingProperties::guarded<float>(
        "Calc_CurveSmooth", [&] { return Hydraulics::curveSmoothValue(y0, y1, y2, y3, t); });
}

CurvePtType wMain::Calc_LineIntersection(float x1, float y1, float x2, float y2, float x3, float y3,
                                         float x4, float y4)
{
    return ErrorReportingProperties::guarded<CurvePtType>("Calc_LineIntersection", [&] {
        return Hydraulics::lineIntersection(x1, y1, x2, y2, x3, y3, x4, y4);
    });
}

CurvePtType wMain::Chart_FindIntersection(const CurveArray &pumpCurve,
                                          const CurveArray &systemCurve)
{
    // Passed by address and read in the catch block, where i and j give the positions reached when
    // the error happened.
    Hydraulics::IntersectionProgress reached;
    try {
        return Hydraulics::findIntersection(pumpCurve, systemCurve, Globals::MetricFlag, &reached);
    } catch (...) {
        using namespace ErrorReportingProperties;
        capture(0, QStringLiteral("Chart_FindIntersection"));
        // Sizes are reported as last indexes: a 50-point pump curve gives Pmax 49, and an empty
        // curve gives -1.
        ErrorReport_Add(float(pumpCurve.size()) - 1, QStringLiteral("Pmax"));
        ErrorReport_Add(float(systemCurve.size()) - 1, QStringLiteral("Smax"));
        ErrorReport_Add(float(reached.i), QStringLiteral("i"));
        ErrorReport_Add(float(reached.j), QStringLiteral("j"));
        ErrorReport_Show();
        // After an error the caller gets a default-constructed point.
        return CurvePtType{};
    }
}
