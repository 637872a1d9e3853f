/*
 * Draws the parts of the export picture that surround the chart, and prepares its file: it picks a
 * format from the name, encodes the picture into bytes and explains why a path cannot be written.
 * Drawing works in picture pixels on the caller's painter. drawTitles, drawLegend and
 * drawAxisLabels save and restore the painter, as does drawFlowTitle, so their fonts, pens and
 * clips do not carry over to the next piece. Each `spot` out-parameter is set to 0 on entry and
 * raised as stages finish, so a caller handling a failure can tell how far that piece got.
 */
#include "reports/ExportDrawing.h"

#include "model/AtomicTextFile.h"
#include "reports/ReportChart.h"
#include "reports/TextDrawing.h"
#include "reports/gColumn.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>

#include <cmath>
#include <iterator>

namespace ExportDrawing
{

namespace
{

const QString kArial = QStringLiteral("Arial");

// Each row gets its own line in the current sub-column. An empty list makes no calls on the
// column.
void drawRows(gColumn &column, const QStringList &rows)
{
    for (const QString &row : rows) {
        column.DrawText(row);
        column.NextLine(1.0);
    }
}

} // namespace

QByteArray pictureFormat(const QString &fileName)
{
    // Only the case-folded suffix decides. "chart.JPG" and "a.jpeg" give JPEG, while "chart",
    // "chart.png" and "chart.bmp" give PNG.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
               ? QByteArrayLiteral("JPEG")
               : QByteArrayLiteral("PNG");
}

PictureFile pictureFile(const QString &name, const QString &chosenType)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    // A picture suffix already in the name overrides the dialog's type. "plan.JPG" with PNG chosen
    // keeps its name and is written as JPEG.
    if (suffix == QLatin1String("png") || suffix == QLatin1String("jpg") ||
        suffix == QLatin1String("jpeg"))
        return {name, pictureFormat(name)};
    // Any other suffix stays, and the chosen one is appended. "plan.v2" with JPEG chosen becomes
    // "plan.v2.jpg", and an empty or unknown type falls through to PNG.
    if (chosenType.compare(QLatin1String("JPEG"), Qt::CaseInsensitive) == 0)
        return {name + QStringLiteral(".jpg"), QByteArrayLiteral("JPEG")};
    return {name + QStringLiteral(".png"), QByteArrayLiteral("PNG")};
}

bool encodePicture(const QImage &picture, const QByteArray &format, QByteArray *bytes,
                   QString *reason)
{
    // Cleared first so the result holds only this picture's bytes. The buffer then writes into the
    // caller's array as the writer encodes.
    bytes->clear();
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    // PNG keeps the image writer's usual compression: its scale runs to 100, and small values
    // store the picture uncompressed.
    QImageWriter writer(&buffer, format);
    if (writer.write(picture))
        return true;
    // The reason pointer may be null. When the writer gives no message, a fixed text is used so a
    // non-null reason is never left empty.
    if (reason) {
        *reason = writer.errorString();
        if (reason->isEmpty())
            *reason = QStringLiteral("the picture could not be encoded");
    }
    return false;
}

QString writeObstacle(const QString &path)
{
    // Where the picture will be written: a link's target, in its own folder.
    const AtomicTextFile::Destination to = AtomicTextFile::destination(path);
    // Four obstacles get a sentence that tells the user what to do. The remaining listed cases
    // break out of the switch and return the destination's own reason text.
    switch (to.obstacle) {
    case AtomicTextFile::Obstacle::None:
        return {};
    case AtomicTextFile::Obstacle::NoFolder:
        return QStringLiteral("the folder \"%1\" is not there (any more).")
            .arg(QDir::toNativeSeparators(to.folder));
    case AtomicTextFile::Obstacle::NotPermitted:
        return QStringLiteral("you have no permission to write in the folder \"%1\". Save the "
                              "picture in another folder, or ask the owner of the folder for "
                              "permission to write in it.")
            .arg(QDir::toNativeSeparators(to.folder));
    case AtomicTextFile::Obstacle::FileReadOnly:
        return QStringLiteral("you have no permission to write it. Save the picture under "
                              "another name, or ask the owner of the file for permission to "
                              "write it.");
    case AtomicTextFile::Obstacle::BrokenLink:
    case AtomicTextFile::Obstacle::FolderStands:
    case AtomicTextFile::Obstacle::NotAFile:
    case AtomicTextFile::Obstacle::Stranger:
    case AtomicTextFile::Obstacle::Unchangeable:
        break;
    }
    return to.reason;
}

