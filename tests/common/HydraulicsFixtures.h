#pragma once

#include "hydraulics/OperatingPoint.h"
#include "model/SystemType.h"

// The worked project: laterals of 20 ft with 1/4 in orifices every 5 ft at 5 ft of residual
// head, 6 laterals per cell, no valve, schedule 40 pipe (1 in laterals, 2 in manifold of 20 ft
// and 100 ft of transport line), a 1 1/4 in discharge assembly, no flow meter, 10 ft of lift.
inline SystemType workedProject()
{
    SystemType s;
    s.LateralLength = 20;
    s.OrificeSpacing = 5;
    s.OrificeSize = 0.25f;
    s.OrificeSizeStr = "1/4";
    s.ResidualHead = 5;
    s.LateralsPerCell = 6;
    s.ValveModel = "None";
    s.LateralPC = "40";
    s.LateralSize = "1.00";
    s.ManifoldPC = "40";
    s.ManifoldSize = "2.00";
    s.ManifoldLength = 20;
    s.TransPCPreV = "40";
    s.TransSizePreV = "2.00";
    s.TransLengthPreV = 100;
    s.TransPCPostV = "40";
    s.TransSizePostV = "2.00";
    s.TransLengthPostV = 0;
    s.DischSize = "1.25";
    s.Flowmeter = "None";
    s.ManifoldLift = 10;
    s.Addon = 0;
    return s;
}

inline Hydraulics::PipeDiameters workedDiameters()
{
    Hydraulics::PipeDiameters ids;
    ids.lateral = 1.049f;
    ids.manifold = 2.067f;
    ids.transportPreV = 2.067f;
    ids.transportPostV = 2.067f;
    return ids;
}

inline Hydraulics::CalcSettings usPressurized()
{
    Hydraulics::CalcSettings settings;
    settings.coeff = 150;
    settings.pressurized = true;
    settings.metricFlag = 0;
    return settings;
}
