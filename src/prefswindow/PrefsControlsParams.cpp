// The Pressurized and Non-Pressurized pages of the Preferences window: the default inputs of a
// new project, in rows of a right-aligned label and a field.
#include "prefswindow/PrefsControls.h"

namespace PrefsControls
{

using namespace ControlTable;
using K = Kind;

namespace
{
// Fifteen line sizes, used by every transport, lateral and manifold size popup on both pages. As
// in every list here, the choices are separated by bars.
constexpr const char *LINE_SIZES =
    "0.50|0.75|1.00|1.25|1.50|2.00|2.50|3.00|3.50|4.00|5.00|6.00|8.00|10.0|12.0";
// Six pipe classes, shared by every Pipe Class/Schedule popup on both pages.
constexpr const char *PIPE_CLASSES = "40|80|125|160|200|315";
// Eleven entries, None first, for both Distributing Valve Model popups.
constexpr const char *VALVES = "None|VX-01|VX-02|VX-03|VX-07|VX-08|VX-11|VX-12|VX-13|VX-14|VX-15";
// Six entries, None first, for both Flow Meter popups.
constexpr const char *FLOW_METERS = "None|0.625|0.75|1.0|1.5|2.0";
// Four sizes for both Discharge Assembly Size popups.
constexpr const char *DISCHARGE_SIZES = "1.00|1.25|1.50|2.00";
// Seven sizes written as inch fractions, offered only by the pressurized page's orifice size
// combo.
constexpr const char *ORIFICE_SIZES = "1/16|3/32|1/8|5/32|3/16|7/32|1/4";
// Seven spacings in feet, from 1.0 to 4.0 in steps of 0.5.
constexpr const char *ORIFICE_SPACINGS = "1.0|1.5|2.0|2.5|3.0|3.5|4.0";
// Five heads in feet, from 1.0 to 5.0.
constexpr const char *RESIDUAL_HEADS = "1.0|2.0|3.0|4.0|5.0";

// Labels are right-aligned and may wrap, for long texts such as Residual Head at Last Orifice in a
// 200-wide cell.
constexpr unsigned LBL = Small | AlignRight | Wrap;
// Fields here are left-aligned, unlike the right-aligned number fields of the Settings page.
constexpr unsigned FIELD = Small | AlignLeft;
// Popups and combos carry the Checked flag, as the Doses/Day popup does on Settings.
constexpr unsigned POPUP = Small | Checked;
// A text-only field, the Add-on Label, wires TextChange alone.
constexpr const char *EF = "TextChange";
// Numeric fields also wire KeyDown; several event names share one string, separated by spaces.
constexpr const char *NUMBER = "KeyDown TextChange";
// Popups wire Change alone.
constexpr const char *PM = "Change";
// Combo rows wire more events than any other kind here, and they name the text event TextChanged
// rather than the TextChange used by Edit rows.
constexpr const char *CBO = "KeyDown TextChanged LostFocus Change";
} // namespace

// The page has two columns of label and control: labels at x 55 and 351, each 200 wide, with their
// controls at 261 and 557, 6 pixels after each label ends. Rows step about 27 pixels, from y 90 to
// 360, inside the 328-high group. The Add-on Label row narrows its label to 118, so its 139-wide
// field starts at 478 and still ends at 617 like the others. In the hidden unit switch, US, index
// 0, starts checked and sits left of Metric although it is listed after it.
const QList<Row> &pressurized()
{
    // G names this page's group, the parent given to most rows below.
    constexpr const char *G = "fraParameters";
    // clang-format off
    static const QList<Row> rows = {
        {1, "fraParameters", -1, K::Group, nullptr, 44, 59, 615, 328, "Default Input Parameters", 0, Small | Bold, ""},
        {2, "stPDischSize", -1, K::Label, G, 55, 90, 200, 16, "Discharge Assembly Size (inches)", -1, LBL, ""},
        {3, "pmPDischSize", -1, K::Popup, G, 261, 88, 60, 21, DISCHARGE_SIZES, 8, POPUP, PM},
        {4, "stPManifoldLift", -1, K::Label, G, 351, 90, 200, 17, "Lift to Manifold (feet)", -1, LBL, ""},
        {5, "efPManifoldLift", -1, K::Edit, G, 557, 88, 60, 19, "0.00", 2, FIELD, NUMBER},
        {6, "stPTransLenPreV", -1, K::Label, nullptr, 55, 118, 200, 16, "Transport Length Before Valve (feet)", -1, LBL, ""},
        {7, "efPTransLenPreV", -1, K::Edit, G, 261, 115, 60, 19, "0.00", 60, FIELD, NUMBER},
        {8, "stPLateralsPerCell", -1, K::Label, G, 351, 119, 200, 17, "Number of Laterals per Cell", -1, LBL, ""},
        {9, "efPLateralsPerCell", -1, K::Edit, G, 557, 115, 60, 19, "0", 70, FIELD, NUMBER},
        {10, "stPTransPCPreV", -1, K::Label, G, 55, 144, 200, 16, "Transport Pipe Class/Schedule", -1, LBL, ""},
        {11, "pmPTransPCPreV", -1, K::Popup, G, 261, 142, 60, 21, PIPE_CLASSES, 73, POPUP, PM},
        {12, "stPLateralLength", -1, K::Label, G, 351, 146, 200, 17, "Lateral Length (feet)", -1, LBL, ""},
        {13, "efPLateralLength", -1, K::Edit, G, 557, 142, 60, 19, "0.00", 3, FIELD, NUMBER},
        {14, "stPTransSizePreV", -1, K::Label, nullptr, 55, 171, 200, 16, "Transport Line Size (inches)", -1, LBL, ""},
        {15, "pmPTransSizePreV", -1, K::Popup, G, 261, 169, 60, 21, LINE_SIZES, 10, POPUP, PM},
        {16, "stPLateralPC", -1, K::Label, G, 351, 171, 200, 17, "Lateral Pipe Class/Schedule", -1, LBL, ""},
        {17, "pmPLateralPC", -1, K::Popup, G, 557, 169, 60, 21, PIPE_CLASSES, 14, POPUP, PM},
        {18, "stPValveModel", -1, K::Label, G, 55, 198, 200, 16, "Distributing Valve Model", -1, LBL, ""},
        {19, "pmPValveModel", -1, K::Popup, G, 261, 196, 60, 21, VALVES, 13, POPUP, PM},
        {20, "stPLateralSize", -1, K::Label, G, 351, 198, 200, 17, "Lateral Line Size (inches)", -1, LBL, ""},
        {21, "pmPLateralSize", -1, K::Popup, G, 557, 196, 60, 21, LINE_SIZES, 6, POPUP, PM},
        {22, "stPTransLenPostV", -1, K::Label, nullptr, 55, 225, 200, 16, "Transport Length After Valve (feet)", -1, LBL, ""},
        {23, "efPTransLenPostV", -1, K::Edit, G, 261, 223, 60, 19, "0.00", 69, FIELD, NUMBER},
        {24, "stPOrificeSize", -1, K::Label, G, 351, 227, 200, 17, "Orifice Size (inches)", -1, LBL, ""},
        {25, "cboPOrificeSize", -1, K::Combo, G, 557, 223, 60, 19, ORIFICE_SIZES, 51, POPUP, CBO},
        {26, "stPResidualHead", -1, K::Label, G, 351, 252, 200, 17, "Residual Head at Last Orifice (feet)", -1, LBL, ""},
        {27, "cboPResidualHead", -1, K::Combo, G, 557, 248, 60, 19, RESIDUAL_HEADS, 57, POPUP, CBO},
        {28, "stPTransPCPostV", -1, K::Label, G, 55, 252, 200, 16, "Transport Pipe Class/Schedule", -1, LBL, ""},
        {29, "pmPTransPCPostV", -1, K::Popup, G, 261, 250, 60, 21, PIPE_CLASSES, 63, POPUP, PM},
        {30, "stPOrificeSpacing", -1, K::Label, G, 351, 279, 200, 17, "Orifice Spacing (feet)", -1, LBL, ""},
        {31, "cboPOrificeSpacing", -1, K::Combo, G, 557, 275, 60, 19, ORIFICE_SPACINGS, 54, POPUP, CBO},
        {32, "stPTransSizePostV", -1, K::Label, G, 55, 279, 200, 16, "Transport Line Size (inches)", -1, LBL, ""},
        {33, "pmPTransSizePostV", -1, K::Popup, G, 261, 277, 60, 21, LINE_SIZES, 78, POPUP, PM},
        {34, "stPManifoldLength", -1, K::Label, G, 55, 306, 200, 16, "Manifold Length (feet)", -1, LBL, ""},
        {35, "efPManifoldLength", -1, K::Edit, G, 261, 304, 60, 19, "0.00", 0, FIELD, NUMBER},
        {36, "stPFlowmeter", -1, K::Label, G, 351, 306, 200, 17, "Flow Meter (inches)", -1, LBL, ""},
        {37, "pmPFlowmeter", -1, K::Popup, G, 557, 304, 60, 21, FLOW_METERS, 7, POPUP, PM},
        {38, "stPManifoldPC", -1, K::Label, nullptr, 55, 333, 200, 16, "Manifold Pipe Class/Schedule", -1, LBL, ""},
        {39, "pmPManifoldPC", -1, K::Popup, G, 261, 331, 60, 21, PIPE_CLASSES, 11, POPUP, PM},
        {40, "stPAddon", -1, K::Label, G, 351, 333, 200, 17, "'Add-on' Friction Losses (feet)", -1, LBL, ""},
        {41, "efPAddon", -1, K::Edit, G, 557, 331, 60, 19, "0.00", 5, FIELD, NUMBER},
        {42, "stPManifoldSize", -1, K::Label, nullptr, 55, 360, 200, 16, "Manifold Line Size (inches)", -1, LBL, ""},
        {43, "pmPManifoldSize", -1, K::Popup, nullptr, 261, 358, 60, 21, LINE_SIZES, 8, POPUP, PM},
        {44, "stPAddonLbl", -1, K::Label, G, 351, 360, 118, 17, "'Add-on' Label", -1, LBL, ""},
        {45, "efPAddonLbl", -1, K::Edit, G, 478, 358, 139, 19, "'Add-On' Friction Losses", 81, FIELD, EF},
        // The unit switch of the page; it works hidden, from the window's opening.
        {46, "GroupBox3", -1, K::Group, nullptr, 44, 399, 615, 33, "", 11, Hidden | Disabled, ""},
        {47, "StaticText1", -1, K::Label, "GroupBox3", 55, 405, 254, 20, "Switch between defaults for US or Metric units:", -1, Small | AlignLeft, ""},
        {48, "rbPUSMetric", 1, K::Radio, "GroupBox3", 449, 405, 100, 20, "Metric Units", 0, Small, "Action"},
        {49, "rbPUSMetric", 0, K::Radio, "GroupBox3", 338, 405, 100, 20, "US Units", 1, Small | Checked, "Action"},
    };
    // clang-format on
    return rows;
}

// Laid out like the pressurized page, but mostly in the left column, from Discharge Assembly Size
// at y 90 down to Design Flow Rate at 333. Only Flow Meter, Add-on Friction Losses and the Add-on
// Label fill the right column, in its top three rows. Popups here are 19 high, against 21 on the
// pressurized page. GroupBox4 repeats the hidden US or Metric switch, with US, index 0, checked.
const QList<Row> &nonPressurized()
{
    // G is this page's own group name, so child rows attach to fraParameters1 and not to the
    // pressurized page's group.
    constexpr const char *G = "fraParameters1";
    // clang-format off
    static const QList<Row> rows = {
        {1, "fraParameters1", -1, K::Group, nullptr, 44, 59, 615, 328, "Default Input Parameters", 0, Small | Bold, ""},
        {2, "stNPDischSize", -1, K::Label, G, 55, 90, 200, 16, "Discharge Assembly Size (inches)", -1, LBL, ""},
        {3, "pmNPDischSize", -1, K::Popup, G, 261, 88, 60, 19, DISCHARGE_SIZES, 5, POPUP, PM},
        {4, "stNPFlowmeter", -1, K::Label, G, 351, 90, 200, 16, "Flow Meter (inches)", -1, LBL, ""},
        {5, "pmNPFlowmeter", -1, K::Popup, G, 557, 88, 60, 19, FLOW_METERS, 4, POPUP, PM},
        {6, "stNPTransLenPreV", -1, K::Label, G, 55, 118, 200, 16, "Transport Length Before Valve (feet)", -1, LBL, ""},
        {7, "efNPTransLenPreV", -1, K::Edit, G, 261, 115, 60, 19, "0.00", 0, FIELD, NUMBER},
        {8, "stNPAddon", -1, K::Label, G, 351, 117, 200, 16, "'Add-on' Friction Losses (feet)", -1, LBL, ""},
        {9, "efNPAddon", -1, K::Edit, G, 557, 115, 60, 19, "0.00", 3, FIELD, NUMBER},
        {10, "stNPTransPCPreV", -1, K::Label, G, 55, 144, 200, 16, "Transport Pipe Class/Schedule", -1, LBL, ""},
        {11, "pmNPTransPCPreV", -1, K::Popup, G, 261, 142, 60, 19, PIPE_CLASSES, 6, POPUP, PM},
        {12, "stNPAddonLbl", -1, K::Label, G, 351, 144, 118, 17, "'Add-on' Label", -1, LBL, ""},
        {13, "efNPAddonLbl", -1, K::Edit, G, 478, 142, 139, 19, "'Add-On' Friction Losses", 40, FIELD, EF},
        {14, "stNPTransSizePreV", -1, K::Label, G, 55, 171, 200, 16, "Transport Line Size (inches)", -1, LBL, ""},
        {15, "pmNPTransSizePreV", -1, K::Popup, G, 261, 169, 60, 19, LINE_SIZES, 7, POPUP, PM},
        {16, "stNPValveModel", -1, K::Label, G, 55, 198, 200, 16, "Distributing Valve Model", -1, LBL, ""},
        {17, "pmNPValveModel", -1, K::Popup, G, 261, 196, 60, 19, VALVES, 8, POPUP, PM},
        {18, "stNPTransLenPostv", -1, K::Label, G, 55, 225, 200, 16, "Transport Length After Valve (feet)", -1, LBL, ""},
        {19, "efNPTransLenPostV", -1, K::Edit, G, 261, 223, 60, 19, "0.00", 26, FIELD, NUMBER},
        {20, "stNPTransPCPostV", -1, K::Label, G, 55, 252, 200, 16, "Transport Pipe Class/Schedule", -1, LBL, ""},
        {21, "pmNPTransPCPostV", -1, K::Popup, G, 261, 250, 60, 19, PIPE_CLASSES, 29, POPUP, PM},
        {22, "stNPTransSizePostV", -1, K::Label, G, 55, 279, 200, 16, "Transport Line Size (inches)", -1, LBL, ""},
        {23, "pmNPTransSizePostV", -1, K::Popup, G, 261, 277, 60, 19, LINE_SIZES, 31, POPUP, PM},
        {24, "stNPManifoldLift", -1, K::Label, G, 55, 306, 200, 16, "Lift to Discharge (feet)", -1, LBL, ""},
        {25, "efNPDischargeLift", -1, K::Edit, G, 261, 304, 60, 19, "0.00", 34, FIELD, NUMBER},
        {26, "stNPDesignFlowRate", -1, K::Label, G, 55, 333, 200, 16, "Design Flow Rate (gpm)", -1, LBL, ""},
        {27, "efNPDesignFlow", -1, K::Edit, G, 261, 331, 60, 19, "0.00", 37, FIELD, NUMBER},
        {28, "GroupBox4", -1, K::Group, nullptr, 44, 399, 615, 33, "", 1, Hidden | Disabled, ""},
        {29, "StaticText2", -1, K::Label, "GroupBox4", 55, 405, 254, 20, "Switch between defaults for US or Metric units:", -1, Small | AlignLeft, ""},
        {30, "rbNPUSMetric", 1, K::Radio, "GroupBox4", 449, 405, 100, 20, "Metric Units", 0, Small, "Action"},
        {31, "rbNPUSMetric", 0, K::Radio, "GroupBox4", 338, 405, 100, 20, "US Units", 1, Small | Checked, "Action"},
    };
    // clang-format on
    return rows;
}

} // namespace PrefsControls
