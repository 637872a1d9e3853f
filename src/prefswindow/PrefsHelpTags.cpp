// The help tags the Preferences window gives its controls when it opens.
#include "prefswindow/Preferences.h"

#include "model/ErrorReportingProperties.h"

namespace
{

// One tooltip row: a control name, an array element, and the text it is given.
struct HelpTag {
    const char *control;
    int index; // element of a control array, -1 for a single control
    const char *text;
};

// Texts shared by several rows of the table.
const char kUsDefaults[] =
    "Selecting this radio button will display the defaults for US units (feet/gallons).";
const char kMetricDefaults[] =
    "Selecting this radio button will display the defaults for Metric units (meters/Liters).";
const char kCurrentCoeff[] = "This is the currently selected pipe coefficient.  This value will "
                             "be used in all pipe head loss calculations.";
const char kUnitGroup[] = "You may set defaults for both Metric and US Units.  Click the radio "
                          "button to switch between Metric and US Units.";

// Each row sets one tooltip, so the row order does not matter. The rbPressurized and rbProjectType
// rows tag only element 0 of their arrays.
const HelpTag kHelpTags[] = {
    {"pbDefaults", -1,
     "This button will restore the default selections to current tab.  This will not delete any "
     "user entered pipe types, sizes, or coefficients."},
    {"pbCancel", -1,
     "This button will close the Preferences window without saving any changes that were made."},
    {"pbOK", -1, "This button will close the Preferences window and save all changes."},
    {"cbUpdate", -1,
     "If you check this box, Quorvid Zidodu will automatically check to see if there are any "
     "updates.  An Internet connection is required for this to work."},
    {"cbMetricFlag", -1,
     "Checking this box change all parameters, calculations and charts to use metric units."},
    {"rbPressurized", 0,
     "You may select whether Quorvid Zidodu comes up in pressurized or non-pressurized format."},
    {"rbProjectType", 0, "Select which project type will be the default."},
    {"rbPUSMetric", 0, kUsDefaults},
    {"rbPUSMetric", 1, kMetricDefaults},
    {"rbNPUSMetric", 0, kUsDefaults},
    {"rbNPUSMetric", 1, kMetricDefaults},
    {"lbPipeType", -1, "This box displays user-entered pipe types/classes."},
    {"bbPipeTypeAdd", -1, "Clicking this button will add a new pipe type/class to the above list."},
    {"bbPipeTypeDel", -1,
     "Clicking this button will delete the selected pipe type/class from the above list."},
    {"lbPipeSize", -1,
     "This box displays user-entered pipe sizes for the selected pipe type/class from the list "
     "on the left."},
    {"bbPipeSizeAdd", -1, "Clicking this button will add a new pipe size to the above list."},
    {"bbPipeSizeDel", -1,
     "Clicking this button will delete the selected pipe size from the above list."},
    {"lbPipeCoeff", -1, "This box displays and allows selecting various pipe coefficients."},
    {"bbPipeCoeffAdd", -1,
     "Clicking this button will add a new pipe coefficient to the above list."},
    {"bbPipeCoeffDel", -1,
     "Clicking this button will delete the selected pipe coefficient from the above list."},
    {"stCurrentCoeff", -1, kCurrentCoeff},
    {"stCurrentCoefflbl", -1, kCurrentCoeff},
    {"rbUSMetricPipe", 0,
     "Selecting this radio button will display the pipe types and sizes for US units "
     "(feet/gallons)."},
    {"rbUSMetricPipe", 1,
     "Selecting this radio button will display the pipe types and sizes for Metric units "
     "(meters/Liters)."},
};

} // namespace

// Applies each table row through control(name) or control(name, index), then tags the two unit
// group boxes. The texts are plain ASCII, so fromUtf8 and fromLatin1 give the same strings.
void Preferences::SetHelpTags()
{
    try {
        for (const HelpTag &tag : kHelpTags) {
            QWidget *w = tag.index < 0 ? control(tag.control) : control(tag.control, tag.index);
            w->setToolTip(QString::fromUtf8(tag.text));
        }
        // As designed: the hidden groups of the unit switches.
        control("GroupBox3")->setToolTip(QString::fromLatin1(kUnitGroup));
        control("GroupBox4")->setToolTip(QString::fromLatin1(kUnitGroup));
    } catch (...) {
        // An exception during the loop leaves all later rows and the group boxes untagged, and is
        // reported.
        ErrorReportingProperties::reportCurrent(0, "Prefs-SetHelpTags");
    }
}
