// The Pipes and Tanks pages of the Preferences window: the user's pipe classes, sizes and
// coefficients, and the tank list.
#include "prefswindow/PrefsControls.h"

namespace PrefsControls
{

using namespace ControlTable;
using K = Kind;

namespace
{
// Bold 12-size text for the 22 by 20 plus and minus buttons, which sit in touching pairs; for
// example, bbPipeTypeAdd is at x 45 and bbPipeTypeDel at 67.
constexpr unsigned BEVEL = Size12 | Bold;
// Shown beside the two pipe lists; the two newlines leave a blank line between its paragraphs.
constexpr const char *TYPES_NOTE =
    "You may add additional pipe types and sizes that will appear in the pull down menus.\n\n"
    "To edit a value, click on the row, and then click again on the value.  You will need to "
    "enter a type before you can add new sizes.";
// Shown beside the coefficient list, with the same blank-line break between paragraphs.
constexpr const char *COEFF_NOTE =
    "You may select a different pipe coefficient to use in the head loss calculations, or add "
    "your own.\n\n"
    "To edit a value, click on the row, and then click again on the value. You may only edit your "
    "own added values.";
} // namespace

// The type list and the size list sit side by side at x 45 and 190, each 147 high. The size list
// has two columns, Size and ID, and ID is the column the size editor checks and tints. Each delete
// button starts disabled, as does the size add button, and lbPipeSize_Change enables bbPipeSizeDel
// on a selection. The Metric and US radios start hidden and disabled, with US, index 0, checked.
// stCurrentCoeff starts with the text 000.
const QList<Row> &pipes()
{
    // clang-format off
    static const QList<Row> rows = {
        {1, "StaticText3", -1, K::Label, nullptr, 45, 62, 100, 20, "Pipe Types", -1, Small | Bold | AlignLeft, ""},
        {2, "StaticText4", -1, K::Label, nullptr, 190, 62, 100, 20, "Pipe Sizes", -1, Small | Bold | AlignLeft, ""},
        {3, "lbPipeType", -1, K::List, nullptr, 45, 79, 120, 147, "Type", 0, Small, "Change"},
        {4, "lbPipeSize", -1, K::List, nullptr, 190, 79, 120, 147, "Size|ID", 1, Small, "Change"},
        {5, "StaticText6", -1, K::Label, nullptr, 352, 79, 302, 85, TYPES_NOTE, -1, Small | AlignLeft | Wrap, ""},
        {6, "rbUSMetricPipe", 1, K::Radio, nullptr, 495, 190, 118, 20, "Metric Pipe Sizes", 27, Small | Hidden | Disabled, "Action"},
        {7, "rbUSMetricPipe", 0, K::Radio, nullptr, 380, 190, 100, 20, "US Pipe Sizes", 30, Small | Hidden | Disabled | Checked, "Action"},
        {8, "bbPipeTypeAdd", -1, K::Button, nullptr, 45, 228, 22, 20, "+", 38, BEVEL, "Action"},
        {9, "bbPipeTypeDel", -1, K::Button, nullptr, 67, 228, 22, 20, "-", 37, BEVEL | Disabled, "Action"},
        {10, "bbPipeSizeAdd", -1, K::Button, nullptr, 190, 228, 22, 20, "+", 40, BEVEL | Disabled, "Action"},
        {11, "bbPipeSizeDel", -1, K::Button, nullptr, 212, 228, 22, 20, "-", 39, BEVEL | Disabled, "Action"},
        {12, "Separator1", -1, K::Separator, nullptr, 30, 263, 642, 5, "", -1, 0, ""},
        {13, "StaticText8", -1, K::Label, nullptr, 45, 276, 100, 20, "Pipe Coefficients:", -1, Small | Bold | AlignLeft, ""},
        {14, "lbPipeCoeff", -1, K::List, nullptr, 45, 295, 265, 110, "Name|Coefficient", 31, Small, "Change"},
        {15, "StaticText7", -1, K::Label, nullptr, 352, 305, 288, 83, COEFF_NOTE, -1, Small | AlignLeft | Wrap, ""},
        {16, "bbPipeCoeffAdd", -1, K::Button, nullptr, 46, 407, 22, 20, "+", 32, BEVEL, "Action"},
        {17, "bbPipeCoeffDel", -1, K::Button, nullptr, 68, 407, 22, 20, "-", 33, BEVEL | Disabled, "Action"},
        {18, "stCurrentCoefflbl", -1, K::Label, nullptr, 105, 407, 111, 22, "Current Coefficient:", -1, Small | AlignLeft, ""},
        {19, "stCurrentCoeff", -1, K::Label, nullptr, 216, 407, 116, 22, "000", -1, Small | Bold | AlignLeft, ""},
    };
    // clang-format on
    return rows;
}

// The tank list fills the left side, from x 50 to 222. The seven fields sit at x 333, with labels
// before them and hints after the shorter ones. Size, Height, Invert Height and Gals per Inch also
// wire KeyDown. Set as Default and the minus button start disabled, and lbTanks_Change enables
// them for a selected tank. The stTankDefault caption is rewritten when a default is set or
// cleared.
const QList<Row> &tanks()
{
    // Tank fields carry only Disabled. They stay unusable until lbTanks_Change enables them for a
    // selected tank, and it disables them again when none is selected.
    constexpr unsigned FIELD = Disabled;
    // Labels end at x 330, 3 pixels before their fields.
    constexpr unsigned LBL = Small | AlignRight;
    // Hints start at x 456, 12 pixels after a 111-wide field ends at 444.
    constexpr unsigned HINT = Small | AlignLeft;
    // clang-format off
    static const QList<Row> rows = {
        {1, "lbTanks", -1, K::List, nullptr, 50, 78, 172, 302, "", 0, 0, "Change"},
        {2, "StaticText10", -1, K::Label, nullptr, 249, 92, 81, 20, "Name:", -1, LBL, ""},
        {3, "efTankName", -1, K::Edit, nullptr, 333, 90, 252, 22, "", 1, FIELD, "TextChange"},
        {4, "StaticText11", -1, K::Label, nullptr, 249, 124, 81, 20, "Manufacturer:", -1, LBL, ""},
        {5, "efTankManuf", -1, K::Edit, nullptr, 333, 122, 252, 22, "", 5, FIELD, "TextChange"},
        {6, "StaticText12", -1, K::Label, nullptr, 249, 156, 81, 20, "Type:", -1, LBL, ""},
        {7, "efTankType", -1, K::Edit, nullptr, 333, 154, 111, 22, "", 7, FIELD, "TextChange"},
        {8, "StaticText18", -1, K::Label, nullptr, 456, 156, 212, 20, "(Fiberglass, Concrete, etc)", -1, HINT, ""},
        {9, "StaticText13", -1, K::Label, nullptr, 249, 188, 81, 20, "Size:", -1, LBL, ""},
        {10, "efTankSize", -1, K::Edit, nullptr, 333, 186, 111, 22, "", 10, FIELD, "KeyDown TextChange"},
        {11, "StaticText19", -1, K::Label, nullptr, 456, 188, 212, 20, "(Approximate in Gallons)", -1, HINT, ""},
        {12, "StaticText14", -1, K::Label, nullptr, 249, 220, 81, 20, "Height:", -1, LBL, ""},
        {13, "efTankHeight", -1, K::Edit, nullptr, 333, 218, 111, 22, "", 12, FIELD, "KeyDown TextChange"},
        {14, "StaticText20", -1, K::Label, nullptr, 456, 220, 212, 20, "(From floor to inside of top)", -1, HINT, ""},
        {15, "StaticText16", -1, K::Label, nullptr, 249, 253, 81, 20, "Invert Height:", -1, LBL, ""},
        {16, "efTankInvertHeight", -1, K::Edit, nullptr, 333, 251, 111, 22, "", 15, FIELD, "KeyDown TextChange"},
        {17, "StaticText22", -1, K::Label, nullptr, 456, 253, 212, 20, "(From floor to the bottom of the invert)", -1, HINT, ""},
        {18, "StaticText17", -1, K::Label, nullptr, 249, 285, 81, 20, "Gals per Inch:", -1, LBL, ""},
        {19, "efTankGals", -1, K::Edit, nullptr, 333, 283, 111, 22, "", 17, FIELD, "KeyDown TextChange"},
        {20, "bbSetDefaultTank", -1, K::Button, nullptr, 333, 325, 95, 22, "Set as Default", 26, Small | Disabled, "Action"},
        {21, "stTankDefault", -1, K::Label, nullptr, 342, 372, 326, 20, "Current Default: ", -1, HINT, ""},
        {22, "bbTankAdd", -1, K::Button, nullptr, 50, 385, 22, 20, "+", 24, BEVEL, "Action"},
        {23, "bbTankDel", -1, K::Button, nullptr, 72, 385, 22, 20, "-", 25, BEVEL | Disabled, "Action"},
    };
    // clang-format on
    return rows;
}

} // namespace PrefsControls
