// The Start page: project names, recent projects, system type and the pump-tank package.
#include "mainwindow/MainWindowTables.h"

namespace MainWindowTables
{

// Returns the Start page's rows exactly as written, with no sort, held in a function-local static
// that is built on the first call and shared by every caller. Radio buttons come in pairs that
// share a name, such as rbPressurized, rbDosing and rbColdWeather, and are told apart by the index
// column, 0 or 1. Single controls have index -1. The float-height labels stCVOff, stCVOn and
// stCVHWA name the canvas cvTank as their parent rather than a group box, so they are placed over
// the tank drawing.
const QList<Row> &startPage()
{
    using K = Kind;
    // Flags for the numeric edits of the float settings, design flow and burial depth. Unlike the
    // Parameters page inputs, these are right-aligned without Small. efPumpOff and efSurge combine
    // this with TakesTab.
    constexpr unsigned NUM = AlignRight;
    // Flags for the small unit labels that follow a field, such as "inches", "Gals" and "gpd",
    // placed left-aligned just to the right of it.
    constexpr unsigned UNIT = Small | AlignLeft;
    // Events wired to efHWA, efPumpOn and efReserve. efPumpOff and efSurge use the same three
    // names plus KeyDown. The design flow and burial depth edits wire only TextChange.
    constexpr const char *FLOAT = "TextChange LostFocus GotFocus";
    // clang-format off
    static const QList<Row> rows = {
        // System Type.
        {1, "GroupBox3", -1, K::Group, nullptr, 32, 557, 349, 61, "System Type", 8, Bold, ""},
        {2, "rbPressurized", 0, K::Radio, "GroupBox3", 48, 586, 161, 20, "Pressurized", 0, 0, "Action"},
        {3, "rbPressurized", 1, K::Radio, "GroupBox3", 206, 586, 150, 20, "Non-Pressurized", 1, 0, "Action"},
        // Dosing Type.
        {4, "GroupBox2", -1, K::Group, nullptr, 32, 338, 349, 114, "Dosing Type", 9, Bold, ""},
        {5, "rbDosing", 0, K::Radio, "GroupBox2", 48, 370, 283, 20, "Demand Dosing", 0, Checked, "Action"},
        {6, "rbDosing", 1, K::Radio, "GroupBox2", 48, 393, 283, 20, "Timed Dosing", 1, 0, "Action"},
        {7, "cbWOOverride", -1, K::CheckBox, "GroupBox2", 72, 421, 147, 20, "Without Override", 2, Disabled, "Action"},
        {8, "cbAnalogTimer", -1, K::CheckBox, "GroupBox2", 243, 421, 129, 20, "Analog Timer", 3, Disabled, "Action"},
        // Project Name.
        {9, "GroupBox1", -1, K::Group, nullptr, 32, 241, 349, 85, "Project Name", 10, Bold, ""},
        {10, "efProjectName1", -1, K::Edit, "GroupBox1", 120, 267, 236, 19, "", 0, Small | AlignLeft | FileText, "LostFocus TextChange"},
        {11, "efProjectName2", -1, K::Edit, "GroupBox1", 120, 298, 236, 19, "", 1, Small | AlignLeft | FileText, "LostFocus TextChange"},
        {12, "stProjectName2", -1, K::Label, "GroupBox1", 42, 300, 66, 16, "Line 2", -1, Small | AlignRight | Wrap, ""},
        {13, "stProjectName1", -1, K::Label, "GroupBox1", 42, 270, 66, 16, "Line 1", -1, Small | AlignRight | Wrap, ""},
        // Recent Projects.
        {14, "GroupBox5", -1, K::Group, nullptr, 32, 57, 349, 172, "Recent Projects", 11, 0, ""},
        {15, "pbNew", -1, K::Button, "GroupBox5", 72, 193, 80, 20, "New", 1, 0, "Action"},
        {16, "pbOpen", -1, K::Button, "GroupBox5", 176, 193, 80, 20, "Open", 2, 0, "Action"},
        {17, "lbRecents", -1, K::List, "GroupBox5", 39, 81, 333, 88, "File|Project Name", 0, 0, "Open Change DoubleClick KeyDown"},
        {18, "pbBrowse", -1, K::Button, "GroupBox5", 282, 193, 80, 20, "Browse", 3, 0, "Action"},
        // Cold Weather.
        {19, "GroupBox14", -1, K::Group, nullptr, 32, 464, 349, 83, "Cold Weather", 34, Bold, ""},
        {20, "rbColdWeather", 0, K::Radio, "GroupBox14", 72, 518, 137, 20, "Drain-Back", 0, Checked | Disabled, "Action"},
        {21, "rbColdWeather", 1, K::Radio, "GroupBox14", 206, 518, 150, 20, "Cold Weather Kit", 1, Disabled, "Action"},
        {22, "cbColdWeather", -1, K::CheckBox, "GroupBox14", 48, 491, 147, 20, "Cold Weather", 2, 0, "Action"},
        // Float Settings/Tank Volumes.
        {23, "gbFloatSettings", -1, K::Group, nullptr, 392, 557, 402, 120, "Float Settings/Tank Volumes", 35, Bold, ""},
        {24, "efHWA", -1, K::Edit, "gbFloatSettings", 532, 587, 38, 22, "50", 0, NUM, FLOAT},
        {25, "efPumpOn", -1, K::Edit, "gbFloatSettings", 532, 614, 38, 22, "40", 1, NUM, FLOAT},
        {26, "efPumpOff", -1, K::Edit, "gbFloatSettings", 532, 643, 38, 22, "30", 2, NUM | TakesTab, "TextChange LostFocus GotFocus KeyDown"},
        {27, "stPumpOff", -1, K::Label, "gbFloatSettings", 398, 644, 131, 20, "Pump Off (R):", -1, AlignRight, ""},
        {28, "stPumpOn", -1, K::Label, "gbFloatSettings", 398, 616, 131, 20, "Pump On (B):", -1, AlignRight, ""},
        {29, "stHWA", -1, K::Label, "gbFloatSettings", 398, 588, 131, 20, "High Water (Y):", -1, AlignRight, ""},
        {30, "StaticText5", -1, K::Label, "gbFloatSettings", 576, 589, 35, 20, "inches", -1, UNIT, ""},
        {31, "StaticText6", -1, K::Label, "gbFloatSettings", 576, 616, 35, 20, "inches", -1, UNIT, ""},
        {32, "stPumpOfflbl", -1, K::Label, "gbFloatSettings", 576, 645, 35, 20, "inches", -1, UNIT, ""},
        {33, "stSurge", -1, K::Label, "gbFloatSettings", 601, 616, 105, 20, "Dose Vol:", -1, AlignRight, ""},
        {34, "efSurge", -1, K::Edit, "gbFloatSettings", 709, 614, 38, 22, "40", 4, NUM | TakesTab, "TextChange LostFocus GotFocus KeyDown"},
        {35, "StaticText7", -1, K::Label, "gbFloatSettings", 753, 616, 35, 20, "Gals", -1, UNIT, ""},
        {36, "StaticText26", -1, K::Label, "gbFloatSettings", 753, 589, 35, 20, "Gals", -1, UNIT, ""},
        {37, "efReserve", -1, K::Edit, "gbFloatSettings", 709, 587, 38, 22, "50", 3, NUM, FLOAT},
        {38, "stReserve", -1, K::Label, "gbFloatSettings", 601, 588, 105, 20, "Reserve Vol:", -1, AlignRight, ""},
        // The tank diagram; the float heights stand over the canvas.
        {39, "GroupBox11", -1, K::Group, nullptr, 392, 73, 402, 474, "", 33, 0, ""},
        {40, "cvTank", -1, K::Canvas, "GroupBox11", 398, 79, 390, 462, "", -1, 0, "Paint Open"},
        {41, "stCVOff", -1, K::Label, "cvTank", 557, 463, 30, 18, "100\"", -1, Small | AlignCenter, ""},
        {42, "stCVOn", -1, K::Label, "cvTank", 531, 442, 30, 18, "100\"", -1, Small | AlignCenter, ""},
        {43, "stCVHWA", -1, K::Label, "cvTank", 505, 420, 30, 18, "100\"", -1, Small | AlignCenter, ""},
        // The logo.
        {44, "GroupBox9", -1, K::Group, nullptr, 813, 73, 174, 234, "", 13, 0, ""},
        {45, "Canvas2", -1, K::Canvas, "GroupBox9", 821, 81, 158, 218, "MakerLogoSmall", -1, 0, ""},
        // Tank.
        {46, "GroupBox15", -1, K::Group, nullptr, 32, 627, 349, 58, "Tank", 38, Bold, ""},
        {47, "pmTanks", -1, K::Popup, "GroupBox15", 44, 654, 324, 20, "", 0, 0, "Change"},
        // Design Flow.
        {48, "GroupBox12", -1, K::Group, nullptr, 806, 557, 181, 55, "Design Flow", 39, Bold, ""},
        {49, "stHWA1", -1, K::Label, "GroupBox12", 821, 583, 93, 20, "Design Flow:", -1, AlignLeft, ""},
        {50, "efGalsPerDay", -1, K::Edit, "GroupBox12", 908, 582, 43, 22, "0", 0, NUM, "TextChange"},
        {51, "StaticText4", -1, K::Label, "GroupBox12", 955, 584, 25, 20, "gpd", -1, UNIT, ""},
        // Tank Burial Depth.
        {52, "GroupBox13", -1, K::Group, nullptr, 806, 620, 181, 55, "Tank Burial Depth", 40, Bold, ""},
        {53, "stHWA11", -1, K::Label, "GroupBox13", 821, 646, 93, 20, "Burial Depth:", -1, AlignLeft, ""},
        {54, "efTankDepth", -1, K::Edit, "GroupBox13", 908, 645, 32, 22, "0", 1, NUM, "TextChange"},
        {55, "StaticText20", -1, K::Label, "GroupBox13", 944, 646, 35, 20, "inches", -1, UNIT, ""},
    };
    // clang-format on
    return rows;
}

} // namespace MainWindowTables
