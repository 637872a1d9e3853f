// The two tank pictures: the Start tab's tank with its floats and the Tank Volumes diagram.

#include "mainwindow/wMain.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "reports/gui/TankPrintCommand.h"
#include "tank/TankDiagram.h"
#include "tank/gui/wMainTankControls.h"

#include <QAbstractButton>
#include <QPainter>

using namespace TankUi;

namespace
{

Tank::TankPicture currentPicture(const wMain &window)
{
    // Drain-back is the first button (index 0) of the rbColdWeather group.
    return Tank::pictureFor(window.control<QAbstractButton>("cbColdWeather")->isChecked(),
                            window.control<QAbstractButton>("rbColdWeather", 0)->isChecked());
}

} // namespace

void wMain::cvTank_Open()
{
    // update() only schedules a repaint, which then runs cvTank_Paint.
    control("cvTank")->update();
}

void wMain::cvTank_Paint(QPainter *g)
{
    if (!g)
        return;
    // The unfilled variant is the one with its floats.
    Tank::drawTankPicture(*g, control("cvTank")->size(),
                          Tank::tankPicture(currentPicture(*this), false));
}

void wMain::cvTank2_Paint(QPainter *g)
{
    if (!g)
        return;
    // The float heights are the fields' texts, so the diagram shows exactly what was typed.
    const Tank::VolumesDiagram v =
        Tank::volumesDiagram(Globals::SysVal, fieldText(*this, "efHWA"),
                             fieldText(*this, "efPumpOn"), fieldText(*this, "efPumpOff"));
    // The filled variant is the one the volumes and dimensions are written over.
    Tank::drawVolumesDiagram(*g, control("cvTank2")->size(),
                             Tank::tankPicture(currentPicture(*this), true), v);
}

void wMain::pbPrintTank_Action()
{
    printPackageReport(*this, QStringLiteral(" pbPrintTank"));
}
