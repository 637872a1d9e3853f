#include "hydraulics/ChartGeometry.h"
#include "hydraulics/ChartRenderers.h"

#include <QPainter>

namespace ChartRenderers
{

using namespace ChartGeometry;

// Horizontal lines are placed by their height above the bottom edge, like the head numbers and
// the curves, so lines and numbers agree also on a head extent that is not a whole multiple of
// its step. On the usual extents this gives the same rows as counting from the top.
void drawGrid(QPainter &g, const QSize &surface, const ChartAxes::AxisSet &a)
{
    const Scale s(surface, a.xsize, a.ysize);
    const int W = s.width;
    const int H = s.height;
    const int pw = s.pw;

    g.save();
    g.fillRect(QRect(0, 0, W, H), Colours::Background);

    if (s.valid()) {
        int right = 0;
        int bottom = 0;
        toPixel(double(a.xsize) * double(s.fx), right);
        toPixel(double(a.ysize) * double(s.fy), bottom);

        if (a.yminor > 0 && ChartAxes::fewEnoughLines(a.ysize, a.yminor)) {
            for (int64_t y = a.yminor; y <= int64_t(a.ysize) - a.yminor; y += a.yminor) {
                int py = 0;
                if (toPixel(double(a.ysize - y) * double(s.fy), py))
                    penLine(g, 0, py, right, py, pw, Colours::MinorGrid);
            }
        }
        if (a.xminor > 0 && ChartAxes::fewEnoughLines(a.xsize, a.xminor)) {
            for (int64_t x = a.xminor; x <= int64_t(a.xsize) - a.xminor; x += a.xminor) {
                int px = 0;
                if (toPixel(double(x) * double(s.fx), px))
                    penLine(g, px, 0, px, bottom, pw, Colours::MinorGrid);
            }
        }

        const ChartAxes::AxisNumbers numbers = ChartAxes::axisNumbers(surface, a);
        for (const ChartAxes::AxisNumber &n : numbers.flow) {
            int px = W - 2;
            if (n.position <= W - 2)
                toPixel(n.position, px);
            penLine(g, px, 0, px, bottom, 2 * pw, Colours::MajorGrid);
        }
        for (const ChartAxes::AxisNumber &n : numbers.head) {
            const double fromTop = (double(a.ysize) - n.value) * double(s.fy);
            int py = H - 2;
            if (fromTop <= H - 2)
                toPixel(fromTop, py);
            penLine(g, 0, py, right, py, 2 * pw, Colours::MajorGrid);
        }
    }

    penFrame(g, 0, 0, W, H, 2 * pw, Colours::MajorGrid);
    g.restore();
}

} // namespace ChartRenderers
