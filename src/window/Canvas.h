#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QPainter;

// A drawing surface of a window. Each paint creates a QPainter on the canvas, draws the backdrop
// picture (at the top left, at its own size) and then calls the window's paint handler by name:
// `handler(QPainter *g)`, or `handler(int index, QPainter *g)` for an element of a control array
// (cvAlert). The canvas size is the widget's size. A missing handler draws nothing beyond the
// backdrop.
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

    // The object whose method draws the canvas, and that method's name ("cvChart_Paint").
    void setPaintHandler(QObject *target, const QByteArray &handlerName);
    QObject *paintTarget() const { return m_target; }
    QByteArray paintHandler() const { return m_handler; }

    // The backdrop picture; a null picture removes it. Repaints the canvas.
    void setBackdrop(const QImage &picture);
    void setBackdrop(const QPixmap &picture) { setBackdrop(picture.toImage()); }
    QImage backdrop() const { return m_backdrop; }

    // True while a canvas runs its paint handler.
    static bool isPainting();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QObject> m_target;
    QByteArray m_handler;
    QImage m_backdrop;
};
