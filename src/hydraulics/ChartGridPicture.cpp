#include "hydraulics/ChartGridPicture.h"

#include "hydraulics/ChartRenderers.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <cmath>

namespace
{

bool whole(qreal v)
{
    return v == std::floor(v);
}

// Whether a picture drawn at the device's pixel ratio lands on the device's pixels one to one:
// the painter only shifts by whole pixels and scales by a whole pixel ratio.
bool copiesOneToOne(const QPainter &g, qreal ratio)
{
    const QTransform t = g.deviceTransform();
    return g.worldTransform().isIdentity() && t.type() <= QTransform::TxScale && whole(ratio) &&
           ratio >= 1 && t.m11() == ratio && t.m22() == ratio && whole(t.dx()) && whole(t.dy());
}

} // namespace

void ChartGridPicture::draw(QPainter &g, const QSize &size, const ChartAxes::AxisSet &axes)
{
    m_reused = false;
    const QPaintDevice *device = g.device();
    const qreal ratio = device ? device->devicePixelRatio() : 0;
    if (!device || size.isEmpty() || !copiesOneToOne(g, ratio)) {
        ChartRenderers::drawGrid(g, size, axes);
        return;
    }
    int found = -1;
    for (int i = 0; i < m_pictures.size() && found < 0; ++i) {
        const Picture &p = m_pictures[i];
        if (p.size == size && p.axes == axes && p.pixelRatio == ratio)
            found = i;
    }
    m_reused = found >= 0;
    if (m_reused) {
        m_pictures.move(found, 0);
    } else {
        // The grid is opaque: a picture without alpha copies straight onto any surface.
        Picture picture{QImage(size * ratio, QImage::Format_RGB32), size, axes, ratio};
        picture.image.setDevicePixelRatio(ratio);
        QPainter p(&picture.image);
        ChartRenderers::drawGrid(p, size, axes);
        p.end();
        m_pictures.prepend(picture);
        if (m_pictures.size() > kKept)
            m_pictures.removeLast();
    }
    g.drawImage(QPoint(0, 0), m_pictures.front().image);
}
