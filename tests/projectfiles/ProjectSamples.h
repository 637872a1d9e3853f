/*
 * Builds a project whose every field holds its own value and checks two systems field by field
 * with gtest expectations. sampleProject takes the unit system and system type from its arguments
 * and fills the rest itself. expectSameInputs compares only the SystemType inputs, so flags held
 * on the Project itself, such as metricFlag, need their own checks.
 */
#pragma once

// Projects with a distinct value in every field the project file carries, so that a value
// written into the wrong element or read into the wrong field shows.
#include "projectfiles/ProjectFile.h"

#include <gtest/gtest.h>

// When metricFlag is nonzero each pipe size takes its metric text, e.g. a discharge size of "32"
// rather than "1.25". Every other value is the same for all four combinations of arguments.
inline ProjectFile::Project sampleProject(int32_t metricFlag, bool pressurized)
{
    ProjectFile::Project p;
    // A reference, so the assignments below fill p.sys in place.
    SystemType &s = p.sys;
    p.metricFlag = metricFlag;
    p.pressurized = pressurized;
    p.currentCoeff = 140;
    p.curveList = QStringLiteral("QP-A,QP-B");
    // The names carry &, <, >, double quotes and letters beyond ASCII, which any XML text must
    // escape or encode to survive a write and a read.
    s.ProjectName = QStringLiteral("Smith & Sons <North> \"Bay\" Zürich");
    s.ProjectName2 = QStringLiteral("Straße 5 – Øst ☃");
    s.DischSize = metricFlag ? QStringLiteral("32") : QStringLiteral("1.25");
    // Each fractional value, such as 101.5, 104.125 or 0.1875, is a sum of powers of two and so
    // exact in a float, which lets EXPECT_EQ compare it exactly.
    s.TransLengthPreV = 101.5f;
    s.TransPCPreV = QStringLiteral("40");
    s.TransSizePreV = metricFlag ? QStringLiteral("50") : QStringLiteral("2.00");
    s.ValveModel = QStringLiteral("V-4 & up");
    s.TransLengthPostV = 102.25f;
    s.TransPCPostV = QStringLiteral("80");
    s.TransSizePostV = metricFlag ? QStringLiteral("40") : QStringLiteral("1.50");
    s.ManifoldLift = 103.f;
    s.ManifoldLength = 104.125f;
    s.ManifoldPC = QStringLiteral("125");
    s.ManifoldSize = metricFlag ? QStringLiteral("32") : QStringLiteral("1.25");
    s.LateralsPerCell = 105;
    s.LateralLength = 106.5f;
    s.LateralPC = QStringLiteral("200");
    s.LateralSize = metricFlag ? QStringLiteral("25") : QStringLiteral("1.00");
    s.OrificeSize = 0.1875f;
    // The numeric size and its text form are separate fields, so both are set.
    s.OrificeSizeStr = QStringLiteral("3/16");
    s.OrificeSpacing = 107.75f;
    s.ResidualHead = 108.f;
    s.Flowmeter = QStringLiteral("1.5\"");
    s.Addon = 109.5f;
    s.AddonLbl = QStringLiteral("Filter <1> & 'screen'");
    s.DesignFlow = 110.25f;
    s.DischargeLift = 111.f;
    s.QVDosing = 1;
    s.qvWOOverride = 1;
    s.QVAnalogTimer = 1;
    // The cold-weather value is 2 while the other options are 1, so swapping it with one of them
    // shows.
    s.QVColdWeather = 2;
    s.QVTank = QStringLiteral("T-1000 <poly>");
    s.QVTankManuf = QStringLiteral("Acme & Co");
    s.QVTankSize = 1000;
    s.QVTankType = QStringLiteral("Poly");
    s.QVTankHeight = 112.f;
    s.QVTankInvertHeight = 113.f;
    s.QVTankGalPerInch = 18.75f;
    s.QVFloatHWA = 114.f;
    s.QVFloatOn = 115.f;
    s.QVFloatOff = 116.f;
    s.QVGalsPerDay = 117.f;
    s.QVTimer = 6;
    s.QVTankDepth = 118.5f;
    return p;
}

// Every input a project file carries.
inline void expectSameInputs(const SystemType &a, const SystemType &b)
{
// The stringized name is streamed into each failure message, so a mismatch names the field it came
// from.
#define QV_SAME(field) EXPECT_EQ(a.field, b.field) << #field
    QV_SAME(ProjectName);
    QV_SAME(ProjectName2);
    QV_SAME(DischSize);
    QV_SAME(TransLengthPreV);
    QV_SAME(TransPCPreV);
    QV_SAME(TransSizePreV);
    QV_SAME(ValveModel);
    QV_SAME(TransLengthPostV);
    QV_SAME(TransPCPostV);
    QV_SAME(TransSizePostV);
    QV_SAME(ManifoldLift);
    QV_SAME(ManifoldLength);
    QV_SAME(ManifoldPC);
    QV_SAME(ManifoldSize);
    QV_SAME(LateralsPerCell);
    QV_SAME(LateralLength);
    QV_SAME(LateralPC);
    QV_SAME(LateralSize);
    QV_SAME(OrificeSize);
    QV_SAME(OrificeSizeStr);
    QV_SAME(OrificeSpacing);
    QV_SAME(ResidualHead);
    QV_SAME(Flowmeter);
    QV_SAME(Addon);
    QV_SAME(AddonLbl);
    QV_SAME(DesignFlow);
    QV_SAME(DischargeLift);
    QV_SAME(QVDosing);
    QV_SAME(qvWOOverride);
    QV_SAME(QVAnalogTimer);
    QV_SAME(QVColdWeather);
    QV_SAME(QVTank);
    QV_SAME(QVTankManuf);
    QV_SAME(QVTankSize);
    QV_SAME(QVTankType);
    QV_SAME(QVTankHeight);
    QV_SAME(QVTankInvertHeight);
    QV_SAME(QVTankGalPerInch);
    QV_SAME(QVFloatHWA);
    QV_SAME(QVFloatOn);
    QV_SAME(QVFloatOff);
    QV_SAME(QVGalsPerDay);
    QV_SAME(QVTimer);
    QV_SAME(QVTankDepth);
#undef QV_SAME
}