QImage newPicture(int width, int height)
{
    // A new QImage's pixels are not initialised, so the white fill is what makes undrawn areas
    // come out white.
    QImage picture(width, height, QImage::Format_RGB16);
    picture.fill(Qt::white);
    return picture;
}

int32_t drawValueSection(QPainter &g, const ReportRows::ValueSection &section, int32_t x, int32_t y,
                         int32_t height, int32_t labelWidth, int32_t valueWidth, int32_t unitWidth,
                         int32_t &spot)
{
    // Each later value marks the stage now in progress: 1 for labels, 2 for values, 3 for units.
    spot = 0;
    // The column starts as wide as all three sub-columns together, so the title spans the whole
    // table.
    gColumn column(x, y, height, labelWidth + valueWidth + unitWidth, g);
    column.Title = section.title;
    column.TextBold = true;
    column.TitleLineSize = 1;
    column.TextAlign = 0;
    column.TextSize = 14;
    column.TextColor = QColor(0, 0, 0);
    column.TextFont = kArial;
    column.DrawTitle();
    spot = 1;
    // The label width is set only after the title. NextColumn then moves across by the width given
    // for the next sub-column.
    column.ColumnWidth = labelWidth;
    column.TextSize = 12;
    column.TextBold = false;
    drawRows(column, section.labels);
    spot = 2;
    column.NextColumn(valueWidth);
    column.TextSize = 12;
    column.TextBold = false;
    drawRows(column, section.values);
    spot = 3;
    column.NextColumn(unitWidth);
    column.TextSize = 12;
    column.TextBold = false;
    drawRows(column, section.units);
    // The depth is read only after the units, once all three sub-columns have been drawn.
    return column.MaxDepth;
}

void drawTitles(QPainter &g, double x, int32_t y, const QString &title, const QString &subtitle,
                const QString &projectLine, int32_t &spot)
{
    spot = 0;
    const int left = int(std::trunc(x));
    g.save();
    const QFont titleFont = TextDrawing::font(kArial, 16, true);
    g.setFont(titleFont);
    g.drawText(QPoint(left, y), title);
    spot = 1;
    // Measured with the title font on the painter's device, so the subtitle starts where the drawn
    // title ends. A title at x 20 measuring 180 puts the subtitle at 200, on the same baseline.
    const int titleWidth = QFontMetrics(titleFont, g.device()).horizontalAdvance(title);
    g.setFont(TextDrawing::font(kArial, 12, true));
    g.drawText(QPoint(int(std::trunc(x + titleWidth)), y), subtitle);
    g.setFont(TextDrawing::font(kArial, 12, false));
    g.drawText(QPoint(left, y + 20), projectLine);
    g.restore();
}

