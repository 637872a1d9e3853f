/*
 * A label array is the window's QLabel children that share an object name, with members told apart
 * by an integer "index" dynamic property. Each lookup searches all of the window's descendants by
 * that name again. A new member copies the parent, font, palette, alignment, size and visibility
 * of member 0. setBackdrop loads a PNG from the resources folder into the canvas's "backdrop"
 * property and asks for a repaint.
 */
#include "hydraulics/gui/ChartWindowAccess.h"

#include "mainwindow/wMain.h"
#include "model/Paths.h"

#include <QLabel>
#include <QPixmap>

namespace ChartWindowAccess {

namespace {

QList<QLabel *> members(wMain &window, const char *name)
{
    return window.findChildren<QLabel *>(QLatin1String(name));
}

int indexOf(const QLabel *label)
{
    // A label without the property reads as 0, because toInt of an invalid QVariant is 0.
    return label->property("index").toInt();
}

} // namespace

QLabel *member(wMain &window, const char *name, int index)
{
    for (QLabel *label : members(window, name)) {
        if (indexOf(label) == index)
            return label;
    }
    return nullptr;
}

QLabel *create(wMain &window, const char *name)
{
    QLabel *first = member(window, name, 0);
    if (!first)
        return nullptr;
    // The new index is one past the highest in use, so gaps are not filled: indices 0, 1 and 4
    // give 5.
    int next = 0;
    for (QLabel *label : members(window, name))
        next = std::max(next, indexOf(label) + 1);
    auto *label = new QLabel(first->parentWidget());
    label->setObjectName(QLatin1String(name));
    label->setProperty("index", next);
    label->setFont(first->font());
    label->setPalette(first->palette());
    label->setAlignment(first->alignment());
    label->resize(first->size());
    label->setVisible(first->isVisible());
    return label;
}

void setBackdrop(QWidget &canvas, const QString &pictureName)
{
    // A missing file gives a null pixmap, which is stored all the same.
    const QPixmap picture(Paths::resourcesFolder() + QLatin1Char('/') + pictureName +
                          QStringLiteral(".png"));
    canvas.setProperty("backdrop", picture);
    canvas.update();
}

} // namespace ChartWindowAccess
