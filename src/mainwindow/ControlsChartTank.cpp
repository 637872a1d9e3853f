// The Chart and Tank Volumes pages: the pump chart, the pump list and the package summary.
#include "mainwindow/MainWindowTables.h"

namespace MainWindowTables
{

// Returns the Chart page's 25 control rows. The list is built on the first call and kept until the
// program ends; C++ runs that initialization once even with concurrent callers, and every caller
// gets the same list. The first field of each row counts 1 to 25 in order, the places frame()'s
// runs for this page cover. The other fields give a name, a kind, a parent group or nullptr for
// the page, four geometry numbers, text, style flags and space-separated event names. The events
// of lbCharts and pbPrintChart match the handlers lbCharts_DoubleClick, lbCharts_CellAction,
// lbCharts_ExpandRow and pbPrintChart_Action.
const QList<Row> &chartPage()
{
    using K = Kind;
    // Style shared by the five legend captions, which end at 58 + 120 = 178, just left of cvLegend
    // at 190. The captions stand 20 apart from 483 to 563, within the canvas's 105-pixel height
    // starting at 483.
    constexpr unsigned LEG = Small | AlignRight;
    // clang-format off
    static const QList<Row> rows = {
        {1, "stNetDisch", -1, K::Label, nullptr, 470, 668, 144, 20, "Net Discharge (gpm)", -1, Bold | AlignLeft, ""},
        {2, "cvChart", -1, K::Canvas, nullptr, 331, 68, 423, 581, "", -1, 0, "Paint"},
        {3, "stYAxis", 0, K::Label, nullptr, 297, 636, 30, 20, "400", -1, Small | AlignRight, ""},
        {4, "stXaxis", 0, K::Label, nullptr, 318, 648, 30, 20, "0", -1, Small | AlignCenter, ""},
        // Legend.
        {5, "GroupBox6", -1, K::Group, nullptr, 35, 457, 217, 144, "Legend", 6, Small | Bold, ""},
        {6, "StaticText1", -1, K::Label, "GroupBox6", 58, 563, 120, 20, "Design Point:", -1, LEG, ""},
        {7, "StaticText2", -1, K::Label, "GroupBox6", 58, 523, 120, 20, "Pump Optimal Range:", -1, LEG, ""},
        {8, "StaticText3", -1, K::Label, "GroupBox6", 58, 483, 120, 20, "System Curve:", -1, LEG, ""},
        {9, "StaticText16", -1, K::Label, "GroupBox6", 58, 503, 120, 20, "Pump Curve:", -1, LEG, ""},
        {10, "StaticText17", -1, K::Label, "GroupBox6", 58, 543, 120, 20, "Curve Intersection:", -1, LEG, ""},
        {11, "cvLegend", -1, K::Canvas, "GroupBox6", 190, 483, 36, 105, "", -1, 0, "Paint"},
        {12, "cvTDH", -1, K::Canvas, nullptr, 271, 238, 21, 210, "", -1, 0, ""},
        // Pump descriptions and logo.
        {13, "GroupBox8", -1, K::Group, nullptr, 768, 68, 227, 333, "", 9, 0, ""},
        {14, "efPumpDesc", -1, K::TextArea, "GroupBox8", 775, 74, 214, 321, "", 0, Small | AlignLeft | ReadOnly | StyledText, ""},
        {15, "GroupBox7", -1, K::Group, nullptr, 796, 415, 174, 234, "", 10, 0, ""},
        {16, "Canvas1", -1, K::Canvas, "GroupBox7", 803, 423, 160, 219, "MakerLogoSmall", -1, 0, ""},
        {17, "StaticText19", -1, K::Label, nullptr, 775, 50, 100, 16, "Pump Descriptions", -1, Small | Bold | AlignLeft, ""},
        // Size Pump For.
        {18, "gbSizePump11", -1, K::Group, nullptr, 35, 54, 217, 70, "Size Pump For", 14, Small | Bold, ""},
        {19, "stTDH11", -1, K::Label, "gbSizePump11", 46, 101, 150, 16, "Total Dynamic Head (feet)", -1, Small | AlignRight | Wrap, ""},
        {20, "stTotalFlowRate11", -1, K::Label, "gbSizePump11", 46, 79, 150, 17, "Design Flow Rate (gpm)", -1, Small | AlignRight | Wrap, ""},
        {21, "stGPMChart", -1, K::Label, "gbSizePump11", 196, 79, 42, 17, "000.0", -1, Small | Bold | AlignRight | Wrap, ""},
        {22, "stTDHChart", -1, K::Label, "gbSizePump11", 196, 101, 42, 17, "000.0", -1, Small | Bold | AlignRight | Wrap, ""},
        // Choose Pumps; the list lies inside the group's frame but on the page.
        {23, "GroupBox22", -1, K::Group, nullptr, 35, 136, 217, 296, "Choose Pumps", 15, Small | Bold, ""},
        {24, "lbCharts", -1, K::List, nullptr, 43, 158, 202, 265, "", 1, Small | MultiSelect | Hierarchical, "DoubleClick CellAction ExpandRow"},
        {25, "pbPrintChart", -1, K::Button, nullptr, 104, 635, 80, 20, "Print", 16, Default, "Action"},
    };
    // clang-format on
    return rows;
}

// Returns the Tank Volumes page's 57 control rows in the same form and with the same build-once
// list as the Chart page. GroupBox16, row 1, spans 288,102 by 699×535, and cvTank2 at 295,109 by
// 685×521 sits 7 pixels inside it. frame() gives row 1 a run of its own before the run for rows 2
// to 57, so the canvas stacks above the group. pmTimerDose's text lists its 15 choices, 4 to 18,
// separated by '|'.
const QList<Row> &tankPage()
{
    using K = Kind;
    // Right-aligned numbers and captions end against the unit labels beside them; for example,
    // stTimerOn spans 183 to 216 and its unit label starts at 221.
    constexpr unsigned NUM = Small | AlignRight;
    // Left-aligned units and package lines start at a fixed x, 221 for the unit labels, whatever
    // their text length.
    constexpr unsigned UNIT = Small | AlignLeft;
    // clang-format off
    static const QList<Row> rows = {
        {1, "GroupBox16", -1, K::Group, nullptr, 288, 102, 699, 535, "", 9, 0, ""},
        // Timer Settings.
        {2, "gbTimer", -1, K::Group, nullptr, 42, 604, 230, 75, "Timer Settings", 2, Small | Bold, ""},
        {3, "stTimerOn", -1, K::Label, "gbTimer", 183, 627, 33, 20, "0.0", -1, NUM, ""},
        {4, "stTimerOff", -1, K::Label, "gbTimer", 183, 649, 33, 20, "0.0", -1, NUM, ""},
        {5, "stTimerLabelOff2", -1, K::Label, "gbTimer", 221, 649, 44, 20, "hours", -1, UNIT, ""},
        {6, "stTimerLabelOn2", -1, K::Label, "gbTimer", 221, 627, 44, 20, "min", -1, UNIT, ""},
        {7, "stTimerLabelOn", -1, K::Label, "gbTimer", 120, 627, 60, 20, "On Time:", -1, NUM, ""},
        {8, "stTimerLabelOff", -1, K::Label, "gbTimer", 120, 649, 60, 20, "Off Time:", -1, NUM, ""},
        {9, "pmTimerDose", -1, K::Popup, "gbTimer", 52, 643, 56, 20, "4|5|6|7|8|9|10|11|12|13|14|15|16|17|18", 6, Checked, "Change"},
        {10, "stTimerDose", -1, K::Label, "gbTimer", 42, 623, 84, 20, "Doses/Day", -1, Small | AlignCenter, ""},
        // Title and diagram.
        {11, "StaticText27", -1, K::Label, nullptr, 42, 52, 240, 20, "Quorvid Package Selection", -1, Size16 | Bold | AlignLeft, ""},
        {12, "cvTank2", -1, K::Canvas, nullptr, 295, 109, 685, 521, "", -1, 0, "Paint"},
        // Float Heights.
        {13, "GroupBox17", -1, K::Group, nullptr, 42, 328, 230, 106, "Float Heights", 4, Small | Bold, ""},
        {14, "StaticText28", -1, K::Label, "GroupBox17", 221, 356, 44, 20, "Inches", -1, UNIT, ""},
        {15, "stTVHWA", -1, K::Label, "GroupBox17", 183, 356, 33, 20, "0.0", -1, NUM, ""},
        {16, "stTVOn", -1, K::Label, "GroupBox17", 183, 378, 33, 20, "0.0", -1, NUM, ""},
        {17, "StaticText29", -1, K::Label, "GroupBox17", 221, 378, 44, 20, "inches", -1, UNIT, ""},
        {18, "stTVLblOff", -1, K::Label, "GroupBox17", 221, 400, 44, 20, "inches", -1, UNIT, ""},
        {19, "stTVOff", -1, K::Label, "GroupBox17", 183, 400, 33, 20, "0.0", -1, NUM, ""},
        {20, "stTVTextOff", -1, K::Label, "GroupBox17", 42, 400, 138, 20, "LWA/Redundant Off (W):", -1, NUM, ""},
        {21, "stTVTextOn", -1, K::Label, "GroupBox17", 42, 378, 138, 20, "Timer Off (R):", -1, NUM, ""},
        {22, "stTVTextHWA", -1, K::Label, "GroupBox17", 42, 356, 138, 20, "HWA/Override (YG):", -1, NUM, ""},
        // Flows.
        {23, "GroupBox18", -1, K::Group, nullptr, 42, 212, 230, 106, "Flows", 2, Small | Bold, ""},
        {24, "StaticText10", -1, K::Label, "GroupBox18", 221, 239, 36, 20, "feet", -1, UNIT, ""},
        {25, "stTVTDH", -1, K::Label, "GroupBox18", 183, 239, 33, 20, "0.0", -1, NUM, ""},
        {26, "stTVGPM", -1, K::Label, "GroupBox18", 183, 261, 33, 20, "0.0", -1, NUM, ""},
        {27, "StaticText11", -1, K::Label, "GroupBox18", 221, 261, 36, 20, "gpm", -1, UNIT, ""},
        {28, "StaticText12", -1, K::Label, "GroupBox18", 221, 283, 36, 20, "gpd", -1, UNIT, ""},
        {29, "stTVGalsPerDay", -1, K::Label, "GroupBox18", 183, 283, 33, 20, "0.0", -1, NUM, ""},
        {30, "StaticText30", -1, K::Label, "GroupBox18", 61, 283, 119, 20, "Design Flow Rate:", -1, NUM, ""},
        {31, "StaticText9", -1, K::Label, "GroupBox18", 61, 261, 119, 20, "Pump Flow Rate", -1, NUM, ""},
        {32, "StaticText8", -1, K::Label, "GroupBox18", 61, 239, 119, 20, "Total Dynamic Head:", -1, NUM, ""},
        // Package; the three configuration lines end inside the group, which would cut them off.
        {33, "GroupBox19", -1, K::Group, nullptr, 42, 89, 230, 115, "Package", 1, Small | Bold, ""},
        {34, "stTVColdWeather", -1, K::Label, "GroupBox19", 68, 172, 200, 20, "Cold Weather", -1, UNIT, ""},
        {35, "stTVDosing", -1, K::Label, "GroupBox19", 68, 152, 200, 20, "Dosing", -1, UNIT, ""},
        {36, "stTVPressure", -1, K::Label, "GroupBox19", 68, 132, 200, 20, "Pressure", -1, UNIT, ""},
        {37, "StaticText31", -1, K::Label, "GroupBox19", 46, 111, 53, 20, "Model:", -1, NUM, ""},
        {38, "stTVPakName", -1, K::Label, "GroupBox19", 105, 111, 152, 20, "Package", -1, Small | Bold | AlignLeft, ""},
        {39, "stTVProjectName1", -1, K::Label, nullptr, 516, 53, 242, 20, "Name1", -1, AlignCenter, ""},
        {40, "stTVProjectName2", -1, K::Label, nullptr, 516, 77, 242, 20, "Name2", -1, AlignCenter, ""},
        // Tank Volumes.
        {41, "GroupBox21", -1, K::Group, nullptr, 42, 448, 230, 144, "Tank Volumes", 15, Small | Bold, ""},
        {42, "StaticText32", -1, K::Label, "GroupBox21", 221, 475, 44, 20, "Gals", -1, UNIT, ""},
        {43, "stTVTankVol", -1, K::Label, "GroupBox21", 183, 475, 33, 20, "0.0", -1, NUM, ""},
        {44, "stTVFreeboard", -1, K::Label, "GroupBox21", 183, 497, 33, 20, "0.0", -1, NUM, ""},
        {45, "StaticText33", -1, K::Label, "GroupBox21", 221, 497, 44, 20, "Gals", -1, UNIT, ""},
        {46, "stTVLblOff1", -1, K::Label, "GroupBox21", 221, 519, 44, 20, "Gals", -1, UNIT, ""},
        {47, "stTVReserve", -1, K::Label, "GroupBox21", 183, 519, 33, 20, "0.0", -1, NUM, ""},
        {48, "stTVReserveLbl", -1, K::Label, "GroupBox21", 62, 519, 118, 20, "Reserve Volume:", -1, NUM, ""},
        {49, "stTVFreeboardLbl", -1, K::Label, "GroupBox21", 62, 497, 118, 20, "Freeboard:", -1, NUM, ""},
        {50, "stTVTankVolLbl", -1, K::Label, "GroupBox21", 62, 475, 118, 20, "Tank Volume:", -1, NUM, ""},
        {51, "stTVSurge", -1, K::Label, "GroupBox21", 183, 541, 33, 20, "0.0", -1, NUM, ""},
        {52, "stTVSurgelbl", -1, K::Label, "GroupBox21", 62, 541, 118, 20, "Surge Volume:", -1, NUM, ""},
        {53, "stTVLblOff11", -1, K::Label, "GroupBox21", 221, 541, 44, 20, "Gals", -1, UNIT, ""},
        {54, "stTVDBVollbl", -1, K::Label, "GroupBox21", 62, 563, 118, 20, "Drain Back Volume:", -1, NUM, ""},
        {55, "stTVDBVol", -1, K::Label, "GroupBox21", 183, 563, 33, 20, "0.0", -1, NUM, ""},
        {56, "stTVDBGalLbl", -1, K::Label, "GroupBox21", 221, 563, 44, 20, "Gals", -1, UNIT, ""},
        {57, "pbPrintTank", -1, K::Button, nullptr, 597, 653, 80, 20, "Print", 16, Default, "Action"},
    };
    // clang-format on
    return rows;
}

// Returns the window description, built once and shared. It holds a 1024×719 size, the tab control
// name tabMain with a rectangle, the four pages in tab order with the functions giving their rows,
// the creation runs, and the name Timer1. Pages in the runs count from 1 in list order. The Chart
// runs {3,1,1}, {3,2,17}, {3,18,24} and {3,25,25} cover its rows 1 to 25 without a gap, and the
// Tank Volumes runs {4,1,1} and {4,2,57} cover its 57 rows. The Start runs cover 1 to 55 and the
// Parameters runs 1 to 126.
const WindowFrame &frame()
{
    // The window-wide order in which the pages' controls are made; a page's later runs stack
    // above its earlier ones. Each run names a page and a span of its rows' creation places: a
    // control added to a page takes a place inside one of its page's runs (widening the run
    // that ends below it, for a place after the last), or building the window names it.
    static const WindowFrame description = {
        QSize(1024, 719),
        "tabMain",
        QRect(20, 15, 984, 685),
        {{"Start", &startPage},
         {"Parameters", &parametersPage},
         {"Chart", &chartPage},
         {"Tank Volumes", &tankPage}},
        {
            {4, 1, 1},
            {2, 1, 90},
            {3, 1, 1},
            {2, 91, 112},
            {3, 2, 17},
            {1, 1, 18},
            {0, 0, 0},
            {1, 19, 51},
            {4, 2, 57},
            {3, 18, 24},
            {1, 52, 55},
            {3, 25, 25},
            {2, 113, 126},
        },
        "Timer1",
    };
    // The returned reference stays valid until the program ends, because the description is a
    // function-local static.
    return description;
}

} // namespace MainWindowTables