void drawLegend(QPainter &g, int32_t x, int32_t y, int32_t width, int32_t height, int32_t &spot)
{
    spot = 0;
    g.save();
    // Intersecting with a clip the caller already set keeps the legend inside both rectangles.
    // With no clip there is nothing to intersect, so the box replaces it.
    g.setClipRect(QRect(x, y, width, height),
                  g.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    g.translate(x, y);
    g.fillRect(QRect(0, 0, width, height), Qt::white);
    g.setPen(QPen(Qt::black, 1));
    const int w = width, h = height;
    // The frame runs along pixel rows and columns 0 and w-1 / h-1, so the 1-pixel border stays
    // inside the clip rectangle.
    g.drawLine(0, 0, w - 1, 0);
    g.drawLine(w - 1, 0, w - 1, h - 1);
    g.drawLine(w - 1, h - 1, 0, h - 1);
    g.drawLine(0, 0, 0, h - 1);

    gColumn column(0, 0, height, width, g);
    column.Pad = 5;
    column.TextAlign = 0;
    column.TitleLineSize = 0;
    column.TextFont = kArial;
    column.TextSize = 9;
    column.TextBold = true;
    column.DrawTitle();
    column.ColumnWidth = width;
    column.TextSize = 9;
    column.TextAlign = 0;
    column.TextBold = false;
    column.TextColor = QColor(0, 0, 0);
    const QStringList labels{QStringLiteral("System Curve:"), QStringLiteral("Pump Curve:"),
                             QStringLiteral("Pump Optimal Range:"),
                             QStringLiteral("Curve Intersection:"),
                             QStringLiteral("Design Point:")};
    for (int i = 0; i < labels.size(); ++i) {
        if (i > 0)
            column.NextLine(2.0);
        column.DrawText(labels.at(i));
    }
    spot = 1;

    // The sample rows use the same two-line spacing as the labels' NextLine(2.0), starting at y 13
    // in the box.
    const int step = 2 * column.LineHeight();
    const auto pen = [&g](QRgb colour) {
        QPen p{QColor(colour)};
        p.setWidth(2);
        g.setPen(p);
        g.setBrush(Qt::NoBrush);
    };
    // The three line samples take rows 0 to 2, beside the first three labels. The two circles
    // below take rows 3 and 4.
    const QRgb lines[] = {0x000DFF, 0xA1A1A1, 0x000000};
    for (int i = 0; i < int(std::size(lines)); ++i) {
        pen(lines[i]);
        g.drawLine(w - 28, 13 + i * step, w - 20, 13 + i * step);
    }
    const QRgb circles[] = {0x00FF41, 0xFF0000};
    for (int i = 0; i < int(std::size(circles)); ++i) {
        pen(circles[i]);
        // Each 10-pixel circle is centred on its row. With step 30 and i 0, the top is 13 + 3·30 -
        // 5 = 98.
        const int top = int(std::trunc(13 + (3 + i) * step - 5.0));
        g.drawEllipse(QRect(w - 27, top, 10, 10));
    }
    g.restore();
}

QSize logoSize(const QSize &natural, int32_t width, int32_t height)
{
    // For a natural size of 200 by 100 (ratio 2): width 0 and height 50 give 100 by 50; width 80
    // and height 0 give 80 by 40; both 0 give 200 by 100.
    const int pw = natural.width(), ph = natural.height();
    // A natural side of 0 or less gives no ratio, so the requested sides are returned as they
    // stand.
    if (pw <= 0 || ph <= 0)
        return QSize(width, height);
    const double ratio = double(pw) / double(ph);
    int w = width;
    if (width == 0)
        w = int(std::trunc(ratio * height));
    int h = height;
    if (height == 0)
        h = int(std::trunc(w / ratio));
    if (w == 0 && h == 0)
        return natural;
    return QSize(w, h);
}

void drawLogo(QPainter &g, const QImage &logo, int32_t x, int32_t y, int32_t width, int32_t height)
{
    const QSize size = logoSize(logo.size(), width, height);
    // A missing logo leaves its place empty.
    if (logo.isNull() || size.isEmpty())
        return;
    g.drawImage(QRect(QPoint(x, y), size), logo, logo.rect());
}

void drawAxisLabels(QPainter &g, const QRect &chart, const ChartAxes::AxisSet &axes,
                    int32_t textSize, int32_t &spot)
{
    spot = 0;
    g.save();
    g.setPen(Qt::black);
    const QFont font = TextDrawing::font(kArial, textSize, false);
    g.setFont(font);
    spot = 1;
    const QFontMetricsF metrics(font, g.device());
    for (const ReportChart::AxisLabel &label :
         ReportChart::axisLabels(chart, axes, int(metrics.ascent()))) {
        const double w = metrics.horizontalAdvance(label.text);
        // Align 1 centres the text on anchorX, and any other value ends it there. A 30-pixel text
        // at anchor 100 starts at 85 when centred, 70 otherwise.
        const double left = label.align == 1 ? label.anchorX - w / 2.0 : label.anchorX - w;
        g.drawText(QPoint(int(std::trunc(left)), label.baseline), label.text);
    }
    g.restore();
}

void drawFlowTitle(QPainter &g, const QRect &chart, const QString &title)
{
    g.save();
    g.setPen(Qt::black);
    const QFont font = TextDrawing::font(kArial, 14, true);
    g.setFont(font);
    const QFontMetricsF metrics(font, g.device());
    // The title is centred on the chart. Its baseline sits one ascent plus 15 pixels below the
    // chart's bottom edge.
    const double left = chart.x() + chart.width() / 2.0 - metrics.horizontalAdvance(title) / 2.0;
    g.drawText(
        QPoint(int(std::trunc(left)), int(chart.y() + chart.height() + metrics.ascent() + 15)),
        title);
    g.restore();
}

void drawHeadTitle(QPainter &g, const QRect &chart, const QImage &picture)
{
    if (picture.isNull())
        return;
    // The top is 125 above the chart's middle, so the 250-pixel picture is centred on it. A
    // 400-high chart at y 100 gives a top of 175.
    const int top = int(std::trunc(chart.y() + chart.height() / 2.0 - 125));
    g.drawImage(QRect(chart.x() - 50, top, 25, 250), picture, picture.rect());
}

} // namespace ExportDrawing
