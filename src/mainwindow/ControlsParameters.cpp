// The Parameters page: input parameters, calculated results, messages and warning markers.
#include "mainwindow/MainWindowTables.h"

#include <algorithm>

namespace MainWindowTables
{
namespace
{

using K = Kind;
// Flags for the captions beside input and result fields: small text, right-aligned against the
// field they describe, and wrapped when the caption is wider than its box. Captions that end in a
// unit in parentheses, such as "Lateral Length (feet)" or "(gpm)", add Unit as well. Captions with
// no unit, such as the pipe class and count captions, leave it out.
constexpr unsigned LBL = Small | AlignRight | Wrap;
// Used only for the Pipe Volumes captions. It lacks Wrap, so those captions stay on one line in
// their 20-pixel-high boxes.
constexpr unsigned LBL1 = Small | AlignRight; // single line
// Flags for the typed input fields on Input Parameters. The bits are the same as LBL1. The design
// flow rate field adds Hidden, and the "'Add-on' Friction Losses" caption field adds FileText.
constexpr unsigned IN = Small | AlignRight;
// Flags for the result fields under Calculations, Static Heads, Frictional Head Losses and Size
// Pump For. ReadOnly keeps the user from typing into them. TakesTab is the only bit that sets
// these apart from the Pipe Volumes results.
constexpr unsigned RES = Small | AlignRight | ReadOnly | TakesTab;
// Used only for the result fields of the Pipe Volumes box.
constexpr unsigned RESV = Small | AlignRight | ReadOnly; // Tab moves on
// Flags for the popups and combo boxes on Input Parameters: small text and no alignment bit.
constexpr unsigned PM = Small;
// Bold titles for all seven group boxes. Pipe Volumes combines this with Size12.
constexpr unsigned GB = Bold;
// Space-separated event names wired to each numeric Edit on Input Parameters, from the section
// lengths down to efAddon. The efAddonLbl caption field wires only "TextChange KeyDown" instead.
// The combo boxes spell out their own lists with Change and TextChanged. Result fields wire no
// events at all.
constexpr const char *EF3 = "KeyDown TextChange LostFocus";

// Each of these names equals the name of a group row in the table, so a row whose parent column
// holds one sits inside that box. Rows whose parent is nullptr, namely the group boxes and the
// cvAlert markers, sit directly on the page.
const char *const P = "gbParameters";
// Parent of the seven read-only results under "Calculations".
const char *const C = "gbCalculation";
// Parent of the eight head-loss results, including the flow meter and add-on losses.
const char *const F = "gbFrictionalHeadLoss";
// Parent of the two static-head results, the lift to the manifold and the residual head.
const char *const SH = "gbStaticHead";
// Parent of the six volume results, which use LBL1 captions and RESV fields.
const char *const V = "gbPipeVolumes";
// Parent of the design flow rate and total dynamic head results.
const char *const SP = "gbSizePump";
// Parent of efMsgBox, the only TextArea on the page. Its group row has an empty title.
const char *const M = "gbMsgBox";

// Writes the rows grouped box by box, then sorts them on each row's order field. Because
// std::stable_sort is used, rows with equal order keep the sequence in which they are written
// here. For example, two rows that both have order 0 stay in written order, while a row with order
// 3 moves after every row with order 0 to 2. The array elements of cvAlert share one name and are
// told apart by the index column, 0 to 16. Only element 0 lacks Hidden.
QList<Row> build()
{
    // clang-format off
    QList<Row> rows = {
        // Group boxes, directly on the page.
        {38, "gbParameters", -1, K::Group, nullptr, 32, 45, 328, 645, "Input Parameters", 0, GB, ""},
        {1, "gbCalculation", -1, K::Group, nullptr, 372, 45, 322, 215, "Calculations", 3, GB, ""},
        {21, "gbFrictionalHeadLoss", -1, K::Group, nullptr, 372, 271, 323, 241, "Frictional Head Losses", 1, GB, ""},
        {89, "gbMsgBox", -1, K::Group, nullptr, 372, 533, 617, 156, "", 4, GB, ""},
        {16, "gbStaticHead", -1, K::Group, nullptr, 706, 45, 279, 81, "Static Heads", 2, GB, ""},
        {113, "gbPipeVolumes", -1, K::Group, nullptr, 706, 141, 279, 197, "Pipe Volumes", 5, GB | Size12, ""},
        {91, "gbSizePump", -1, K::Group, nullptr, 707, 350, 279, 83, "Size Pump For", 6, GB, ""},

        // Input Parameters.
        {83, "stDischSize", -1, K::Label, P, 53, 73, 200, 16, "Discharge Assembly Size (inches)", -1, LBL | Unit, ""},
        {84, "pmDischSize", -1, K::Popup, P, 262, 71, 65, 20, "", 0, PM, "Change"},
        {39, "stTransLenPreV", -1, K::Label, P, 53, 99, 200, 16, "Transport Length Before Valve (feet)", -1, LBL | Unit, ""},
        {40, "efTransLenPreV", -1, K::Edit, P, 262, 97, 65, 19, "0.00", 1, IN, EF3},
        {42, "stTransPCPreV", -1, K::Label, P, 53, 126, 200, 16, "Transport Pipe Class/Schedule", -1, LBL, ""},
        {41, "pmTransPCPreV", -1, K::Popup, P, 262, 124, 65, 20, "", 2, PM, "Change"},
        {43, "stTransSizePreV", -1, K::Label, P, 53, 153, 200, 16, "Transport Line Size (inches)", -1, LBL | Unit, ""},
        {44, "pmTransSizePreV", -1, K::Popup, P, 262, 151, 65, 20, "", 3, PM, "Change"},
        {45, "sepParameters1", -1, K::Separator, P, 47, 177, 287, 2, "", -1, 0, ""},
        {47, "stValveModel", -1, K::Label, P, 53, 190, 200, 16, "Distributing Valve Model", -1, LBL, ""},
        {46, "pmValveModel", -1, K::Popup, P, 262, 187, 65, 20,
         "None|VX-01|VX-02|VX-03|VX-07|VX-08|VX-11|VX-12|VX-13|VX-14|VX-15", 4, PM, "Change"},
        {62, "sepParameters2", -1, K::Separator, P, 47, 212, 287, 2, "", -1, 0, ""},
        {48, "stTransLenPostV", -1, K::Label, P, 53, 225, 200, 16, "Transport Length After Valve (feet)", -1, LBL | Unit, ""},
        {49, "efTransLenPostV", -1, K::Edit, P, 262, 223, 65, 19, "0.00", 5, IN, EF3},
        {50, "stTransPCPostV", -1, K::Label, P, 53, 252, 200, 16, "Transport Pipe Class/Schedule", -1, LBL, ""},
        {51, "pmTransPCPostV", -1, K::Popup, P, 262, 250, 65, 20, "", 6, PM, "Change"},
        {52, "stTransSizePostV", -1, K::Label, P, 53, 279, 200, 16, "Transport Line Size (inches)", -1, LBL | Unit, ""},
        {53, "pmTransSizePostV", -1, K::Popup, P, 262, 277, 65, 20, "", 7, PM, "Change"},
        {63, "sepParameters3", -1, K::Separator, P, 47, 304, 287, 2, "", -1, 0, ""},
        {56, "stManifoldLift", -1, K::Label, P, 53, 318, 200, 16, "Max Elevation Lift (feet)", -1, LBL | Unit, ""},
        {57, "efManifoldLift", -1, K::Edit, P, 262, 316, 65, 19, "0.00", 8, IN, EF3},
        {59, "stManifoldLength", -1, K::Label, P, 53, 345, 200, 16, "Manifold Length (feet)", -1, LBL | Unit, ""},
        {58, "efManifoldLength", -1, K::Edit, P, 262, 344, 65, 19, "0.00", 9, IN, EF3},
        {60, "stManifoldPC", -1, K::Label, P, 53, 373, 200, 16, "Manifold Pipe Class/Schedule", -1, LBL, ""},
        {61, "pmManifoldPC", -1, K::Popup, P, 262, 371, 65, 20, "", 10, PM, "Change"},
        {54, "stManifoldSize", -1, K::Label, P, 53, 399, 200, 16, "Manifold Line Size (inches)", -1, LBL | Unit, ""},
        {55, "pmManifoldSize", -1, K::Popup, P, 262, 398, 65, 20, "", 11, PM, "Change"},
        {64, "sepParameters4", -1, K::Separator, P, 47, 424, 287, 2, "", -1, 0, ""},
        {69, "stLateralsPerCell", -1, K::Label, P, 53, 439, 200, 16, "Number of Laterals per Cell", -1, LBL, ""},
        {65, "efLateralsPerCell", -1, K::Edit, P, 262, 438, 65, 19, "0", 12, IN, EF3},
        {68, "stLateralLength", -1, K::Label, P, 53, 466, 200, 16, "Lateral Length (feet)", -1, LBL | Unit, ""},
        {66, "efLateralLength", -1, K::Edit, P, 262, 465, 65, 19, "0.00", 13, IN, EF3},
        {67, "stLateralPC", -1, K::Label, P, 53, 494, 200, 16, "Lateral Pipe Class/Schedule", -1, LBL, ""},
        {78, "pmLateralPC", -1, K::Popup, P, 262, 492, 65, 20, "", 14, PM, "Change"},
        {77, "stLateralSize", -1, K::Label, P, 53, 520, 200, 16, "Lateral Line Size (inches)", -1, LBL | Unit, ""},
        {76, "pmLateralSize", -1, K::Popup, P, 262, 519, 65, 20, "", 15, PM, "Change"},
        {82, "stOrificeSize", -1, K::Label, P, 53, 547, 200, 16, "Orifice Size (inches)", -1, LBL | Unit, ""},
        {81, "cboOrificeSize", -1, K::Combo, P, 262, 545, 65, 19, "", 16, PM, "KeyDown Change LostFocus TextChanged"},
        {80, "stOrificeSpacing", -1, K::Label, P, 53, 574, 200, 16, "Orifice Spacing (feet)", -1, LBL | Unit, ""},
        {79, "cboOrificeSpacing", -1, K::Combo, P, 262, 572, 65, 19, "", 17, PM, "KeyDown TextChanged LostFocus Change"},
        {88, "stResidualHead", -1, K::Label, P, 53, 601, 200, 16, "Residual Head at Last Orifice (feet)", -1, LBL | Unit, ""},
        {87, "cboResidualHead", -1, K::Combo, P, 262, 599, 65, 19, "", 18, PM, "KeyDown TextChanged LostFocus Change"},
        {85, "stDesignFlowRate", -1, K::Label, P, 47, 617, 200, 16, "Design Flow Rate (gal)", -1, LBL | Unit | Hidden, ""},
        {86, "efDesignFlowRate", -1, K::Edit, P, 53, 617, 65, 19, "0.00", 22, IN | Hidden, EF3},
        {73, "sepParameters5", -1, K::Separator, P, 47, 625, 287, 2, "", -1, 0, ""},
        {74, "stFlowmeter", -1, K::Label, P, 53, 637, 200, 16, "Flow Meter (inches)", -1, LBL | Unit, ""},
        {72, "pmFlowmeter", -1, K::Popup, P, 262, 635, 65, 20, "", 19, PM, "Change"},
        {70, "efAddonLbl", -1, K::Edit, P, 76, 662, 144, 19, "'Add-on' Friction Losses", 20, IN | FileText, "TextChange KeyDown"},
        {75, "stAddOn", -1, K::Label, P, 203, 663, 50, 16, "(feet)", -1, LBL | Unit, ""},
        {71, "efAddon", -1, K::Edit, P, 262, 662, 65, 19, "0.00", 21, IN, EF3},

        // Calculations.
        {3, "stOrificeFlowRate", -1, K::Label, C, 385, 71, 215, 17, "Minimum Flow Rate per Orifice (gpm)", -1, LBL | Unit, ""},
        {2, "efOrificeFlowRate", -1, K::Edit, C, 609, 70, 49, 19, "0.00", 0, RES, ""},
        {4, "stOrificesperZone", -1, K::Label, C, 385, 98, 215, 17, "Number of Orifices per Zone", -1, LBL, ""},
        {5, "efOrificesPerZone", -1, K::Edit, C, 609, 97, 49, 19, "0", 1, RES, ""},
        {6, "stActualFlowRate", -1, K::Label, C, 385, 125, 215, 17, "Total Flow Rate per Zone (gpm)", -1, LBL | Unit, ""},
        {7, "efActualFlowRate", -1, K::Edit, C, 609, 124, 49, 19, "0.0", 2, RES, ""},
        {9, "stLinesPerZone", -1, K::Label, C, 385, 152, 215, 17, "Number of Laterals per Zone", -1, LBL, ""},
        {8, "efLinesPerZone", -1, K::Edit, C, 609, 151, 49, 19, "0", 3, RES, ""},
        {10, "stPercentDiff", -1, K::Label, C, 385, 179, 215, 17, "% Flow Differential 1st and Last Orifice", -1, LBL, ""},
        {11, "efPercentDiff", -1, K::Edit, C, 609, 178, 49, 19, "0", 4, RES, ""},
        {13, "stVelocityPreV", -1, K::Label, C, 372, 206, 228, 17, "Transport Pipe Velocity Before Valve (m/s)", -1, LBL | Unit, ""},
        {12, "efVelocityPreV", -1, K::Edit, C, 609, 205, 49, 19, "0", 5, RES, ""},
        {14, "stVelocityPostV", -1, K::Label, C, 372, 233, 228, 17, "Transport Pipe Velocity After Valve (f/s)", -1, LBL | Unit, ""},
        {15, "efVelocityPostV", -1, K::Edit, C, 609, 232, 49, 19, "0", 6, RES, ""},

        // Static Heads.
        {19, "stManifoldLift2", -1, K::Label, SH, 706, 73, 188, 17, "Lift to Manifold (feet)", -1, LBL | Unit, ""},
        {18, "efManifoldLift2", -1, K::Edit, SH, 928, 71, 49, 19, "0.0 ", 1, RES, ""},
        {20, "stResidualhead2", -1, K::Label, SH, 706, 99, 188, 17, "Residual Head at Last Orifice (feet)", -1, LBL | Unit, ""},
        {17, "efResidualHead2", -1, K::Edit, SH, 928, 98, 49, 19, "0.0", 0, RES, ""},

        // Frictional Head Losses.
        {23, "stDischHL", -1, K::Label, F, 380, 301, 220, 17, "Loss through Discharge (feet)", -1, LBL | Unit, ""},
        {22, "efDischHL", -1, K::Edit, F, 609, 298, 49, 19, "0.0", 0, RES, ""},
        {25, "stTransHLPreV", -1, K::Label, F, 380, 327, 220, 17, "Loss in Transport Pipe before Valve (feet)", -1, LBL | Unit, ""},
        {24, "efTransHLPreV", -1, K::Edit, F, 609, 325, 49, 19, "0.0", 1, RES, ""},
        {26, "stValveHL", -1, K::Label, F, 380, 353, 220, 17, "Loss through Distributing Valve (feet)", -1, LBL | Unit, ""},
        {27, "efValveHL", -1, K::Edit, F, 609, 351, 49, 19, "0.0", 2, RES, ""},
        {29, "stTransHLPostV", -1, K::Label, F, 380, 379, 220, 17, "Loss in transport pipe after valve (feet)", -1, LBL | Unit, ""},
        {28, "efTransHLPostV", -1, K::Edit, F, 609, 377, 49, 19, "0.0", 3, RES, ""},
        {31, "stManifoldHL", -1, K::Label, F, 380, 405, 220, 17, "Loss in Manifold (feet)", -1, LBL | Unit, ""},
        {30, "efManifoldHL", -1, K::Edit, F, 609, 403, 49, 19, "0.0", 4, RES, ""},
        {33, "stLateralHL", -1, K::Label, F, 380, 432, 220, 17, "Loss in Laterals (feet)", -1, LBL | Unit, ""},
        {32, "efLateralHL", -1, K::Edit, F, 609, 430, 49, 19, "0.0", 5, RES, ""},
        {34, "stFlowmeterHL", -1, K::Label, F, 380, 459, 220, 17, "Losses through Flow Meter (feet)", -1, LBL | Unit, ""},
        {37, "efFlowmeterHL", -1, K::Edit, F, 609, 457, 49, 19, "0.0", 7, RES, ""},
        {35, "stAddonHL", -1, K::Label, F, 380, 486, 220, 17, "'Add-on' Friction Losses (feet)", -1, LBL | Unit, ""},
        {36, "efAddonHL", -1, K::Edit, F, 609, 484, 49, 19, "0.0", 6, RES, ""},

        // Pipe Volumes: single-line labels, and Tab moves on.
        {124, "stVolTransPreV", -1, K::Label, V, 706, 166, 199, 20, "Volof Trans Line Before Valve (gals)", -1, LBL1 | Unit, ""},
        {123, "efVolTransPreV", -1, K::Edit, V, 928, 165, 49, 19, "0.0", 4, RESV, ""},
        {122, "stVolTransPostV", -1, K::Label, V, 706, 193, 199, 20, "Volof Trans Line After Valve (gals)", -1, LBL1 | Unit, ""},
        {121, "efVolTransPostV", -1, K::Edit, V, 928, 193, 49, 19, "0.0", 3, RESV, ""},
        {120, "stVolMan", -1, K::Label, V, 706, 220, 199, 20, "Volume of Manifold (gals)", -1, LBL1 | Unit, ""},
        {119, "efVolMan", -1, K::Edit, V, 928, 220, 49, 19, "0.0", 2, RESV, ""},
        {117, "stVolLat", -1, K::Label, V, 706, 247, 199, 20, "Volume of Laterals per zone (gals)", -1, LBL1 | Unit, ""},
        {118, "efVolLat", -1, K::Edit, V, 928, 247, 49, 19, "0.0", 1, RESV, ""},
        {116, "sepVol1", -1, K::Separator, V, 725, 271, 252, 5, "", -1, 0, ""},
        {114, "stTotalVolPreV", -1, K::Label, V, 706, 284, 199, 20, "Total volume before valve (gals)", -1, LBL1 | Unit, ""},
        {126, "efTotalVolPreV", -1, K::Edit, V, 928, 283, 49, 19, "0.0", 5, RESV, ""},
        {125, "stTotalVolPostV", -1, K::Label, V, 706, 310, 199, 20, "Total volume after valve (gals)", -1, LBL1 | Unit, ""},
        {115, "efTotalVolPostV", -1, K::Edit, V, 928, 310, 49, 19, "0.0", 0, RESV, ""},

        // Size Pump For.
        {95, "stTotalFlowRate", -1, K::Label, SP, 706, 379, 199, 17, "Design Flow Rate (gpm)", -1, LBL | Unit, ""},
        {94, "efTotalFlowRate", -1, K::Edit, SP, 928, 377, 49, 19, "0.0", 1, RES, ""},
        {92, "stTDH", -1, K::Label, SP, 706, 408, 199, 16, "Total Dynamic Head (feet)", -1, LBL | Unit, ""},
        {93, "efTDH", -1, K::Edit, SP, 928, 405, 49, 19, "0.0", 0, RES, ""},

        // The message box.
        {90, "efMsgBox", -1, K::TextArea, M, 380, 540, 602, 141, "", 0, Small | AlignLeft, ""},

        // Warning markers, directly on the page; only element 0 is shown as built.
        {112, "cvAlert", 0, K::Canvas, nullptr, 826, 495, 17, 24, "", -1, 0, "Paint"},
        {111, "cvAlert", 1, K::Canvas, nullptr, 706, 495, 17, 24, "", -1, Hidden, "Paint"},
        {110, "cvAlert", 2, K::Canvas, nullptr, 736, 495, 17, 24, "", -1, Hidden, "Paint"},
        {108, "cvAlert", 3, K::Canvas, nullptr, 766, 495, 17, 24, "", -1, Hidden, "Paint"},
        {109, "cvAlert", 4, K::Canvas, nullptr, 796, 495, 17, 24, "", -1, Hidden, "Paint"},
        {107, "cvAlert", 5, K::Canvas, nullptr, 974, 495, 17, 24, "", -1, Hidden, "Paint"},
        {96, "cvAlert", 6, K::Canvas, nullptr, 856, 495, 17, 24, "", -1, Hidden, "Paint"},
        {97, "cvAlert", 7, K::Canvas, nullptr, 856, 465, 17, 24, "", -1, Hidden, "Paint"},
        {98, "cvAlert", 8, K::Canvas, nullptr, 706, 465, 17, 24, "", -1, Hidden, "Paint"},
        {99, "cvAlert", 9, K::Canvas, nullptr, 736, 465, 17, 24, "", -1, Hidden, "Paint"},
        {100, "cvAlert", 10, K::Canvas, nullptr, 826, 465, 17, 24, "", -1, Hidden, "Paint"},
        {101, "cvAlert", 11, K::Canvas, nullptr, 886, 465, 17, 24, "", -1, Hidden, "Paint"},
        {102, "cvAlert", 12, K::Canvas, nullptr, 886, 495, 17, 24, "", -1, Hidden, "Paint"},
        {103, "cvAlert", 13, K::Canvas, nullptr, 945, 495, 17, 24, "", -1, Hidden, "Paint"},
        {104, "cvAlert", 14, K::Canvas, nullptr, 915, 495, 17, 24, "", -1, Hidden, "Paint"},
        {105, "cvAlert", 15, K::Canvas, nullptr, 796, 465, 17, 24, "", -1, Hidden, "Paint"},
        {106, "cvAlert", 16, K::Canvas, nullptr, 766, 465, 17, 24, "", -1, Hidden, "Paint"},
    };
    // clang-format on
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row &a, const Row &b) { return a.order < b.order; });
    // Returned by value. parametersPage keeps the only copy that lives past this call.
    return rows;
}

} // namespace

// Returns the sorted table for the Parameters page. Every call returns a reference to the same
// list, which lives until the program ends.
const QList<Row> &parametersPage()
{
    // A function-local static, so build and its sort run once, on the first call. C++ guarantees
    // that this first initialization happens only once even when several threads call at the same
    // time.
    static const QList<Row> rows = build();
    // Callers get a const reference, so they read the shared table and cannot reorder it.
    return rows;
}

} // namespace MainWindowTables
