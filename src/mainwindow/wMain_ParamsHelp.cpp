// Help tags of the Start and Parameters pages, and the warning table.
#include "mainwindow/ParamsControls.h"
#include "mainwindow/wMain.h"
#include "window/WindowGeometry.h"

#include "hydraulics/WarningTable.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"

namespace
{

// Tag pairs a control name with its help text; setTags hands each pair to ParamsControls::setTag
// after converting the text from UTF-8.
struct Tag {
    const char *control;
    const char *text;
};

// Tags of the Start page controls, which Setup_Help applies first.
const Tag kStartTags[] = {
    {"pbNew", "Clicking this button clears the current project and loads all default settings."},
    {"pbOpen", "Clicking this button opens a highlighted project from the above list."},
    {"pbBrowse", "Clicking this button lets you browse for a project file to open."},
    {"efProjectName1", "You may enter any text here.  This name provides the default filename "
                       "when you save a project."},
    {"efProjectName2", "You may enter any text here."},
    {"lbRecents", "This is a list of the most recent projects you have opened or saved.  You may "
                  "double click an entry to open the file."},
};

// The rbPressurized button pair takes this text as a tooltip directly rather than through setTag,
// and the second button copies the first one's tooltip.
const char kPressurizedTag[] =
    "Select whether you are designing a pressurized or non-pressurized system.";

// Shared by pmTransPCPreV, pmTransPCPostV and pmManifoldPC; pmLateralPC has its own literal in
// kInputTags.
const char kPipeClassTag[] = "Choose from the list of standard pipe classes and schedules.";
// Shared by both transport size lists, before and after the valve.
const char kTransportSizeTag[] =
    "The nominal diameter of the transport pipe.  Choose from the list of standard sizes.";

// Parameters page input tags worded in US units. When the metric flag is set, kMetricInputTags is
// applied after this table for the orifice size, orifice spacing and residual head combo boxes.
const Tag kInputTags[] = {
    {"pmDischSize", "The nominal diameter of the pump discharge assembly piping."},
    {"efTransLenPreV", "The total length of transport pipe from pump discharge assembly to the "
                       "distribution valve, or to the manifold if no valve is used."},
    {"pmTransSizePreV", kTransportSizeTag},
    {"pmTransPCPreV", kPipeClassTag},
    {"pmValveModel", "Choose from the list of available automatic distributing valve models.  "
                     "Note: The last digit in the model number indicates the number of zones."},
    {"efTransLenPostV", "The total length of transport pipe from the distribution valve to the "
                        "manifold or header pipe.  Enter zero if no valve is used."},
    {"pmTransSizePostV", kTransportSizeTag},
    {"pmTransPCPostV", kPipeClassTag},
    {"efManifoldLength", "Length of header pipe feeding laterals in each zone."},
    {"pmManifoldSize",
     "Nominal diameter of the header pipe.  Choose from the list of standard sizes."},
    {"pmManifoldPC", kPipeClassTag},
    {"efManifoldLift", "The greatest difference in elevation between the liquid level in the "
                       "pump tank, and the distribution lateral or discharge point."},
    {"efLateralsPerCell", "Total number of distribution laterals being fed by a pumping unit "
                          "(single or multiple alternating pumps.)"},
    {"efLateralLength", "Length of each distribution lateral from first to last orifice.  Check "
                        "that the correct number of orifices is displayed in the output."},
    {"pmLateralSize",
     "Nominal diameter of distribution laterals.  Choose from the list of standard sizes."},
    {"pmLateralPC", "Choose from the list of standard pipe classes and schedules"},
    {"cboOrificeSize", "Actual diameter of orifices in distribution laterals.  Typical values "
                       "range from 1/8\" to 1/4\"."},
    {"cboOrificeSpacing", "Distance between orifices in distribution laterals.  Typical values "
                          "range from 2 feet for sand filters up to 6 feet for pressurized "
                          "drainfields, depending upon soil types and local regulations."},
    {"cboResidualHead", "Pressure head desired at most distant orifice in distribution lateral.  "
                        "Typical values range from 1 foot to 5 feet depending upon orifice size."},
    {"pmFlowmeter", "The nominal size of the in-line flow meter, if used."},
    {"efAddon", "The total of any losses not already accounted for above.\n\nWhen the Add-on "
                "friction head loss is used, the resulting system curve is approximated using a "
                "geometric progression."},
    {"efAddonLbl",
     "You may put your own description for the Add-on losses in this box (30 char max)."},
    {"efDesignFlowRate",
     "The approximate pump flow rate required to meet the system's hydraulic needs."},
};

// Holds three entries, and each names a control that kInputTags also names. Only the wording of
// the units differs.
const Tag kMetricInputTags[] = {
    {"cboOrificeSize", "Actual diameter of orifices in distribution laterals.  Typical values "
                       "range from 3mm to 6mm."},
    {"cboResidualHead", "Pressure head desired at most distant orifice in distribution lateral.  "
                        "Typical values range from 0.30m to 1.5m depending upon orifice size."},
    {"cboOrificeSpacing", "Distance between orifices in distribution laterals.  Typical values "
                          "range from 0.60m for sand filters up to 1.8m for pressurized "
                          "drainfields, depending upon soil types and local regulations."},
};

// Caption labels (and two repeated result fields) that carry the tag of another control.
struct Copy {
    // The control that receives a tag.
    const char *control;
    // The control whose tag is read at the moment copyTags runs, so that control's tag must
    // already be set.
    const char *from;
};

// Caption labels that repeat their input's tag. This table is copied after kInputTags and any
// metric override, so stOrificeSize, for example, gets the metric orifice text when the project is
// metric.
const Copy kInputLabelCopies[] = {
    {"stDischSize", "pmDischSize"},
    {"stTransLenPreV", "efTransLenPreV"},
    {"stTransSizePreV", "pmTransSizePreV"},
    {"stTransPCPreV", "pmTransPCPreV"},
    {"stValveModel", "pmValveModel"},
    {"stTransLenPostV", "efTransLenPostV"},
    {"stTransSizePostV", "pmTransSizePostV"},
    {"stTransPCPostV", "pmTransPCPostV"},
    {"stManifoldLift", "efManifoldLift"},
    {"stManifoldLength", "efManifoldLength"},
    {"stManifoldSize", "pmManifoldSize"},
    {"stManifoldPC", "pmManifoldPC"},
    {"stLateralsPerCell", "efLateralsPerCell"},
    {"stLateralLength", "efLateralLength"},
    {"stLateralSize", "pmLateralSize"},
    {"stLateralPC", "pmLateralPC"},
    {"stOrificeSpacing", "cboOrificeSpacing"},
    {"stOrificeSize", "cboOrificeSize"},
    {"stResidualHead", "cboResidualHead"},
    {"stFlowmeter", "pmFlowmeter"},
    {"stDesignFlowRate", "efDesignFlowRate"},
};

// Tags of the zone result fields, which show computed values rather than inputs.
const Tag kZoneResultTags[] = {
    {"efOrificeFlowRate", "The flow rate that will be delivered to the most distant orifice in a "
                          "lateral given the Residual Head and Orifice Size specified."},
    {"efOrificesPerZone", "The total number of orifices being dosed simultaneously by a single "
                          "pump during a pump cycle."},
    {"efActualFlowRate",
     "The design flow rate for a zone at the specified Residual Head and Orifice Size."},
    {"efLinesPerZone", "The total number of laterals being pressurized simultaneously by a single "
                       "pump during a pump cycle.  Equal to the Number of Laterals per Cell "
                       "divided by the number of zones per cell."},
    {"efPercentDiff", "The percent difference in flow rate across the distribution lateral.  This "
                      "value should not exceed 10 percent."},
};

// Besides the captions, efResidualHead2 and efManifoldLift2 and their captions repeat input
// values. They take the tags of cboResidualHead and efManifoldLift, so they follow the unit
// wording chosen for those inputs.
const Copy kZoneResultCopies[] = {
    {"stOrificeFlowRate", "efOrificeFlowRate"}, {"stOrificesperZone", "efOrificesPerZone"},
    {"stActualFlowRate", "efActualFlowRate"},   {"stLinesPerZone", "efLinesPerZone"},
    {"stPercentDiff", "efPercentDiff"},         {"efResidualHead2", "cboResidualHead"},
    {"efManifoldLift2", "efManifoldLift"},      {"stResidualhead2", "cboResidualHead"},
    {"stManifoldLift2", "efManifoldLift"},
};

// Tags of the head loss result fields, one for each part of the line from the discharge assembly
// to the laterals.
const Tag kLossTags[] = {
    {"efLateralHL", "The reduction in pressure head accross the length of a distribution lateral."},
    {"efValveHL", "The reduction in pressure head due to the flow through an automatic "
                  "distributing valve."},
    {"efManifoldHL",
     "The reduction in pressure head across the length of the distribution manifold."},
    {"efTransHLPreV", "The reduction in pressure head across the length of the transport pipe "
                      "from the pump's discharge assembly to the distribution valve, or to the "
                      "manifold if no distribution valve is used."},
    {"efTransHLPostV", "The reduction in pressure head across the length of the transport pipe "
                       "from the distribution valve to the distribution manifold."},
    {"efDischHL",
     "The reduction in pressure head due to the flow through the pump's discharge assembly."},
    {"efFlowmeterHL",
     "The reduction in pressure head due to the flow through the flow meter (optional)."},
    {"efAddonHL",
     "Any additional head losses which are not already accounted for in the system inputs."},
};

// Caption labels for the head loss fields, copied after kLossTags is set.
const Copy kLossCopies[] = {
    {"stLateralHL", "efLateralHL"},       {"stValveHL", "efValveHL"},
    {"stManifoldHL", "efManifoldHL"},     {"stTransHLPreV", "efTransHLPreV"},
    {"stTransHLPostV", "efTransHLPostV"}, {"stDischHL", "efDischHL"},
    {"stFlowmeterHL", "efFlowmeterHL"},   {"stAddonHL", "efAddonHL"},
};

// Tags of the pipe volume result fields.
const Tag kVolumeTags[] = {
    {"efVolTransPreV", "Volume of the transport line from the pump discharge assembly to the "
                       "distribution valve, or to the distribution manifold if no valve is "
                       "used."},
    {"efVolTransPostV", "Volume of the transport line from the distribution valve to the "
                        "distribution manifold.  Zero if no valve is used."},
    {"efVolMan", "Volume of the distribution manifold."},
    {"efVolLat", "Volume of all of the laterals in a single zone."},
    {"efTotalVolPreV", "Total volume of the lines before the distribution valve, or total volume "
                       "off all lines if no distribution valve is used."},
    {"efTotalVolPostV",
     "Total volume of the lines after the distribution valve.  Zero if no valve is used."},
};

// Caption labels for the volume fields, copied after kVolumeTags.
const Copy kVolumeCopies[] = {
    {"stVolTransPreV", "efVolTransPreV"},
    {"stVolTransPostV", "efVolTransPostV"},
    {"stVolMan", "efVolMan"},
    {"stVolLat", "efVolLat"},
    {"stTotalVolPreV", "efTotalVolPreV"},
    {"stTotalVolPostV", "efTotalVolPostV"},
};

// Tags of the two system totals, the pump flow rate and the total dynamic head.
const Tag kTotalTags[] = {
    {"efTotalFlowRate",
     "The flow rate required of the pump to satisfy the input design parameters."},
    {"efTDH", "The sum of the static lift, the desired residual head and the system headlosses."},
};

// Captions of the two totals, copied after kTotalTags.
const Copy kTotalCopies[] = {
    {"stTotalFlowRate", "efTotalFlowRate"},
    {"stTDH", "efTDH"},
};

// Taking the array by reference with its size N lets the range-for walk the whole fixed table
// without a separate count. A pointer cannot be passed here.
template <size_t N> void setTags(const wMain &window, const Tag (&tags)[N])
{
    for (const Tag &t : tags)
        ParamsControls::setTag(window, t.control, QString::fromUtf8(t.text));
}

// Reads each source tag at call time, so each copy table must run after the setTags call for the
// controls it reads from.
template <size_t N> void copyTags(const wMain &window, const Copy (&copies)[N])
{
    for (const Copy &c : copies)
        ParamsControls::setTag(window, c.control, ParamsControls::tag(window, c.from));
}

} // namespace

