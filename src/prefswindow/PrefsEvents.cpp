// The Preferences window's binding table: which handler answers each event its controls wire.
#include "prefswindow/Preferences.h"
#include "prefswindow/PrefsControls.h"

namespace PrefsControls
{

// Builds the binding table once, on the first call, as a function-local static; every later call
// returns the same list. A control can have several rows, one per event. For example,
// cboPOrificeSize has TextChanged, LostFocus, Change and KeyDown rows, and its first three
// handlers all store the same member. KeyDown rows name the bool filters in PrefsEntryChecks.cpp.
// A radio array such as rbPressurized has a single Action row whose handler takes the element
// index. A handler not listed here is never reached from its control.
const QList<ControlEvent<Preferences>> &events()
{
    // clang-format off
    static const QList<ControlEvent<Preferences>> table = {
        // The buttons under the tab panel.
        {"pbDefaults", On::Action, &Preferences::pbDefaults_Action},
        {"pbCancel", On::Action, &Preferences::pbCancel_Action},
        {"pbOK", On::Action, &Preferences::pbOK_Action},
        // General and Settings.
        {"rbPressurized", On::Action, &Preferences::rbPressurized_Action},
        {"cbUpdate", On::Action, &Preferences::cbUpdate_Action},
        {"cbMetricFlag", On::Action, &Preferences::cbMetricFlag_Action},
        {"rbProjectType", On::Action, &Preferences::rbProjectType_Action},
        {"rbDosing", On::Action, &Preferences::rbDosing_Action},
        {"cbWOOverride", On::Action, &Preferences::cbWOOverride_Action},
        {"cbAnalogTimer", On::Action, &Preferences::cbAnalogTimer_Action},
        {"cbColdWeather", On::Action, &Preferences::cbColdWeather_Action},
        {"rbColdWeather", On::Action, &Preferences::rbColdWeather_Action},
        {"efHWA", On::TextChange, &Preferences::efHWA_TextChange},
        {"efPumpOn", On::TextChange, &Preferences::efPumpOn_TextChange},
        {"efPumpOff", On::TextChange, &Preferences::efPumpOff_TextChange},
        {"efReserve", On::TextChange, &Preferences::efReserve_TextChange},
        {"efSurge", On::TextChange, &Preferences::efSurge_TextChange},
        {"efGalsPerDay", On::TextChange, &Preferences::efGalsPerDay_TextChange},
        {"pmTimerDose", On::Change, &Preferences::pmTimerDose_Change},
        {"efTankDepth", On::TextChange, &Preferences::efTankDepth_TextChange},
        // Pressurized and Non-Pressurized.
        {"pmPDischSize", On::Change, &Preferences::pmPDischSize_Change},
        {"efPManifoldLift", On::TextChange, &Preferences::efPManifoldLift_TextChange},
        {"efPTransLenPreV", On::TextChange, &Preferences::efPTransLenPreV_TextChange},
        {"efPLateralsPerCell", On::TextChange, &Preferences::efPLateralsPerCell_TextChange},
        {"pmPTransPCPreV", On::Change, &Preferences::pmPTransPCPreV_Change},
        {"efPLateralLength", On::TextChange, &Preferences::efPLateralLength_TextChange},
        {"pmPTransSizePreV", On::Change, &Preferences::pmPTransSizePreV_Change},
        {"pmPLateralPC", On::Change, &Preferences::pmPLateralPC_Change},
        {"pmPValveModel", On::Change, &Preferences::pmPValveModel_Change},
        {"pmPLateralSize", On::Change, &Preferences::pmPLateralSize_Change},
        {"efPTransLenPostV", On::TextChange, &Preferences::efPTransLenPostV_TextChange},
        {"cboPOrificeSize", On::TextChanged, &Preferences::cboPOrificeSize_TextChanged},
        {"cboPOrificeSize", On::LostFocus, &Preferences::cboPOrificeSize_LostFocus},
        {"cboPOrificeSize", On::Change, &Preferences::cboPOrificeSize_Change},
        {"cboPResidualHead", On::TextChanged, &Preferences::cboPResidualHead_TextChanged},
        {"cboPResidualHead", On::LostFocus, &Preferences::cboPResidualHead_LostFocus},
        {"cboPResidualHead", On::Change, &Preferences::cboPResidualHead_Change},
        {"pmPTransPCPostV", On::Change, &Preferences::pmPTransPCPostV_Change},
        {"cboPOrificeSpacing", On::TextChanged, &Preferences::cboPOrificeSpacing_TextChanged},
        {"cboPOrificeSpacing", On::LostFocus, &Preferences::cboPOrificeSpacing_LostFocus},
        {"cboPOrificeSpacing", On::Change, &Preferences::cboPOrificeSpacing_Change},
        {"pmPTransSizePostV", On::Change, &Preferences::pmPTransSizePostV_Change},
        {"efPManifoldLength", On::TextChange, &Preferences::efPManifoldLength_TextChange},
        {"pmPFlowmeter", On::Change, &Preferences::pmPFlowmeter_Change},
        {"pmPManifoldPC", On::Change, &Preferences::pmPManifoldPC_Change},
        {"efPAddon", On::TextChange, &Preferences::efPAddon_TextChange},
        {"pmPManifoldSize", On::Change, &Preferences::pmPManifoldSize_Change},
        {"efPAddonLbl", On::TextChange, &Preferences::efPAddonLbl_TextChange},
        {"rbPUSMetric", On::Action, &Preferences::rbPUSMetric_Action},
        {"pmNPDischSize", On::Change, &Preferences::pmNPDischSize_Change},
        {"pmNPFlowmeter", On::Change, &Preferences::pmNPFlowmeter_Change},
        {"efNPTransLenPreV", On::TextChange, &Preferences::efNPTransLenPreV_TextChange},
        {"efNPAddon", On::TextChange, &Preferences::efNPAddon_TextChange},
        {"pmNPTransPCPreV", On::Change, &Preferences::pmNPTransPCPreV_Change},
        {"efNPAddonLbl", On::TextChange, &Preferences::efNPAddonLbl_TextChange},
        {"pmNPTransSizePreV", On::Change, &Preferences::pmNPTransSizePreV_Change},
        {"pmNPValveModel", On::Change, &Preferences::pmNPValveModel_Change},
        {"efNPTransLenPostV", On::TextChange, &Preferences::efNPTransLenPostV_TextChange},
        {"pmNPTransPCPostV", On::Change, &Preferences::pmNPTransPCPostV_Change},
        {"pmNPTransSizePostV", On::Change, &Preferences::pmNPTransSizePostV_Change},
        {"efNPDischargeLift", On::TextChange, &Preferences::efNPDischargeLift_TextChange},
        {"efNPDesignFlow", On::TextChange, &Preferences::efNPDesignFlow_TextChange},
        {"rbNPUSMetric", On::Action, &Preferences::rbNPUSMetric_Action},
        // The number fields' key filters.
        {"efPTransLenPreV", On::KeyDown, &Preferences::efPTransLenPreV_KeyDown},
        {"efPTransLenPostV", On::KeyDown, &Preferences::efPTransLenPostV_KeyDown},
        {"efPManifoldLift", On::KeyDown, &Preferences::efPManifoldLift_KeyDown},
        {"efPManifoldLength", On::KeyDown, &Preferences::efPManifoldLength_KeyDown},
        {"efPLateralsPerCell", On::KeyDown, &Preferences::efPLateralsPerCell_KeyDown},
        {"efPLateralLength", On::KeyDown, &Preferences::efPLateralLength_KeyDown},
        {"cboPOrificeSize", On::KeyDown, &Preferences::cboPOrificeSize_KeyDown},
        {"cboPOrificeSpacing", On::KeyDown, &Preferences::cboPOrificeSpacing_KeyDown},
        {"cboPResidualHead", On::KeyDown, &Preferences::cboPResidualHead_KeyDown},
        {"efPAddon", On::KeyDown, &Preferences::efPAddon_KeyDown},
        {"efNPTransLenPreV", On::KeyDown, &Preferences::efNPTransLenPreV_KeyDown},
        {"efNPTransLenPostV", On::KeyDown, &Preferences::efNPTransLenPostV_KeyDown},
        {"efNPDischargeLift", On::KeyDown, &Preferences::efNPDischargeLift_KeyDown},
        {"efNPDesignFlow", On::KeyDown, &Preferences::efNPDesignFlow_KeyDown},
        {"efNPAddon", On::KeyDown, &Preferences::efNPAddon_KeyDown},
        // Pipes.
        {"lbPipeType", On::Change, &Preferences::lbPipeType_Change},
        {"rbUSMetricPipe", On::Action, &Preferences::rbUSMetricPipe_Action},
        {"lbPipeCoeff", On::Change, &Preferences::lbPipeCoeff_Change},
        // Tanks.
        {"efTankSize", On::KeyDown, &Preferences::efTankSize_KeyDown},
        {"efTankHeight", On::KeyDown, &Preferences::efTankHeight_KeyDown},
        {"efTankInvertHeight", On::KeyDown, &Preferences::efTankInvertHeight_KeyDown},
        {"efTankGals", On::KeyDown, &Preferences::efTankGals_KeyDown},
    };
    // clang-format on
    return table;
}

} // namespace PrefsControls
