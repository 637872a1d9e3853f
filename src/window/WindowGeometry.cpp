/*
 * Converts between a control's geometry in its parent and content coordinates by adding the
 * positions of its ancestors, stopping at the widget marked as content root or at the window.
 */
#include "window/WindowGeometry.h"

#include <QVariant>
#include <QWidget>

namespace WindowGeometry
{
namespace
{

const char *const kRootProperty = "qvContentRoot";

// The content origin of the control's parent, in content coordinates.
QPoint parentOrigin(const QWidget *control)
{
    QPoint origin(0, 0);
    // The root's own position is not added; e.g. a control at (5,10) in a group at (20,30) on a
    // page at (0,25) reads (25,65).
    for (const QWidget *p = control->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        if (p->property(kRootProperty).toBool())
            return origin;
        origin += p->pos();
    }
    return origin;
}

} // namespace

void setContentRoot(QWidget *root)
{
    root->setProperty(kRootProperty, true);
}

QRect rect(const QWidget *control)
{
    return control->geometry().translated(parentOrigin(control));
}

int left(const QWidget *control)
{
    return rect(control).left();
}
int top(const QWidget *control)
{
    return rect(control).top();
}

void setRect(QWidget *control, const QRect &r)
{
    control->setGeometry(r.translated(-parentOrigin(control)));
}

void setRect(QWidget *control, int left, int top, int width, int height)
{
    setRect(control, QRect(left, top, width, height));
}

void setWidth(QWidget *control, int width)
{
    control->resize(width, control->height());
}
void setHeight(QWidget *control, int height)
{
    control->resize(control->width(), height);
}

} // namespace WindowGeometry
