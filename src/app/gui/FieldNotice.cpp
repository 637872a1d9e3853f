/*
 * Shows a short notice as a label styled like a tool tip, placed below a control. Each top-level
 * window keeps at most one such label, found by its object name and created on first use. The
 * label's single-shot timer hides it, and each show restarts that timer.
 */
#include "app/gui/FieldNotice.h"

#include <QLabel>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace FieldNotice
{

namespace
{

const char kName[] = "fieldNotice";

QLabel *labelOf(QWidget *window, bool create)
{
    auto *label = window->findChild<QLabel *>(QLatin1String(kName), Qt::FindDirectChildrenOnly);
    if (label || !create)
        return label;
    // Parented to the window, the label is deleted with it, while the tool-tip flag makes it float
    // above the window's contents.
    label = new QLabel(window, Qt::ToolTip | Qt::FramelessWindowHint);
    label->setObjectName(QLatin1String(kName));
    label->setPalette(QToolTip::palette());
    label->setFont(QToolTip::font());
    label->setForegroundRole(QPalette::ToolTipText);
    label->setBackgroundRole(QPalette::ToolTipBase);
    label->setAutoFillBackground(true);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setMargin(3);
    label->setWordWrap(false);
    // The label's one timer, which hides it.
    auto *timer = new QTimer(label);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, label, &QWidget::hide);
    return label;
}

} // namespace

void show(QWidget *control, const QString &text)
{
    if (!control || !control->isVisible())
        return;
    QLabel *label = labelOf(control->window(), true);
    label->setText(text);
    label->adjustSize();
    // The label's top-left corner goes at the control's bottom-left corner, in screen coordinates.
    label->move(control->mapToGlobal(QPoint(0, control->height())));
    label->show();
    // Starting the timer again drops the earlier countdown: 30 characters give 4000 ms, 100 give
    // 8000 ms.
    label->raise();
    // Long enough to read: a few seconds, more for a longer word.
    label->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly)
        ->start(std::max(4000, int(text.size()) * 80));
}

QWidget *shown(QWidget *control)
{
    if (!control)
        return nullptr;
    QLabel *label = labelOf(control->window(), false);
    return label && label->isVisible() ? label : nullptr;
}

} // namespace FieldNotice
