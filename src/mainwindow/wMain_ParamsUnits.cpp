// Unit captions and the fixed lists of the Parameters page, and its pipe-class menus.
#include "mainwindow/ParamsControls.h"
#include "mainwindow/wMain.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "model/Orifice.h"
#include "model/gui/PipeMenus.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

namespace
{

// Pairs a QLabel's object name with its two texts; Setup_USMetric shows the metric text when the
// metric flag is set and the US text otherwise.
struct Caption {
    const char *label;
    const char *us;
    const char *metric;
};

// Each entry is applied on its own, so order does not matter, and two labels may share a text, as
// stManifoldLift and stManifoldLift2 do.
const Caption kCaptions[] = {
    {"stDischSize", "Discharge Assembly Size (inches)", "Discharge Assembly Size (mm)"},
    {"stTransLenPreV", "Transport Length Before Valve (feet)", "Transport Length Before Valve (m)"},
    {"stTransSizePreV", "Transport Line Size (inches)", "Transport Line Size (mm)"},
    {"stTransLenPostV", "Transport Length After Valve (feet)", "Transport Length After Valve (m)"},
    {"stTransSizePostV", "Transport Line Size (inches)", "Transport Line Size (mm)"},
    {"stManifoldLift", "Max Elevation Lift (feet)", "Max Elevation Lift (m)"},
    {"stDesignFlowRate", "Design Flow Rate (gpm)", "Design Flow Rate (L/s)"},
    {"stManifoldLength", "Manifold Length (feet)", "Manifold Length (m)"},
    {"stManifoldSize", "Manifold Line Size (inches)", "Manifold Line Size (mm)"},
    {"stLateralLength", "Lateral Length (feet)", "Lateral Length (m)"},
    {"stLateralSize", "Lateral Line Size (inches)", "Lateral Line Size (mm)"},
    {"stOrificeSize", "Orifice Size (inches)", "Orifice Size (mm)"},
    {"stResidualHead", "Residual Head at Last Orifice (feet)", "Residual Head at Last Orifice (m)"},
    {"stOrificeSpacing", "Orifice Spacing (feet)", "Orifice Spacing (m)"},
    {"stFlowmeter", "Flow Meter (inches)", "Flow Meter (mm)"},
    {"stAddOn", "(feet)", "(m)"},
    {"stOrificeFlowRate", "Minimum Flow Rate per Orifice (gpm)",
     "Minimum Flow Rate per Orifice (L/s)"},
    {"stActualFlowRate", "Total Flow Rate per Zone (gpm)", "Total Flow Rate per Zone (L/s)"},
    {"stVelocityPreV", "Transport Pipe Velocity before Valve (f/s)",
     "Transport Pipe Velocity before Valve (m/s)"},
    {"stVelocityPostV", "Transport Pipe Velocity after Valve (f/s)",
     "Transport Pipe Velocity after Valve (m/s)"},
    {"stManifoldLift2", "Max Elevation Lift (feet)", "Max Elevation Lift (m)"},
    {"stResidualhead2", "Residual Head at Last Orifice (feet)",
     "Residual Head at Last Orifice (m)"},
    {"stDischHL", "Loss through Discharge (feet)", "Loss through Discharge (m)"},
    {"stTransHLPreV", "Loss in Transport Pipe before Valve (feet)",
     "Loss in Transport Pipe before Valve (m)"},
    {"stValveHL", "Loss through Distributing Valve (feet)", "Loss through Distributing Valve (m)"},
    {"stTransHLPostV", "Loss in transport pipe after valve (feet)",
     "Loss in transport pipe after valve (m)"},
    {"stManifoldHL", "Loss in Manifold (feet)", "Loss in Manifold (m)"},
    {"stLateralHL", "Loss in Laterals (feet)", "Loss in Laterals (m)"},
    {"stFlowmeterHL", "Losses through Flow Meter (feet)", "Losses through Flow Meter (m)"},
    {"stAddonHL", "'Add-on' Friction Losses (feet)", "'Add-on' Friction Losses (m)"},
    {"stVolTransPreV", "Vol of Trans Line Before Valve (gals)",
     "Vol of Trans Line Before Valve (L)"},
    {"stVolTransPostV", "Vol of Trans Line After Valve (gals)",
     "Vol of Trans Line After Valve (L)"},
    {"stVolMan", "Volume of Manifold (gals)", "Volume of Manifold (L)"},
    {"stVolLat", "Volume of Laterals per zone (gals)", "Volume of Laterals per zone (L)"},
    {"stTotalVolPreV", "Total volume before valve (gals)", "Total volume before valve (L)"},
    {"stTotalVolPostV", "Total volume after valve (gals)", "Total volume after valve (L)"},
    {"stTotalFlowRate", "Design Flow Rate (gpm)", "Design Flow Rate (L/s)"},
    {"stTDH", "Total Dynamic Head (feet)", "Total Dynamic Head (m)"},
    // The Chart page's copy of the pump-size figures follows the same units.
    {"stTotalFlowRate11", "Design Flow Rate (gpm)", "Design Flow Rate (L/s)"},
    {"stTDH11", "Total Dynamic Head (feet)", "Total Dynamic Head (m)"},
};

// Describes a combo box whose rows depend on the unit system, given as one "|"-separated string
// per system.
struct FixedList {
    const char *control;
    const char *us;     // rows separated by "|"
    const char *metric; // as many rows, so a selection keeps its row across a switch
};

// Rows pair by position across a switch: with cboResidualHead on "3" (row 2), going metric leaves
// row 2 selected, which reads "0.90".
const FixedList kLists[] = {
    {"pmDischSize", "1.00|1.0FC|1.25|1.50|2.00|Other", "25|25FC|32|40|50|Other"},
    {"cboResidualHead", "1|2|3|4|5", "0.30|0.60|0.90|1.20|1.50"},
    {"cboOrificeSize", Orifice::kUSRows, Orifice::kMetricRows},
    {"cboOrificeSpacing", "1|2|3|4|5", "0.30|0.60|0.90|1.20|1.50"},
    {"pmFlowmeter", "None|0.625|0.75|1.0|1.5|2.0", "None|18|20|25|40|50"},
};

} // namespace

