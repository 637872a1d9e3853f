#include "TankWindowFixture.h"

void TankWindowTest::SetUp()
{
    FreshMainWindow::SetUp();
    // The float and volume fields start empty, so that typing a layout value is a change.
    w().LoadFlag = true;
    for (const char *name : {"efHWA", "efPumpOn", "efPumpOff", "efSurge", "efReserve"})
        edit(name)->clear();
    w().LoadFlag = false;
    // The record stands for a calculated project, whose package pump the summary names.
    p.ResultsValid = true;
}

QAbstractButton *TankWindowTest::arrayButton(const char *name, int index)
{
    return w().control<QAbstractButton>(QLatin1String(name), index);
}

void TankWindowTest::loadTestTank()
{
    p.QVTank = "Test 1000";
    p.QVTankGalPerInch = 10;
    p.QVTankInvertHeight = 60;
    p.QVTankHeight = 72;
}
