/*
 * Builds and draws the two pump-tank pictures. pictureFor and tankPicture choose the image;
 * volumesDiagram turns the project record and the float fields' texts into display strings and
 * visibility flags. drawVolumesDiagram lays those strings out as labels and white masks in the 685
 * by 521 design coordinates. drawDiagram stretches the image over the surface and scales the
 * painter so the labels keep their place on any surface size. The painter's state is saved and
 * restored around the labels, and nothing is kept between calls.
 */
#include "tank/TankDiagram.h"

#include "model/Globals.h"
#include "model/Pictures.h"
#include "tank/PackageSummary.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace Tank
{

namespace
{

// Suffix of the dimension and float labels; it is not measured when centring, so the number itself
// sits on the anchor.
const QString kInchMark = QStringLiteral("\"");
const QString kGals = QStringLiteral(" Gals");

} // namespace

TankPicture pictureFor(bool coldWeatherChecked, bool drainBackSelected)
{
    // The drain-back choice counts only with cold weather: pictureFor(false, true) gives Standard.
    if (!coldWeatherChecked)
        return TankPicture::Standard;
    return drainBackSelected ? TankPicture::DrainBack : TankPicture::ColdWeatherKit;
}

VolumesDiagram volumesDiagram(const SystemType &p, const QString &hwa, const QString &on,
                              const QString &off)
{
    const auto whole = [](float value) { return figureText(value, 0); };
    VolumesDiagram v;
    v.freeboard = whole(p.QVTankFreeboard);
    v.reserve = whole(p.QVTankReserve);
    v.surge = whole(p.QVTankSurge);
    v.depth = whole(p.QVTankDepth);
    v.invert = whole(p.QVTankInvertHeight);
    v.height = whole(p.QVTankHeight);
    v.hwa = hwa;
    v.on = on;
    v.off = off;
    // Any nonzero QVDosing counts as timed dosing.
    v.timedDosing = p.QVDosing != 0;
    v.showHwa = std::isfinite(p.QVFloatHWA);
    v.showOn = std::isfinite(p.QVFloatOn);
    // The Off float needs both offFloatShown(p) and a finite stored height.
    v.showOff = offFloatShown(p) && std::isfinite(p.QVFloatOff);
    return v;
}

QImage tankPicture(TankPicture picture, bool filled)
{
    switch (picture) {
    case TankPicture::DrainBack:
        // The filled variant is the one the volumes diagram draws on.
        return filled ? Pictures::DBTankFull() : Pictures::DrainBackTank();
    case TankPicture::ColdWeatherKit:
        return filled ? Pictures::CWTankFull() : Pictures::ColdWeatherTank();
    // Standard breaks out to the shared return, which also takes any value outside the enum.
    case TankPicture::Standard:
        break;
    }
    return filled ? Pictures::StdTankFull() : Pictures::StdTank();
}

void drawTankPicture(QPainter &painter, const QSize &size, const QImage &picture)
{
    if (picture.isNull() || size.isEmpty())
        return;
    // The picture is stretched to the whole size, so its aspect ratio is not kept.
    painter.drawImage(QRect(QPoint(0, 0), size), picture);
}

void drawVolumesDiagram(QPainter &painter, const QSize &size, const QImage &picture,
                        const VolumesDiagram &v)
{
    DiagramLayout layout;
    layout.designSize = QSize(kVolumesWidth, kVolumesHeight);
    // 10 is a whole number, so drawDiagram sets it with setPointSize.
    layout.textSize = 10;
    using L = DiagramLabel;
    // A volume or dimension that is no number (empty) is left out, unit and all.
    auto figure = [&](const QString &value, double x, int y, L::Align align, const QString &unit,
                      bool measureUnit) {
        if (!value.isEmpty())
            layout.labels.append({value, x, y, align, unit, measureUnit});
    };
    // Captions stand at x 553 with no unit, and their values start at x 620 on the same baseline.
    layout.labels = {{QStringLiteral("Freeboard"), 553, 237},
                     {QStringLiteral("Reserve"), 553, 318}};
    figure(v.freeboard, 620, 237, L::Left, kGals, true);
    figure(v.reserve, 620, 318, L::Left, kGals, true);
    // Each mode's white box covers where the other mode's caption would stand in the picture.
    if (!v.timedDosing) {
        // Both masks are drawn before the labels, so they hide the picture's printed caption but
        // not the caption written here at 375 or 348.
        layout.masks.append({QRect(545, 330, 125, 25), false});
        layout.labels.append({QStringLiteral("Dose"), 553, 375});
        figure(v.surge, 620, 375, L::Left, kGals, true);
    } else {
        layout.masks.append({QRect(545, 360, 125, 25), false});
        layout.labels.append({QStringLiteral("Surge"), 553, 348});
        figure(v.surge, 620, 348, L::Left, kGals, true);
    }
    // Dimensions and floats: the value, without its inch mark, centred on x. A float field left
    // empty still shows its inch mark.
    auto centred = [&](double x, int y, const QString &value) {
        // measureSuffix is false, so only the value's width centres it: a value 40 wide at x 304
        // starts at 284, and the inch mark trails to the right.
        layout.labels.append({value, x, y, L::Centre, kInchMark, false});
    };
    figure(v.depth, 342, 151, L::Centre, kInchMark, false);
    figure(v.invert, 164, 294, L::Centre, kInchMark, false);
    figure(v.height, 224, 325, L::Centre, kInchMark, false);
    if (v.showHwa)
        centred(304, 380, v.hwa);
    if (v.showOn)
        centred(350, 420, v.on);
    if (v.showOff)
        centred(395, 460, v.off);
    drawDiagram(painter, size, picture, layout);
}

void drawDiagram(QPainter &painter, const QSize &size, const QImage &picture,
                 const DiagramLayout &layout)
{
    // Returns before save(), so no save is left without its restore.
    if (size.isEmpty())
        return;
    drawTankPicture(painter, size, picture);

    painter.save();
    // A page of 1370 by 1042 gives a scale of 2 on both axes, so positions and text grow together.
    if (!layout.designSize.isEmpty() && size != layout.designSize)
        painter.scale(size.width() / double(layout.designSize.width()),
                      size.height() / double(layout.designSize.height()));

    QFont font = painter.font();
    if (!layout.fontFamily.isEmpty())
        font.setFamily(layout.fontFamily);
    // Whole sizes use the integer setter; others, such as 9.5, use setPointSizeF.
    if (layout.textSize == std::floor(layout.textSize))
        font.setPointSize(static_cast<int>(layout.textSize));
    else
        font.setPointSizeF(layout.textSize);
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());

    // Draws only the masks whose afterLabels matches: the pass before the labels leaves the text
    // on top, and the pass after can cover it.
    auto masks = [&](bool after) {
        for (const DiagramMask &m : layout.masks)
            if (m.afterLabels == after)
                painter.fillRect(m.rect, Qt::white);
    };
    masks(false);
    painter.setPen(Qt::black);
    for (const DiagramLabel &l : layout.labels) {
        const double w = metrics.horizontalAdvance(l.measureSuffix ? l.text + l.suffix : l.text);
        double left = l.x;
        if (l.align == DiagramLabel::Centre)
            left = l.x - w / 2.0;
        else if (l.align == DiagramLabel::Right)
            left = l.x - w;
        // A long figure (a negative volume of five digits) keeps its unit inside the drawing.
        const double right = left + metrics.horizontalAdvance(l.text + l.suffix);
        // A label ending at 700 in a 685-wide design is moved 15 to the left.
        if (!layout.designSize.isEmpty() && right > layout.designSize.width())
            left -= right - layout.designSize.width();
        // The left end is rounded to a whole unit, and y is the baseline.
        painter.drawText(QPoint(static_cast<int>(std::lround(left)), l.y), l.text + l.suffix);
    }
    masks(true);
    // Undoes the scale, font and pen, so the caller's painter is as it was.
    painter.restore();
}

} // namespace Tank