void wMain::Setup_USMetric()
{
    // Holds 1 while the metric texts are being applied, so the error report shows which unit
    // system failed.
    int32_t step = 0;
    try {
        const bool metric = Globals::isMetric(Globals::MetricFlag);
        if (metric)
            step = 1;
        for (const Caption &c : kCaptions) {
            auto *label = control<QLabel>(c.label);
            label->setText(QString::fromLatin1(metric ? c.metric : c.us));
        }
        for (const FixedList &l : kLists) {
            auto *list = control<QComboBox>(l.control);
            // Read before clear(), which drops the selection.
            const int selected = list->currentIndex();
            {
                // Blocks the signals that clear() and addItems() raise, so handlers never see the
                // empty list or the row addItems picks on its own.
                const QSignalBlocker quiet(list);
                list->clear();
                // Splitting an empty string would give one empty row, so every list string needs
                // at least one row.
                list->addItems(
                    QString::fromLatin1(metric ? l.metric : l.us).split(QLatin1Char('|')));
                // addItems() on an empty box makes row 0 current; resetting to -1 while still
                // blocked makes the restore below a real change, so its signal fires even when the
                // saved row is 0.
                list->setCurrentIndex(-1);
            }
            // Putting the selection back is a change of the control, as choosing it is.
            list->setCurrentIndex(selected);
        }
        // The pipe menus report their own errors, so step goes back to 0 before that call.
        step = 0;
        // The pipe-class menus follow MetricFlag too, so they are refilled after every unit
        // switch.
        Setup_PopulatePipeMenus();
    } catch (...) {
        // The report gets the step and the raw MetricFlag before it is shown; no exception leaves
        // this method.
        ErrorReportingProperties::capture(step, QStringLiteral("Setup_USMetric"));
        ErrorReportingProperties::ErrorReport_Add(float(Globals::MetricFlag),
                                                  QStringLiteral("MetricFlag"));
        ErrorReportingProperties::ErrorReport_Show();
    }
}

// Fills the pipe-class combo boxes from the global pipe catalogue in the current unit system.
void wMain::Setup_PopulatePipeMenus()
{
    try {
        // With no catalogue, the throw goes straight to the catch below, so no menu is filled and
        // the user sees the error report.
        if (!Globals::PipeData)
            throw ErrorReportingProperties::RuntimeError(
                ErrorReportingProperties::ErrorKind::NilObject,
                QStringLiteral("The pipe catalogue is missing."));
        // Order matters: the first two names are the transport lines before and after the valve,
        // and only those are filled for a system that is not pressurized.
        const char *pressurized[] = {"pmTransPCPreV", "pmTransPCPostV", "pmManifoldPC",
                                     "pmLateralPC"};
        // Pressurized systems fill all four menus; otherwise only entries 0 and 1, and the
        // manifold and lateral menus keep whatever they held.
        const int count = PressurizedFlag ? 4 : 2;
        for (int i = 0; i < count; ++i)
            PipeMenus::SetPCMenu(*Globals::PipeData, control<QComboBox>(pressurized[i]),
                                 Globals::MetricFlag);
    } catch (...) {
        // There is one step here, so the captured step is always 0, with MetricFlag added as
        // context.
        ErrorReportingProperties::capture(0, QStringLiteral("Setup_PopulatePipeMenus"));
        ErrorReportingProperties::ErrorReport_Add(float(Globals::MetricFlag),
                                                  QStringLiteral("MetricFlag"));
        ErrorReportingProperties::ErrorReport_Show();
    }
}
