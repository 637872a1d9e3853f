/*
 * Puts the shared main window and the global project record back to a known state around each
 * tank-window test. SetUp clears the load flags, pump curves and tanks, returns to US units,
 * resets the option controls and the package fields, then empties the record and the
 * unsaved-changes flag. TearDown empties them again, and loadTestTank fills in only the tank
 * fields of the record.
 */
#include "TankWindowFixture.h"

void TankWindowTest::SetUp()
{
    ErrorReportingProperties::reset();
    w().LoadFlag = false;
    w().TankLoadFlag = false;
    w().PressurizedFlag = true;
    w().CurveList.clear();
    w().Tanks.clear();
    Globals::MetricFlag = 0;
    // Put the option controls back to their layout state without running handlers.
    w().LoadFlag = true;
    arrayButton("rbDosing", 0)->setChecked(true);
    button("cbWOOverride")->setChecked(false);
    button("cbAnalogTimer")->setChecked(false);
    button("cbColdWeather")->setChecked(false);
    arrayButton("rbColdWeather", 0)->setChecked(true);
    combo("pmTimerDose")->setCurrentIndex(0);
    for (const char *name : {"efHWA", "efPumpOn", "efPumpOff", "efSurge", "efReserve"})
        edit(name)->clear();
    w().LoadFlag = false;
    p = SystemType();
    Globals::WeNeedToSaveFlag = false;
}

void TankWindowTest::TearDown()
{
    p = SystemType();
    Globals::WeNeedToSaveFlag = false;
    Globals::MetricFlag = 0;
    w().CurveList.clear();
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
