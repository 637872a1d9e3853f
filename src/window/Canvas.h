#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>

class QPainter;

// A drawing surface of a window. Each paint creates a QPainter on the canvas, draws the backdrop
// picture (at the top left, at its own size) and then calls the paint handler the window bound
// to the canvas's Paint event (cvAlert's elements learn their index). The canvas size is the
// widget's size. A canvas without a Paint event shows its backdrop alone.
//
// Paint handlers draw from state set beforehand; they must not move, show, hide or retext
// controls (that would schedule more paints from inside a paint). Code that changes what a canvas
// shows sets its state and calls update().
class Canvas : public QWidget
{
    Q_OBJECT
    // Also settable by name: canvas->setProperty("backdrop", picture) with a QImage or QPixmap.
    Q_PROPERTY(QImage backdrop READ backdrop WRITE setBackdrop)

public:
    explicit Canvas(QWidget *parent = nullptr);

    // What draws the canvas after its backdrop (the window's events object sets it).
    using PaintHandler = std::function<void(QPainter *)>;
    void setPaintHandler(PaintHandler paint);
    bool hasPaintHandler() const { return bool(m_paint); }

    // The backdrop picture; a null picture removes it. Repaints the canvas.
    void setBackdrop(const QImage &picture);
    void setBackdrop(const QPixmap &picture) { setBackdrop(picture.toImage()); }
    QImage backdrop() const { return m_backdrop; }

    // True while a canvas runs its paint handler.
    static bool isPainting();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PaintHandler m_paint;
    QImage m_backdrop;
};
