#pragma once

#include <QString>
#include <QVector>

#include <array>
#include <cstdint>
#include <vector>

// A curve handed between the chart operations: one row per point, column 0 flow, column 1 head.
using CurveArray = std::vector<std::array<float, 2>>;

// One pump curve of a chart. Points and label positions are in tenths (gpm and feet).
struct PumpDataType {
    QString Caption;
    float CapXloc = 0;
    float CapYloc = 0;
    int32_t NumPoints = 0;
    CurveArray Data;
    QString Description; // lines separated by "|"
    float CapMYloc = 0;
    float CapMXloc = 0;
};

// One pump chart: a set of curves on one pair of axes. Axis values are in tenths.
struct ChartDataType {
    QString Menu;
    int32_t Xsize = 0;
    int32_t Ysize = 0;
    int32_t MajorXinc = 0;
    int32_t MinorXinc = 0;
    int32_t MajorYinc = 0;
    int32_t MinorYinc = 0;
    int32_t NumCurves = 0;
    QString InfoBox;
    float InfoXloc = 0;
    float InfoYloc = 0;
    float CurveLimitLow = 0;
    QVector<PumpDataType> Curve;
    float CurveLimitHigh = 0;
    int32_t MXsize = 0;
    int32_t MYsize = 0;
    int32_t MMajorXinc = 0;
    int32_t MMajorYinc = 0;
    int32_t MMinorXinc = 0;
    int32_t MMinorYinc = 0;
};

// One chart point; X or Y equal to 0 stands for "no intersection".
struct CurvePtType {
    float X = 0;
    float Y = 0;
};

// The answer of the lateral iteration, in the project's units.
struct OrificeCalcType {
    float OrificeFlowRate = 0; // summed flow of all orifices of one lateral
    float LateralHL = 0;
    float PercentDiff = 0;
};

// One entry of the recent-projects list.
struct RecentType {
    QString Name;
    QString Path;
    QString Desc;
};

// One tank of a tank list.
struct TankType {
    QString Name;
    QString Manufacturer;
    QString Type;
    int32_t Size = 0;
    float Height = 0;
    float InnerHeight = 0;
    float InvertHeight = 0;
    float GalsPerInch = 0;
};
