/*
 * Runs the operating-point calculation for the current project and hands the results on. It looks
 * up the inside diameters of the four pipe runs in the pipe catalogue, adds the window's
 * coefficient, pressurized flag and unit flag, and calls the hydraulics code. Any error, including
 * a missing catalogue, goes to the error report instead.
 */
#include "mainwindow/wMain.h"

#include "hydraulics/OperatingPoint.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"

void wMain::Calc_OperatingPoint()
{
    try {
        // Without the catalogue no diameter can be looked up, so its absence is raised as an error
        // that ends in the report below.
        if (!Globals::PipeData)
            throw ErrorReportingProperties::RuntimeError(
                ErrorReportingProperties::ErrorKind::NilObject,
                QStringLiteral("The pipe catalogue is missing."));
        SystemType &sys = Globals::SysVal;
        const int32_t metric = Globals::MetricFlag;
        const PipeClassType &pipes = *Globals::PipeData;

        Hydraulics::PipeDiameters ids;
        ids.lateral = pipes.PipeID(sys.LateralPC, sys.LateralSize, metric);
        ids.manifold = pipes.PipeID(sys.ManifoldPC, sys.ManifoldSize, metric);
        ids.transportPreV = pipes.PipeID(sys.TransPCPreV, sys.TransSizePreV, metric);
        ids.transportPostV = pipes.PipeID(sys.TransPCPostV, sys.TransSizePostV, metric);

        Hydraulics::CalcSettings settings;
        settings.coeff = CurrentCoeff;
        settings.pressurized = PressurizedFlag;
        settings.metricFlag = metric;
        // Calc_HandOver is reached only when this returns without throwing, so after an error
        // nothing downstream is handed partial results.
        Hydraulics::calcOperatingPoint(sys, ids, settings, &m_lateralWalks);

        // The results are complete: hand them to the checks, the result display, the package
        // pump, the pump list and the package summary.
        Calc_HandOver();
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("Calc_OperatingPoint"));
    }
}
