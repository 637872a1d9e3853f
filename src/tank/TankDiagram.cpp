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

const QString kInchMark = QStringLiteral("\"");
const QString kGals = QStringLiteral(" Gals");

// Draws value + inch mark with the value (without the mark) centred on x.
void drawCentred(QPainter &p, double x, int y, const QString &value)
{
    const double half = QFontMetricsF(p.font()).horizontalAdvance(value) / 2.0;
    p.drawText(QPoint(static_cast<int>(std::lround(x - half)), y), value + kInchMark);
}

} // namespace

TankPicture pictureFor(bool coldWeatherChecked, bool drainBackSelected)
{
    if (!coldWeatherChecked)
        return TankPicture::Standard;
    return drainBackSelected ? TankPicture::DrainBack : TankPicture::ColdWeatherKit;
}

VolumesDiagram volumesDiagram(const SystemType &p, const QString &hwa, const QString &on,
                              const QString &off)
{
    const auto whole = [](float value) { return Globals::FormatDecimal(numberText(value), 0); };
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
    v.timedDosing = p.QVDosing != 0;
    v.showOff = p.QVAnalogTimer == 0;
    return v;
}

QImage tankPicture(TankPicture picture, bool filled)
{
    switch (picture) {
    case TankPicture::DrainBack:
        return filled ? Pictures::DBTankFull() : Pictures::DrainBackTank();
    case TankPicture::ColdWeatherKit:
        return filled ? Pictures::CWTankFull() : Pictures::ColdWeatherTank();
    case TankPicture::Standard:
        break;
    }
    return filled ? Pictures::StdTankFull() : Pictures::StdTank();
}

void drawTankPicture(QPainter &painter, const QSize &size, const QImage &picture)
{
    if (picture.isNull() || size.isEmpty())
        return;
    painter.drawImage(QRect(QPoint(0, 0), size), picture);
}

void drawVolumesDiagram(QPainter &painter, const QSize &size, const QImage &picture,
                        const VolumesDiagram &v)
{
    if (size.isEmpty())
        return;
    drawTankPicture(painter, size, picture);

    painter.save();
    // Positions are those of the Tank Volumes tab; a page or picture of another size gets the
    // same drawing scaled.
    if (size != QSize(kVolumesWidth, kVolumesHeight))
        painter.scale(size.width() / double(kVolumesWidth), size.height() / double(kVolumesHeight));

    QFont font = painter.font();
    font.setPointSize(10);
    painter.setFont(font);
    painter.setPen(Qt::black);

    painter.drawText(QPoint(553, 237), QStringLiteral("Freeboard"));
    painter.drawText(QPoint(620, 237), v.freeboard + kGals);
    painter.drawText(QPoint(553, 318), QStringLiteral("Reserve"));
    painter.drawText(QPoint(620, 318), v.reserve + kGals);

    // Each mode's white box covers where the other mode's caption would stand in the picture.
    if (!v.timedDosing) {
        painter.fillRect(QRect(545, 330, 125, 25), Qt::white);
        painter.drawText(QPoint(553, 375), QStringLiteral("Dose"));
        painter.drawText(QPoint(620, 375), v.surge + kGals);
    } else {
        painter.fillRect(QRect(545, 360, 125, 25), Qt::white);
        painter.drawText(QPoint(553, 348), QStringLiteral("Surge"));
        painter.drawText(QPoint(620, 348), v.surge + kGals);
    }

    painter.setPen(Qt::black);
    drawCentred(painter, 342, 151, v.depth);
    drawCentred(painter, 164, 294, v.invert);
    drawCentred(painter, 224, 325, v.height);
    drawCentred(painter, 304, 380, v.hwa);
    drawCentred(painter, 350, 420, v.on);
    if (v.showOff)
        drawCentred(painter, 395, 460, v.off);

    painter.restore();
}

} // namespace Tank
