#include "print/Graphics.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QTextLayout>

#include <cmath>
#include <vector>

namespace
{

// 72 dots per inch in the whole dots per metre that pictures keep.
constexpr int kDotsPerMetre72 = 2835;

// The device that measures for surfaces without one: a picture at 72 dots per inch.
QPaintDevice *referenceDevice()
{
    static QImage reference = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.setDotsPerMeterX(kDotsPerMetre72);
        image.setDotsPerMeterY(kDotsPerMetre72);
        return image;
    }();
    return &reference;
}

// A renderer's drawing on a held-back sheet, kept as vector commands to be played onto the
// sheet later. It measures as the sheet's own device, so that texts are laid out at the sheet's
// resolution and the played drawing is the one the sheet would have got directly.
class SheetRecording : public QPicture
{
public:
    explicit SheetRecording(const QPaintDevice *sheet) : mSheet(sheet) {}

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return mSheet->width();
        case PdmHeight:
            return mSheet->height();
        case PdmWidthMM:
            return mSheet->widthMM();
        case PdmHeightMM:
            return mSheet->heightMM();
        case PdmNumColors:
            return mSheet->colorCount();
        case PdmDepth:
            return mSheet->depth();
        case PdmDpiX:
            return mSheet->logicalDpiX();
        case PdmDpiY:
            return mSheet->logicalDpiY();
        case PdmPhysicalDpiX:
            return mSheet->physicalDpiX();
        case PdmPhysicalDpiY:
            return mSheet->physicalDpiY();
        default:
            return QPicture::metric(m);
        }
    }

private:
    const QPaintDevice *mSheet;
};

} // namespace

struct Graphics::Surface {
    QPainter *painter = nullptr;
    bool owned = false;
    bool holding = false;
    std::vector<std::function<void(QPainter &)>> held;
    // The renderer's painter on a held-back sheet (see beginPainting) and what it records.
    std::shared_ptr<SheetRecording> recording;
    std::unique_ptr<QPainter> recorder;
    QString fontName = QStringLiteral("System");
    double fontSize = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor colour = Qt::black;
    int penWidth = 1;
    int penHeight = 1;

    ~Surface() { end(); }
    void end()
    {
        if (!painter)
            return;
        if (painter->isActive())
            painter->end();
        if (owned)
            delete painter;
        painter = nullptr;
    }
};

Graphics::Graphics() : mSurface(std::make_shared<Surface>()) {}

Graphics::Graphics(QPainter *painter, bool owned) : mSurface(std::make_shared<Surface>())
{
    mSurface->painter = painter;
    mSurface->owned = owned;
    if (painter && painter->device())
        mRect = mClip = QRect(0, 0, painter->device()->width(), painter->device()->height());
    if (painter && painter->isActive()) {
        // A print engine learns the pen only when it changes: a first line drawn with a pen
        // equal to the painter's starting one would reach the paper as a hairline instead of
        // the pen's width. Announcing the starting pen once makes every pen reach it.
        const QPen start = painter->pen();
        painter->setPen(Qt::NoPen);
        painter->setPen(start);
    }
}

