// The two tank pictures: the Start tab's tank with its floats and the Tank Volumes diagram.

#include "mainwindow/wMain.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "model/Pictures.h"
#include "tank/PackageSummary.h"
#include "tank/TankDiagram.h"
#include "tank/wMainTankControls.h"

#include <QAbstractButton>
#include <QPainter>

using namespace TankUi;

namespace
{

Tank::TankPicture currentPicture(const QObject *root)
{
    const QAbstractButton *box = widget<QAbstractButton>(root, "cbColdWeather");
    const QAbstractButton *drainBack = arrayButton(root, "rbColdWeather", 0);
    return Tank::pictureFor(box && box->isChecked(), drainBack && drainBack->isChecked());
}

// The Start tab's tank with its floats, or the filled tank of the Tank Volumes tab. A picture
// that cannot be loaded is null and the diagram is drawn without it.
QImage tankPicture(Tank::TankPicture picture, bool filled)
{
    switch (picture) {
    case Tank::TankPicture::DrainBack:
        return filled ? Pictures::DBTankFull() : Pictures::DrainBackTank();
    case Tank::TankPicture::ColdWeatherKit:
        return filled ? Pictures::CWTankFull() : Pictures::ColdWeatherTank();
    case Tank::TankPicture::Standard:
        break;
    }
    return filled ? Pictures::StdTankFull() : Pictures::StdTank();
}

QSize canvasSize(const QObject *root, const char *name, QPainter *g)
{
    if (const QWidget *canvas = widget<QWidget>(root, name))
        return canvas->size();
    return g && g->device() ? QSize(g->device()->width(), g->device()->height()) : QSize();
}

} // namespace

void wMain::cvTank_Open()
{
    if (QWidget *canvas = widget<QWidget>(this, "cvTank"))
        canvas->update();
}

void wMain::cvTank_Paint(QPainter *g)
{
    if (!g)
        return;
    Tank::drawTankPicture(*g, canvasSize(this, "cvTank", g),
                          tankPicture(currentPicture(this), false));
}

void wMain::cvTank2_Paint(QPainter *g)
{
    if (!g)
        return;
    const SystemType &p = Globals::SysVal;
    Tank::VolumesDiagram v;
    const auto whole = [](float value) {
        return Globals::FormatDecimal(Tank::numberText(value), 0);
    };
    v.freeboard = whole(p.QVTankFreeboard);
    v.reserve = whole(p.QVTankReserve);
    v.surge = whole(p.QVTankSurge);
    v.depth = whole(p.QVTankDepth);
    v.invert = whole(p.QVTankInvertHeight);
    v.height = whole(p.QVTankHeight);
    v.hwa = fieldText(this, "efHWA");
    v.on = fieldText(this, "efPumpOn");
    v.off = fieldText(this, "efPumpOff");
    v.timedDosing = p.QVDosing != 0;
    v.showOff = p.QVAnalogTimer == 0;
    Tank::drawVolumesDiagram(*g, canvasSize(this, "cvTank2", g),
                             tankPicture(currentPicture(this), true), v);
}

void wMain::pbPrintTank_Action()
{
    try {
        // The package report is printed by the reports area, which binds itself here.
    } catch (...) {
        ErrorReportingProperties::capture(0, QStringLiteral(" pbPrintTank"));
        ErrorReportingProperties::ErrorReport_Show();
    }
}
