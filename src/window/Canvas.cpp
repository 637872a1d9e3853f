#include "window/Canvas.h"

#include <QPainter>

namespace
{
int s_paintDepth = 0;
}

Canvas::Canvas(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::setPaintHandler(PaintHandler paint)
{
    m_paint = std::move(paint);
    update();
}

void Canvas::setBackdrop(const QImage &picture)
{
    m_backdrop = picture;
    update();
}

bool Canvas::isPainting()
{
    return s_paintDepth > 0;
}

void Canvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_backdrop.isNull())
        painter.drawImage(0, 0, m_backdrop);
    if (!m_paint)
        return;
    ++s_paintDepth;
    // A handler's exception must not cross the event loop; the application object reports it,
    // so only the painting state is restored here.
    struct Restore {
        ~Restore() { --s_paintDepth; }
    } restore;
    painter.save();
    m_paint(&painter);
    painter.restore();
}
