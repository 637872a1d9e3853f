/*
 * Paints a group box by copying a kept image of the style's drawing when a paint lies wholly
 * inside its copy area. The image is redrawn only when the Key built from the style's inputs
 * changes; every other case goes to QGroupBox's own painting.
 */
#include "window/PictureGroupBox.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionGroupBox>

bool PictureGroupBox::Key::operator==(const Key &o) const
{
    return size == o.size && state == o.state && text == o.text && palette == o.palette &&
           font == o.font && subControls == o.subControls &&
           activeSubControls == o.activeSubControls && features == o.features &&
           textAlignment == o.textAlignment && textColor == o.textColor &&
           lineWidth == o.lineWidth && midLineWidth == o.midLineWidth && margins == o.margins &&
           style == o.style;
}

PictureGroupBox::PictureGroupBox(const QString &title, QWidget *parent) : QGroupBox(title, parent)
{
}

void PictureGroupBox::paintEvent(QPaintEvent *event)
{
    // Reset first, so that every early return reports the paint as not copied.
    m_copied = false;
    // These boxes go to the style every time: the picture has one pixel per unit of the box's size
    // and holds no focus or check state.
    if (isCheckable() || hasFocus() || devicePixelRatio() != 1) {
        QGroupBox::paintEvent(event);
        return;
    }
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const Key key{option.rect.size(),
                  option.state,
                  option.text,
                  option.palette.cacheKey(),
                  font(),
                  option.subControls,
                  option.activeSubControls,
                  int(option.features),
                  option.textAlignment,
                  option.textColor,
                  option.lineWidth,
                  option.midLineWidth,
                  contentsMargins(),
                  style()};
    // Keys compare by value, including the palette's cache key and the style pointer. Any
    // difference, or having no picture yet, redraws both the picture and its copy area.
    if (m_picture.isNull() || !(key == m_key)) {
        m_picture = QImage(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
        m_picture.fill(Qt::transparent);
        QPainter p(&m_picture);
        p.setFont(font());
        p.setPen(palette().windowText().color());
        p.setBackground(palette().window());
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &p, this);
        p.end();
        // Only the inside is copied: the frame's edges are drawn in pieces whose blending onto
        // the page differs from that of one picture by a shade, and text is blended onto what
        // lies under it.
        m_copyArea = QRegion(contentsRect());
        if (!option.text.isEmpty())
            m_copyArea -= style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                  QStyle::SC_GroupBoxLabel, this);
        m_key = key;
    }
    // A paint with any part outside the copy area, such as one touching the frame or the title, is
    // painted wholly by the style.
    if (!(event->region() - m_copyArea).isEmpty()) {
        QGroupBox::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.drawImage(QPoint(0, 0), m_picture);
    m_copied = true;
}
