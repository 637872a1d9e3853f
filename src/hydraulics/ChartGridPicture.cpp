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
    if (!m_picture.isNull() && m_size == size && m_axes == axes && m_pixelRatio == ratio) {
        m_reused = true;
    } else {
        // The grid is opaque: a picture without alpha copies straight onto any surface.
        QImage picture(size * ratio, QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
        QPainter p(&picture);
        ChartRenderers::drawGrid(p, size, axes);
        p.end();
        m_picture = picture;
        m_size = size;
        m_axes = axes;
        m_pixelRatio = ratio;
    }
    g.drawImage(QPoint(0, 0), m_picture);
}
