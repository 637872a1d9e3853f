#pragma once

#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QRegion>
#include <QStyle>

class QPaintEvent;

// A group box that keeps what the style drew for it as a picture. A field inside a group box
// that changes its text repaints a piece of the box's inside; the style would lay out the title
// and draw the whole frame again for it. While nothing the style draws from has changed (size,
// title, state, palette, font, style), such a piece is copied from the picture instead. The
// picture is drawn on a transparent surface and laid over the page as the style's own drawing
// would be, pixel for pixel; a paint that reaches beyond the inside (the frame, the title), of a
// checkable or focused box or on a screen that scales its pixels is left to the style.
class PictureGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit PictureGroupBox(const QString &title, QWidget *parent = nullptr);

    // Whether the last paint copied the kept picture.
    bool lastPaintCopied() const { return m_copied; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Everything the style's group box drawing depends on.
    struct Key {
        QSize size;
        QStyle::State state;
        QString text;
        qint64 palette = 0;
        QFont font;
        QStyle::SubControls subControls;
        QStyle::SubControls activeSubControls;
        int features = 0;
        Qt::Alignment textAlignment;
        QColor textColor;
        int lineWidth = 0;
        int midLineWidth = 0;
        QMargins margins;
        const QStyle *style = nullptr;
        bool operator==(const Key &o) const;
    };

    QImage m_picture;
    QRegion m_copyArea; // what a paint may copy: the inside, away from the title
    Key m_key;
    bool m_copied = false;
};
