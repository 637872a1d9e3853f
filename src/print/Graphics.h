#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class QPainter;
class QPaintDevice;
class QPagedPaintDevice;

// A drawing surface of the page model: a printed sheet, a canvas picture or a part of either
// clipped to a rectangle. It keeps the text style (font name, size, bold, italic, underline),
// the colour and the pen size between calls, as the page elements expect; positions are whole
// dots of the surface, a text's y is its baseline, and font sizes are points of the surface
// (one point is one dot at 72 dots per inch).
//
// Copies share one painter. Once the surface is released (the print job ended), every drawing
// call does nothing and the measuring calls answer the measures of a 72-dots-per-inch surface,
// so an element that outlives its sheet can never crash the program.
class Graphics
{
public:
    // A surface that draws nothing and measures at 72 dots per inch.
    Graphics();
    // The surface of a painter that is already active on its device; the surface ends the
    // painter when it is released and deletes it when `owned`.
    Graphics(QPainter *painter, bool owned);
    // A surface on a picture; the picture must outlive every draw.
    explicit Graphics(QImage *picture);

    // True while drawing reaches a device (not released, not a null surface).
    bool isLive() const;
    // Ends the painter (which finishes a print job) and makes every copy inert.
    void release();
    // A sheet that may fall outside the requested range: while held back, drawing is kept
    // aside instead of reaching the paper. Dropping throws it away (the sheet is skipped),
    // playing puts it on the paper after all.
    void holdBack();
    void dropHeldBack();
    void playHeldBack();

    int width() const { return mRect.width(); }
    int height() const { return mRect.height(); }
    // A surface clipped to the rectangle, with its origin at the rectangle's corner.
    Graphics clipped(int x, int y, int width, int height) const;

    // The paged device behind a printed sheet; null for pictures and released surfaces.
    QPagedPaintDevice *pagedDevice() const;
    // Emits the sheet and starts a blank one.
    void nextSheet();

    QString textFont() const;
    void setTextFont(const QString &name);
    double textSize() const;
    void setTextSize(double points);
    bool bold() const;
    void setBold(bool on);
    bool italic() const;
    void setItalic(bool on);
    bool underline() const;
    void setUnderline(bool on);
    void setForeColor(const QColor &colour);
    int penWidth() const;
    void setPenWidth(int dots);
    int penHeight() const;
    void setPenHeight(int dots);

    // Font measures in dots of the surface.
    int textAscent() const;
    double stringWidth(const QString &text) const;
    // Height of the text laid out at the wrap width (one line when it fits).
    double stringHeight(const QString &text, double wrapWidth) const;

    // Draws the text with its baseline at y. A positive wrap width wraps a longer text onto
    // further lines below, or, with `condense`, shortens it to fit on the one line.
    void drawString(const QString &text, double x, double y, double wrapWidth = 0,
                    bool condense = false);
    void drawLine(int x1, int y1, int x2, int y2);
    void fillRect(int x, int y, int width, int height);
    // Paints the rectangle white: the blank paper.
    void clearRect(int x, int y, int width, int height);
    // The source rectangle of the picture scaled into the destination rectangle; a null
    // picture draws nothing.
    void drawPicture(const QImage &picture, const QRect &destination, const QRect &source);

    // The painter for a renderer that draws with Qt directly, set to this surface's origin and
    // clip and its colour; null when the surface draws nothing. Pair with endPainting(). On a
    // held-back sheet the drawing is recorded and held back with the rest of the sheet.
    QPainter *beginPainting();
    void endPainting();

private:
    struct Surface;
    using Operation = std::function<void(QPainter &)>;
    void paint(Operation op);
    QFont resolvedFont() const;
    QPaintDevice *metricsDevice() const;
    bool canDraw() const;

    std::shared_ptr<Surface> mSurface;
    QRect mRect; // the surface's rectangle in device coordinates
    QRect mClip; // the part of it that can be drawn on
};