Graphics::Graphics(QImage *picture) : mSurface(std::make_shared<Surface>())
{
    if (!picture || picture->isNull())
        return;
    auto *painter = new QPainter;
    if (!painter->begin(picture)) {
        delete painter;
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    mSurface->painter = painter;
    mSurface->owned = true;
    mRect = mClip = QRect(0, 0, picture->width(), picture->height());
}

bool Graphics::isLive() const
{
    return mSurface->painter && mSurface->painter->isActive();
}

bool Graphics::canDraw() const
{
    return isLive() && !mClip.isEmpty();
}

void Graphics::release()
{
    mSurface->end();
}

Graphics Graphics::clipped(int x, int y, int width, int height) const
{
    Graphics sub(*this);
    sub.mRect = QRect(mRect.x() + x, mRect.y() + y, std::max(0, width), std::max(0, height));
    sub.mClip = mClip.intersected(sub.mRect);
    return sub;
}

QPagedPaintDevice *Graphics::pagedDevice() const
{
    if (!isLive())
        return nullptr;
    return dynamic_cast<QPagedPaintDevice *>(mSurface->painter->device());
}

void Graphics::nextSheet()
{
    if (QPagedPaintDevice *device = pagedDevice())
        device->newPage();
}

QString Graphics::textFont() const
{
    return mSurface->fontName;
}
void Graphics::setTextFont(const QString &name)
{
    mSurface->fontName = name;
}
double Graphics::textSize() const
{
    return mSurface->fontSize;
}
void Graphics::setTextSize(double points)
{
    mSurface->fontSize = points;
}
bool Graphics::bold() const
{
    return mSurface->bold;
}
void Graphics::setBold(bool on)
{
    mSurface->bold = on;
}
bool Graphics::italic() const
{
    return mSurface->italic;
}
void Graphics::setItalic(bool on)
{
    mSurface->italic = on;
}
bool Graphics::underline() const
{
    return mSurface->underline;
}
void Graphics::setUnderline(bool on)
{
    mSurface->underline = on;
}
void Graphics::setForeColor(const QColor &colour)
{
    mSurface->colour = colour;
}
int Graphics::penWidth() const
{
    return mSurface->penWidth;
}
void Graphics::setPenWidth(int dots)
{
    mSurface->penWidth = dots;
}
int Graphics::penHeight() const
{
    return mSurface->penHeight;
}
void Graphics::setPenHeight(int dots)
{
    mSurface->penHeight = dots;
}

QPaintDevice *Graphics::metricsDevice() const
{
    if (isLive() && mSurface->painter->device())
        return mSurface->painter->device();
    return referenceDevice();
}

QFont Graphics::resolvedFont() const
{
    // "System" is the platform's own face; any other name goes to the font matcher.
    QFont font;
    if (mSurface->fontName.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0 &&
        !mSurface->fontName.isEmpty())
        font.setFamily(mSurface->fontName);
    font.setPointSizeF(mSurface->fontSize > 0 ? mSurface->fontSize : 12);
    font.setBold(mSurface->bold);
    font.setItalic(mSurface->italic);
    font.setUnderline(mSurface->underline);
    // Keep the printed layout independent of the screen: no hinting towards screen pixels.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

int Graphics::textAscent() const
{
    return QFontMetrics(resolvedFont(), metricsDevice()).ascent();
}

double Graphics::stringWidth(const QString &text) const
{
    return QFontMetricsF(resolvedFont(), metricsDevice()).horizontalAdvance(text);
}

double Graphics::stringHeight(const QString &text, double wrapWidth) const
{
    const QFontMetricsF metrics(resolvedFont(), metricsDevice());
    if (wrapWidth <= 0 || metrics.horizontalAdvance(text) <= wrapWidth)
        return metrics.height();
    const QRectF box = metrics.boundingRect(QRectF(0, 0, wrapWidth, 1e6),
                                            Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    return box.height();
}

void Graphics::paint(Operation op)
{
    if (!canDraw())
        return;
    const QRect rect = mRect;
    const QRect clip = mClip;
    auto apply = [rect, clip, op](QPainter &p) {
        p.save();
        p.setClipRect(clip);
        p.translate(rect.topLeft());
        op(p);
        p.restore();
    };
    if (mSurface->holding)
        mSurface->held.push_back(apply);
    else
        apply(*mSurface->painter);
}

void Graphics::holdBack()
{
    mSurface->holding = true;
}

void Graphics::dropHeldBack()
{
    mSurface->held.clear();
    mSurface->holding = false;
}

void Graphics::playHeldBack()
{
    auto held = std::move(mSurface->held);
    mSurface->held.clear();
    mSurface->holding = false;
    if (!isLive())
        return;
    for (const Operation &op : held)
        op(*mSurface->painter);
}

void Graphics::drawString(const QString &text, double x, double y, double wrapWidth, bool condense)
{
    if (!canDraw() || text.isEmpty())
        return;
    const QFont font = resolvedFont();
    const QColor colour = mSurface->colour;
    const QFontMetricsF metrics(font, metricsDevice());
    if (wrapWidth <= 0 || metrics.horizontalAdvance(text) <= wrapWidth) {
        paint([=](QPainter &p) {
            p.setFont(font);
            p.setPen(colour);
            p.drawText(QPointF(x, y), text);
        });
    } else if (condense) {
        const QString shortened = metrics.elidedText(text, Qt::ElideRight, wrapWidth);
        paint([=](QPainter &p) {
            p.setFont(font);
            p.setPen(colour);
            p.drawText(QPointF(x, y), shortened);
        });
    } else {
        // Word-wrapped at the width; the first line stands on the baseline given.
        paint([=](QPainter &p) {
            p.setFont(font);
            p.setPen(colour);
            QTextLayout layout(text, font, p.device());
            layout.beginLayout();
            double top = 0;
            while (true) {
                QTextLine line = layout.createLine();
                if (!line.isValid())
                    break;
                line.setLineWidth(wrapWidth);
                line.setPosition(QPointF(0, top));
                top += line.height();
            }
            layout.endLayout();
            const double ascent = layout.lineCount() ? layout.lineAt(0).ascent() : 0;
            layout.draw(&p, QPointF(x, y - ascent));
        });
    }
}

void Graphics::drawLine(int x1, int y1, int x2, int y2)
{
    // A zero pen draws nothing, as on paper.
    if (mSurface->penWidth <= 0 || mSurface->penHeight <= 0)
        return;
    // The pen covers the dots to the right of and below the line, as the page's dot grid does.
    const int pen = std::max(mSurface->penWidth, mSurface->penHeight);
    const double half = pen / 2.0;
    const QColor colour = mSurface->colour;
    paint([=](QPainter &p) {
        p.setPen(QPen(colour, pen, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(QPointF(x1 + half, y1 + half), QPointF(x2 + half, y2 + half));
    });
}

void Graphics::fillRect(int x, int y, int width, int height)
{
    const QColor colour = mSurface->colour;
    paint([=](QPainter &p) { p.fillRect(QRect(x, y, width, height), colour); });
}

void Graphics::clearRect(int x, int y, int width, int height)
{
    paint([=](QPainter &p) { p.fillRect(QRect(x, y, width, height), Qt::white); });
}

void Graphics::drawPicture(const QImage &picture, const QRect &destination, const QRect &source)
{
    if (picture.isNull() || destination.isEmpty())
        return;
    paint([=](QPainter &p) { p.drawImage(destination, picture, source); });
}

QPainter *Graphics::beginPainting()
{
    if (!canDraw())
        return nullptr;
    if (mSurface->holding) {
        // A sheet that may yet be skipped: the renderer draws into a recording, which is held
        // back like every other drawing of the sheet (endPainting).
        mSurface->recording = std::make_shared<SheetRecording>(mSurface->painter->device());
        mSurface->recorder = std::make_unique<QPainter>();
        if (!mSurface->recorder->begin(mSurface->recording.get())) {
            mSurface->recorder.reset();
            mSurface->recording.reset();
            return nullptr;
        }
        QPainter *r = mSurface->recorder.get();
        r->setPen(mSurface->colour);
        r->setBrush(Qt::NoBrush);
        return r;
    }
    QPainter *p = mSurface->painter;
    p->save();
    p->setClipRect(mClip);
    p->translate(mRect.topLeft());
    p->setPen(mSurface->colour);
    p->setBrush(Qt::NoBrush);
    return p;
}

void Graphics::endPainting()
{
    if (mSurface->recorder) {
        mSurface->recorder->end();
        mSurface->recorder.reset();
        const std::shared_ptr<SheetRecording> recording = std::move(mSurface->recording);
        // Played within this surface's clip and origin, as a direct drawing would have been.
        // Playing scales a recording from the screen's resolution to the device's; this one
        // was measured as the device already, so that scaling is undone first.
        paint([recording](QPainter &p) {
            const QPicture screenMeasured;
            const QPaintDevice *device = p.device();
            p.scale(qreal(screenMeasured.logicalDpiX()) / device->logicalDpiX(),
                    qreal(screenMeasured.logicalDpiY()) / device->logicalDpiY());
            p.drawPicture(0, 0, *recording);
        });
        return;
    }
    if (mSurface->painter && mSurface->painter->isActive())
        mSurface->painter->restore();
}
