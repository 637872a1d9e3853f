#pragma once

#include "hydraulics/ChartAxes.h"
#include "model/Records.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

class QPainter;

// The chart renderers. Each draws on any painter (screen canvas, printed page, exported picture)
// from the origin of a surface of the given size, scaled to that size; none of them touches a
// window. Chart values are tenths of the chart's units; the system curve holds whole units.
namespace ChartRenderers
{

// White background, minor and major grid and frame.
void drawGrid(QPainter &g, const QSize &surface, const ChartAxes::AxisSet &axes);

// The system curve joined point by point, with the design point (row opPointLoc) circled and
// guided to both axes. Curve values are in the project's own units.
void drawSystemCurve(QPainter &g, const QSize &surface, int32_t xsize, int32_t ysize,
                     const CurveArray &curve, int opPointLoc);

// One pump curve ready to be drawn.
struct PumpCurvePlot {
    CurveArray points; // smoothed points, tenths of gpm and feet
    float low = 0;     // optimal range, tenths of gpm
    float high = 0;
    bool metric = false; // draw on a chart in tenths of L/s and metres
    float labelX = 0;    // top left corner of the label, chart tenths
    float labelY = 0;
    QString caption; // label text, lines separated by "|"
    int labelSize = 9;
    bool markIntersection = false;
    CurvePtType intersection; // whole units of the project; X or Y 0 marks nothing
};

// Converts a pump-data point (tenths of gpm and feet) to a metric chart's tenths.
float metricFlow(float gpmTenths);
float metricHead(float feetTenths);

// A segment from previousFlow to flow is drawn as inside the optimal range when it reaches
// into the open range between low and high from either side.
bool inOptimalRange(float previousFlow, float flow, float low, float high);

// The curve, black inside the optimal range and grey outside, then its label and, when asked
// and found, the crossing with the system curve.
void drawPumpCurve(QPainter &g, const QSize &surface, int32_t xsize, int32_t ysize,
                   const PumpCurvePlot &plot);

// Where a pump label goes and how large it is on a surface.
struct PumpLabelLayout {
    QFont font;
    int margin = 0;     // inner margin, 5 pen units
    int lineHeight = 0; // text height, grown by 2 when the descent is below 2
    int lineStep = 0;   // distance between the baselines of the lines: the font's own height
    int descent = 0;
    int lines = 0;
    QRect box;
    QPoint baseline; // first line's baseline
};

// The font of a pump label: "Helvetica", the given size on a pen unit of 1, else (size + 2) x pw.
int pumpLabelTextSize(int size, int pw);
PumpLabelLayout pumpLabelLayout(QPainter &g, const QSize &surface, int32_t xsize, int32_t ysize,
                                float x, float y, const QString &text, int size);
// The framed label box with its text; lines of the text are separated by "|".
void drawPumpLabel(QPainter &g, const QSize &surface, int32_t xsize, int32_t ysize, float x,
                   float y, const QString &text, int size);

// A curve's description as the description panel shows it: its "|"-separated parts as lines,
// followed by one empty line.
QString pumpDescriptionText(const QString &description);

// The fixed legend samples, in a canvas of the given size.
void drawLegend(QPainter &g, const QSize &surface);

} // namespace ChartRenderers
