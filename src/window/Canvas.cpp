#include "window/Canvas.h"

#include "window/ControlArray.h"
#include "window/Dispatch.h"

#include <QPainter>

namespace
{
int s_paintDepth = 0;
}

Canvas::Canvas(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::setPaintHandler(QObject *target, const QByteArray &handlerName)
{
    m_target = target;
    m_handler = handlerName;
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
    if (!m_target || m_handler.isEmpty())
        return;
    ++s_paintDepth;
    // A handler's exception must not cross the event loop; the application object reports it,
    // so only the painting state is restored here.
    struct Restore {
        ~Restore() { --s_paintDepth; }
    } restore;
    painter.save();
    const int index = ControlArray::indexOf(this);
    if (index >= 0)
        Dispatch::call<int, QPainter *>(m_target, m_handler.constData(), index, &painter);
    else
        Dispatch::call<QPainter *>(m_target, m_handler.constData(), &painter);
    painter.restore();
}
