#pragma once

// What a window's page cuts off its controls. Every widget draws its children inside its own
// rectangle only, so a control that reaches past its group box (or past any other widget it sits
// in, up to the page) is cut off where the group ends, however much room the page has around
// the group: a field pushed below its group's bottom edge is not seen at all.
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

// One line for each named control of `page` that shows when the page does and does not lie
// wholly inside each widget it sits in, from its parent up to the page itself: the control, the
// widget that cuts it off, which edges it passes, and both rectangles in that widget's
// coordinates. Empty when the user sees every control whole.
inline QStringList clippedControls(QWidget *page)
{
    QStringList found;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || !w->isVisibleTo(page))
            continue;
        for (QWidget *clip = w->parentWidget(); clip; clip = clip->parentWidget()) {
            const QRect within(w->mapTo(clip, QPoint(0, 0)), w->size());
            const QRect room = clip->rect();
            if (!room.contains(within)) {
                QStringList edges;
                if (within.left() < room.left())
                    edges << QStringLiteral("left");
                if (within.top() < room.top())
                    edges << QStringLiteral("top");
                if (within.right() > room.right())
                    edges << QStringLiteral("right");
                if (within.bottom() > room.bottom())
                    edges << QStringLiteral("bottom");
                found << QStringLiteral("%1 reaches past the %2 of %3, which cuts it off: %4 in %5")
                             .arg(QString::fromStdString(testing::PrintToString(w)),
                                  edges.join(QStringLiteral(" and ")),
                                  QString::fromStdString(testing::PrintToString(clip)),
                                  QString::fromStdString(testing::PrintToString(within)),
                                  QString::fromStdString(testing::PrintToString(room)));
            }
            if (clip == page)
                break;
        }
    }
    return found;
}