// Applies every help tag in dependency order, then builds the warning table. Params_Load calls it
// again when the project's unit system differs from the one the help was last written for.
void wMain::Setup_Help()
{
    // Passed to the error report to show how far the work got: 0 while tags are being set, 1 once
    // the warning table is being built.
    int32_t step = 0;
    try {
        setTags(*this, kStartTags);
        // Looks up the first element of the rbPressurized control array by name and index.
        QWidget *pressurized0 = control<QWidget>(QStringLiteral("rbPressurized"), 0);
        pressurized0->setToolTip(QString::fromLatin1(kPressurizedTag));
        // Makes the second element's tooltip the same text as the first's.
        control<QWidget>(QStringLiteral("rbPressurized"), 1)->setToolTip(pressurized0->toolTip());

        setTags(*this, kInputTags);
        // The metric wording replaces only the three unit-dependent input tags, and it must come
        // before copyTags so the captions copy the metric text.
        if (Globals::isMetric(Globals::MetricFlag))
            setTags(*this, kMetricInputTags);
        // Each copy below follows the setTags call for its source controls.
        copyTags(*this, kInputLabelCopies);
        setTags(*this, kZoneResultTags);
        copyTags(*this, kZoneResultCopies);
        setTags(*this, kLossTags);
        copyTags(*this, kLossCopies);
        setTags(*this, kVolumeTags);
        copyTags(*this, kVolumeCopies);
        setTags(*this, kTotalTags);
        copyTags(*this, kTotalCopies);

        // Records the unit system the help now describes; Params_Load compares it with the current
        // flag. Because it is set only after every tag, a throw earlier leaves the previous value
        // in place.
        m_helpMetric = Globals::isMetric(Globals::MetricFlag);
        // From here on, any failure belongs to the warning table.
        step = 1;
        // Fills WarningList and WarningText for the current unit flag. The callback lets
        // Warnings::build get the on-screen rectangle of any control it names.
        Warnings::build(WarningList, WarningText, Globals::MetricFlag, [this](const QString &name) {
            // Resolves the name to a widget on this window and returns its geometry as
            // WindowGeometry reports it.
            return WindowGeometry::rect(control<QWidget>(name));
        });
    } catch (...) {
        // Any exception is reported with the step reached and this method's name instead of being
        // passed on.
        ErrorReportingProperties::reportCurrent(step, QStringLiteral("Setup_Help"));
        // Returning here also skips QV_SetupHelp, so after a failure the tank package's tags are
        // not set.
        return;
    }
    // The tank package sets the tags of its own controls; it reports its own errors.
    QV_SetupHelp();
}
