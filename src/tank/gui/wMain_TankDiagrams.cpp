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

Tank::TankPicture currentPicture(const QObject *root)
{
    const QAbstractButton *box = widget<QAbstractButton>(root, "cbColdWeather");
    const QAbstractButton *drainBack = arrayButton(root, "rbColdWeather", 0);
    return Tank::pictureFor(box && box->isChecked(), drainBack && drainBack->isChecked());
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
                          Tank::tankPicture(currentPicture(this), false));
}

void wMain::cvTank2_Paint(QPainter *g)
{
    if (!g)
        return;
    const Tank::VolumesDiagram v =
        Tank::volumesDiagram(Globals::SysVal, fieldText(this, "efHWA"), fieldText(this, "efPumpOn"),
                             fieldText(this, "efPumpOff"));
    Tank::drawVolumesDiagram(*g, canvasSize(this, "cvTank2", g),
                             Tank::tankPicture(currentPicture(this), true), v);
}

void wMain::pbPrintTank_Action()
{
    printPackageReport(*this, QStringLiteral(" pbPrintTank"));
}
