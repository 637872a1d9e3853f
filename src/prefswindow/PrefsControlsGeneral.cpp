// The General and Settings pages of the Preferences window and the buttons under its tabs.
#include "prefswindow/PrefsControls.h"

namespace PrefsControls
{

using namespace ControlTable;
using K = Kind;

// The three buttons sit on one line at y 456 below every page. Their span from x 43 to 658 matches
// the page groups, which run from 44 to 659. Restore Defaults is the only one of the three with
// the Default flag.
const QList<Row> &buttons()
{
    // clang-format off
    static const QList<Row> rows = {
        {1, "pbDefaults", -1, K::Button, nullptr, 43, 456, 126, 20, "Restore Defaults", 8, Size12 | Default, "Action"},
        {2, "pbCancel", -1, K::Button, nullptr, 455, 456, 86, 20, "Cancel", 3, Size12, "Action"},
        {3, "pbOK", -1, K::Button, nullptr, 572, 456, 86, 20, "OK", 2, Size12, "Action"},
    };
    // clang-format on
    return rows;
}

// Each visible group is 47 high, with its controls about 20 below its top, at y 59 and 118. Radio
// rows that share a name differ by their index field, 0, 1 or 2 here, while every other row has -1
// there. Row 9 of each radio set, index 0, carries Checked. In the two hidden groups, only the
// group rows carry Hidden and Disabled; their children have neither flag.
const QList<Row> &general()
{
    // clang-format off
    static const QList<Row> rows = {
        {1, "GroupBox6", -1, K::Group, nullptr, 44, 59, 615, 47, "Pressurization", 4, Small | Bold, ""},
        {2, "rbPressurized", 0, K::Radio, "GroupBox6", 57, 79, 97, 20, "Pressurized", 0, Small | Checked, "Action"},
        {3, "rbPressurized", 1, K::Radio, "GroupBox6", 166, 79, 165, 20, "Non-Pressurized", 1, Small, "Action"},
        {4, "GroupBox1", -1, K::Group, nullptr, 44, 118, 615, 47, "Update Checking", 0, Small | Bold, ""},
        {5, "cbUpdate", -1, K::CheckBox, "GroupBox1", 57, 139, 291, 20, "Automatically check for updates on start", 0, Size10, "Action"},
        // Kept for the settings they hold; nothing shows these two groups.
        {6, "GroupBox2", -1, K::Group, nullptr, 44, 325, 615, 47, "Metric Units", 2, Small | Bold | Hidden | Disabled, ""},
        {7, "cbMetricFlag", -1, K::CheckBox, "GroupBox2", 57, 346, 291, 20, "Use Metric units", 0, Size10, "Action"},
        {8, "GroupBox5", -1, K::Group, nullptr, 44, 384, 615, 47, "Project Type", 3, Small | Bold | Hidden | Disabled, ""},
        {9, "rbProjectType", 0, K::Radio, "GroupBox5", 57, 404, 153, 20, "Single Family Residence", 0, Small | Checked, "Action"},
        {10, "rbProjectType", 1, K::Radio, "GroupBox5", 222, 404, 165, 20, "Multiple Family Residence", 1, Small, "Action"},
        {11, "rbProjectType", 2, K::Radio, "GroupBox5", 399, 404, 249, 20, "Commerical", 2, Small, "Action"},
    };
    // clang-format on
    return rows;
}

// Dosing Type and Cold Weather span the full width. Below them are three columns: Float Settings
// at x 44, Tank Volumes at 281, and Design Flow, Timer Setting and Tank Burial Depth stacked at
// 477. Without Override, Analog Timer and both Cold Weather radios start disabled. Drain-Back,
// index 0, starts checked although it is listed after index 1. The float defaults fall from High
// Water 50 through Pump On 40 to Pump Off 30 inches. The Doses/Day popup holds 15 choices, 4 to
// 18, in its caption, separated by bars as the list columns are on other pages.
const QList<Row> &settings()
{
    // Labels are right-aligned against their fields, which start 3 pixels later; for example,
    // stHWA at x 58, width 108, ends at 166, and efHWA starts at 169.
    constexpr unsigned LBL = Small | AlignRight;
    // Unit labels are left-aligned just after their field: efHWA ends at 207, and its inches label
    // starts at 213.
    constexpr unsigned UNIT = Small | AlignLeft;
    // Number fields carry only right alignment, without the Small flag that the labels have.
    constexpr unsigned NUM = AlignRight;
    // clang-format off
    static const QList<Row> rows = {
        // Dosing Type.
        {1, "GroupBox7", -1, K::Group, nullptr, 44, 73, 614, 52, "Dosing Type", 0, Small | Bold, ""},
        {2, "rbDosing", 0, K::Radio, "GroupBox7", 60, 96, 131, 20, "Demand Dosing", 0, Small | Checked, "Action"},
        {3, "rbDosing", 1, K::Radio, "GroupBox7", 217, 96, 112, 20, "Timed Dosing", 4, Small, "Action"},
        {4, "cbWOOverride", -1, K::CheckBox, "GroupBox7", 341, 96, 147, 20, "Without Override", 5, Small | Disabled, "Action"},
        {5, "cbAnalogTimer", -1, K::CheckBox, "GroupBox7", 492, 96, 116, 20, "Analog Timer", 6, Small | Disabled, "Action"},
        // Cold Weather.
        {6, "GroupBox8", -1, K::Group, nullptr, 44, 137, 614, 55, "Cold Weather", 1, Small | Bold, ""},
        {7, "cbColdWeather", -1, K::CheckBox, "GroupBox8", 60, 162, 147, 20, "Cold Weather", 2, Small, "Action"},
        {8, "rbColdWeather", 1, K::Radio, "GroupBox8", 341, 162, 150, 20, "Cold Weather Kit", 3, Small | Disabled, "Action"},
        {9, "rbColdWeather", 0, K::Radio, "GroupBox8", 217, 162, 102, 20, "Drain-Back", 4, Small | Disabled | Checked, "Action"},
        // Float Settings.
        {10, "gbFloatSettings", -1, K::Group, nullptr, 44, 204, 216, 126, "Float Settings", 2, Small | Bold, ""},
        {11, "stHWA", -1, K::Label, "gbFloatSettings", 58, 234, 108, 20, "High Water (Y):", -1, LBL, ""},
        {12, "efHWA", -1, K::Edit, "gbFloatSettings", 169, 232, 38, 22, "50", 0, NUM, "TextChange"},
        {13, "StaticText24", -1, K::Label, "gbFloatSettings", 213, 234, 35, 20, "inches", -1, UNIT, ""},
        {14, "stPumpOn", -1, K::Label, "gbFloatSettings", 58, 261, 108, 20, "Pump On (B):", -1, LBL, ""},
        {15, "efPumpOn", -1, K::Edit, "gbFloatSettings", 169, 259, 38, 22, "40", 1, NUM, "TextChange"},
        {16, "StaticText25", -1, K::Label, "gbFloatSettings", 213, 261, 35, 20, "inches", -1, UNIT, ""},
        {17, "stPumpOff", -1, K::Label, "gbFloatSettings", 58, 290, 108, 20, "Pump Off (R):", -1, LBL, ""},
        {18, "efPumpOff", -1, K::Edit, "gbFloatSettings", 169, 289, 38, 22, "30", 2, NUM, "TextChange"},
        {19, "stPumpOfflbl", -1, K::Label, "gbFloatSettings", 213, 291, 35, 20, "inches", -1, UNIT, ""},
        // Tank Volumes.
        {20, "GroupBox9", -1, K::Group, nullptr, 281, 204, 175, 126, "Tank Volumes", 9, Small | Bold, ""},
        {21, "stReserve", -1, K::Label, "GroupBox9", 293, 234, 75, 20, "Reserve Vol:", -1, LBL, ""},
        {22, "efReserve", -1, K::Edit, "GroupBox9", 371, 232, 38, 22, "50", 0, NUM, "TextChange"},
        {23, "StaticText27", -1, K::Label, "GroupBox9", 415, 234, 29, 20, "Gals", -1, UNIT, ""},
        {24, "stSurge", -1, K::Label, "GroupBox9", 293, 261, 75, 20, "Dose Vol:", -1, LBL, ""},
        {25, "efSurge", -1, K::Edit, "GroupBox9", 371, 259, 38, 22, "40", 3, NUM, "TextChange"},
        {26, "StaticText26", -1, K::Label, "GroupBox9", 415, 261, 29, 20, "Gals", -1, UNIT, ""},
        // Design Flow, Timer Setting, Tank Burial Depth.
        {27, "GroupBox10", -1, K::Group, nullptr, 477, 204, 181, 60, "Design Flow", 10, Small | Bold, ""},
        {28, "stGPD", -1, K::Label, "GroupBox10", 491, 234, 81, 20, "Design Flow:", -1, LBL, ""},
        {29, "efGalsPerDay", -1, K::Edit, "GroupBox10", 580, 231, 38, 22, "0", 1, NUM, "TextChange"},
        {30, "StaticText5", -1, K::Label, "GroupBox10", 623, 234, 35, 20, "gpd", -1, UNIT, ""},
        {31, "GroupBox11", -1, K::Group, nullptr, 477, 276, 181, 54, "Timer Setting", 11, Small | Bold, ""},
        {32, "stTimerDose", -1, K::Label, "GroupBox11", 489, 301, 84, 20, "Doses/Day:", -1, LBL, ""},
        {33, "pmTimerDose", -1, K::Popup, "GroupBox11", 581, 299, 56, 20, "4|5|6|7|8|9|10|11|12|13|14|15|16|17|18", 0, Checked, "Change"},
        {34, "GroupBox12", -1, K::Group, nullptr, 477, 342, 181, 60, "Tank Burial Depth", 12, Small | Bold, ""},
        {35, "stGPD1", -1, K::Label, "GroupBox12", 491, 372, 81, 20, "Burial Depth:", -1, LBL, ""},
        {36, "efTankDepth", -1, K::Edit, "GroupBox12", 580, 369, 31, 22, "0", 1, NUM, "TextChange"},
        {37, "StaticText28", -1, K::Label, "GroupBox12", 617, 372, 35, 20, "inches", -1, UNIT, ""},
    };
    // clang-format on
    return rows;
}

} // namespace PrefsControls
