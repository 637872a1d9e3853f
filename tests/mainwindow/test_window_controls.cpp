// Every control of the main window as designed: kind, page, rectangle, text and bound events.
#include "WindowFixture.h"

#include "mainwindow/wMain.h"
#include "window/ControlArray.h"
#include "window/WindowBuilder.h"
#include "window/WindowEvents.h"
#include "window/WindowGeometry.h"
#include "window/WindowTimer.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include "QtPrinting.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

struct Designed {
    const char *name;
    int index;        // -1: a single control
    const char *kind; // class name; "QComboBox*" for an editable combo box
    int page;
    int left, top, width, height;
    const char *text;
    const char *events;
};

// clang-format off
const Designed kDesigned[] = {
    {"gbParameters", -1, "QGroupBox", 2, 32, 45, 328, 645, "Input Parameters", ""},
    {"gbCalculation", -1, "QGroupBox", 2, 372, 45, 322, 215, "Calculations", ""},
    {"gbFrictionalHeadLoss", -1, "QGroupBox", 2, 372, 271, 323, 241, "Frictional Head Losses", ""},
    {"gbMsgBox", -1, "QGroupBox", 2, 372, 533, 617, 156, "", ""},
    {"gbStaticHead", -1, "QGroupBox", 2, 706, 45, 279, 81, "Static Heads", ""},
    {"gbPipeVolumes", -1, "QGroupBox", 2, 706, 141, 279, 197, "Pipe Volumes", ""},
    {"gbSizePump", -1, "QGroupBox", 2, 707, 350, 279, 83, "Size Pump For", ""},
    {"stDischSize", -1, "QLabel", 2, 53, 73, 200, 16, "Discharge Assembly Size (inches)", ""},
    {"pmDischSize", -1, "QComboBox", 2, 262, 71, 65, 20, "", "Change"},
    {"stTransLenPreV", -1, "QLabel", 2, 53, 99, 200, 16, "Transport Length Before Valve (feet)", ""},
    {"efTransLenPreV", -1, "QLineEdit", 2, 262, 97, 65, 19, "0.00", "KeyDown TextChange LostFocus"},
    {"stTransPCPreV", -1, "QLabel", 2, 53, 126, 200, 16, "Transport Pipe Class/Schedule", ""},
    {"pmTransPCPreV", -1, "QComboBox", 2, 262, 124, 65, 20, "", "Change"},
    {"stTransSizePreV", -1, "QLabel", 2, 53, 153, 200, 16, "Transport Line Size (inches)", ""},
    {"pmTransSizePreV", -1, "QComboBox", 2, 262, 151, 65, 20, "", "Change"},
    {"sepParameters1", -1, "QFrame", 2, 47, 177, 287, 2, "", ""},
    {"stValveModel", -1, "QLabel", 2, 53, 190, 200, 16, "Distributing Valve Model", ""},
    {"pmValveModel", -1, "QComboBox", 2, 262, 187, 65, 20, "", "Change"},
    {"sepParameters2", -1, "QFrame", 2, 47, 212, 287, 2, "", ""},
    {"stTransLenPostV", -1, "QLabel", 2, 53, 225, 200, 16, "Transport Length After Valve (feet)", ""},
    {"efTransLenPostV", -1, "QLineEdit", 2, 262, 223, 65, 19, "0.00", "KeyDown TextChange LostFocus"},
    {"stTransPCPostV", -1, "QLabel", 2, 53, 252, 200, 16, "Transport Pipe Class/Schedule", ""},
    {"pmTransPCPostV", -1, "QComboBox", 2, 262, 250, 65, 20, "", "Change"},
    {"stTransSizePostV", -1, "QLabel", 2, 53, 279, 200, 16, "Transport Line Size (inches)", ""},
    {"pmTransSizePostV", -1, "QComboBox", 2, 262, 277, 65, 20, "", "Change"},
    {"sepParameters3", -1, "QFrame", 2, 47, 304, 287, 2, "", ""},
    {"stManifoldLift", -1, "QLabel", 2, 53, 318, 200, 16, "Max Elevation Lift (feet)", ""},
    {"efManifoldLift", -1, "QLineEdit", 2, 262, 316, 65, 19, "0.00", "KeyDown TextChange LostFocus"},
    {"stManifoldLength", -1, "QLabel", 2, 53, 345, 200, 16, "Manifold Length (feet)", ""},
    {"efManifoldLength", -1, "QLineEdit", 2, 262, 344, 65, 19, "0.00", "KeyDown TextChange LostFocus"},
    {"stManifoldPC", -1, "QLabel", 2, 53, 373, 200, 16, "Manifold Pipe Class/Schedule", ""},
    {"pmManifoldPC", -1, "QComboBox", 2, 262, 371, 65, 20, "", "Change"},
    {"stManifoldSize", -1, "QLabel", 2, 53, 399, 200, 16, "Manifold Line Size (inches)", ""},
    {"pmManifoldSize", -1, "QComboBox", 2, 262, 398, 65, 20, "", "Change"},
    {"sepParameters4", -1, "QFrame", 2, 47, 424, 287, 2, "", ""},
    {"stLateralsPerCell", -1, "QLabel", 2, 53, 439, 200, 16, "Number of Laterals per Cell", ""},
    {"efLateralsPerCell", -1, "QLineEdit", 2, 262, 438, 65, 19, "0", "KeyDown TextChange LostFocus"},
    {"stLateralLength", -1, "QLabel", 2, 53, 466, 200, 16, "Lateral Length (feet)", ""},
    {"efLateralLength", -1, "QLineEdit", 2, 262, 465, 65, 19, "0.00", "KeyDown TextChange LostFocus"},
    {"stLateralPC", -1, "QLabel", 2, 53, 494, 200, 16, "Lateral Pipe Class/Schedule", ""},
    {"pmLateralPC", -1, "QComboBox", 2, 262, 492, 65, 20, "", "Change"},
    {"stLateralSize", -1, "QLabel", 2, 53, 520, 200, 16, "Lateral Line Size (inches)", ""},
    {"pmLateralSize", -1, "QComboBox", 2, 262, 519, 65, 20, "", "Change"},
    {"stOrificeSize", -1, "QLabel", 2, 53, 547, 200, 16, "Orifice Size (inches)", ""},
    {"cboOrificeSize", -1, "QComboBox*", 2, 262, 545, 65, 19, "", "KeyDown Change LostFocus TextChanged"},
    {"stOrificeSpacing", -1, "QLabel", 2, 53, 574, 200, 16, "Orifice Spacing (feet)", ""},
    {"cboOrificeSpacing", -1, "QComboBox*", 2, 262, 572, 65, 19, "", "KeyDown TextChanged LostFocus Change"},
    {"stResidualHead", -1, "QLabel", 2, 53, 601, 200, 16, "Residual Head at Last Orifice (feet)", ""},
    {"cboResidualHead", -1, "QComboBox*", 2, 262, 599, 65, 19, "", "KeyDown TextChanged LostFocus Change"},
    {"stDesignFlowRate", -1, "QLabel", 2, 47, 617, 200, 16, "Design Flow Rate (gal)", ""},
    {"efDesignFlowRate", -1, "QLineEdit", 2, 53, 617, 65, 19, "0.00", "KeyDown TextChange LostFocus"},
    {"sepParameters5", -1, "QFrame", 2, 47, 625, 287, 2, "", ""},
    {"stFlowmeter", -1, "QLabel", 2, 53, 637, 200, 16, "Flow Meter (inches)", ""},
    {"pmFlowmeter", -1, "QComboBox", 2, 262, 635, 65, 20, "", "Change"},
    {"efAddonLbl", -1, "QLineEdit", 2, 76, 662, 144, 19, "'Add-on' Friction Losses", "TextChange KeyDown"},
    {"stAddOn", -1, "QLabel", 2, 203, 663, 50, 16, "(feet)", ""},
    {"efAddon", -1, "QLineEdit", 2, 262, 662, 65, 19, "0.00", "KeyDown TextChange LostFocus"},
    {"stOrificeFlowRate", -1, "QLabel", 2, 385, 71, 215, 17, "Minimum Flow Rate per Orifice (gpm)", ""},
    {"efOrificeFlowRate", -1, "QLineEdit", 2, 609, 70, 49, 19, "0.00", ""},
    {"stOrificesperZone", -1, "QLabel", 2, 385, 98, 215, 17, "Number of Orifices per Zone", ""},
    {"efOrificesPerZone", -1, "QLineEdit", 2, 609, 97, 49, 19, "0", ""},
    {"stActualFlowRate", -1, "QLabel", 2, 385, 125, 215, 17, "Total Flow Rate per Zone (gpm)", ""},
    {"efActualFlowRate", -1, "QLineEdit", 2, 609, 124, 49, 19, "0.0", ""},
    {"stLinesPerZone", -1, "QLabel", 2, 385, 152, 215, 17, "Number of Laterals per Zone", ""},
    {"efLinesPerZone", -1, "QLineEdit", 2, 609, 151, 49, 19, "0", ""},
    {"stPercentDiff", -1, "QLabel", 2, 385, 179, 215, 17, "% Flow Differential 1st and Last Orifice", ""},
    {"efPercentDiff", -1, "QLineEdit", 2, 609, 178, 49, 19, "0", ""},
    {"stVelocityPreV", -1, "QLabel", 2, 372, 206, 228, 17, "Transport Pipe Velocity Before Valve (m/s)", ""},
    {"efVelocityPreV", -1, "QLineEdit", 2, 609, 205, 49, 19, "0", ""},
    {"stVelocityPostV", -1, "QLabel", 2, 372, 233, 228, 17, "Transport Pipe Velocity After Valve (f/s)", ""},
    {"efVelocityPostV", -1, "QLineEdit", 2, 609, 232, 49, 19, "0", ""},
    {"stManifoldLift2", -1, "QLabel", 2, 706, 73, 188, 17, "Lift to Manifold (feet)", ""},
    {"efManifoldLift2", -1, "QLineEdit", 2, 928, 71, 49, 19, "0.0 ", ""},
    {"stResidualhead2", -1, "QLabel", 2, 706, 99, 188, 17, "Residual Head at Last Orifice (feet)", ""},
    {"efResidualHead2", -1, "QLineEdit", 2, 928, 98, 49, 19, "0.0", ""},
    {"stDischHL", -1, "QLabel", 2, 380, 301, 220, 17, "Loss through Discharge (feet)", ""},
    {"efDischHL", -1, "QLineEdit", 2, 609, 298, 49, 19, "0.0", ""},
    {"stTransHLPreV", -1, "QLabel", 2, 380, 327, 220, 17, "Loss in Transport Pipe before Valve (feet)", ""},
    {"efTransHLPreV", -1, "QLineEdit", 2, 609, 325, 49, 19, "0.0", ""},
    {"stValveHL", -1, "QLabel", 2, 380, 353, 220, 17, "Loss through Distributing Valve (feet)", ""},
    {"efValveHL", -1, "QLineEdit", 2, 609, 351, 49, 19, "0.0", ""},
    {"stTransHLPostV", -1, "QLabel", 2, 380, 379, 220, 17, "Loss in transport pipe after valve (feet)", ""},
    {"efTransHLPostV", -1, "QLineEdit", 2, 609, 377, 49, 19, "0.0", ""},
    {"stManifoldHL", -1, "QLabel", 2, 380, 405, 220, 17, "Loss in Manifold (feet)", ""},
    {"efManifoldHL", -1, "QLineEdit", 2, 609, 403, 49, 19, "0.0", ""},
    {"stLateralHL", -1, "QLabel", 2, 380, 432, 220, 17, "Loss in Laterals (feet)", ""},
    {"efLateralHL", -1, "QLineEdit", 2, 609, 430, 49, 19, "0.0", ""},
    {"stFlowmeterHL", -1, "QLabel", 2, 380, 459, 220, 17, "Losses through Flow Meter (feet)", ""},
    {"efFlowmeterHL", -1, "QLineEdit", 2, 609, 457, 49, 19, "0.0", ""},
    {"stAddonHL", -1, "QLabel", 2, 380, 486, 220, 17, "'Add-on' Friction Losses (feet)", ""},
    {"efAddonHL", -1, "QLineEdit", 2, 609, 484, 49, 19, "0.0", ""},
    {"stVolTransPreV", -1, "QLabel", 2, 706, 166, 199, 20, "Volof Trans Line Before Valve (gals)", ""},
    {"efVolTransPreV", -1, "QLineEdit", 2, 928, 165, 49, 19, "0.0", ""},
    {"stVolTransPostV", -1, "QLabel", 2, 706, 193, 199, 20, "Volof Trans Line After Valve (gals)", ""},
    {"efVolTransPostV", -1, "QLineEdit", 2, 928, 193, 49, 19, "0.0", ""},
    {"stVolMan", -1, "QLabel", 2, 706, 220, 199, 20, "Volume of Manifold (gals)", ""},
    {"efVolMan", -1, "QLineEdit", 2, 928, 220, 49, 19, "0.0", ""},
    {"stVolLat", -1, "QLabel", 2, 706, 247, 199, 20, "Volume of Laterals per zone (gals)", ""},
    {"efVolLat", -1, "QLineEdit", 2, 928, 247, 49, 19, "0.0", ""},
    {"sepVol1", -1, "QFrame", 2, 725, 271, 252, 5, "", ""},
    {"stTotalVolPreV", -1, "QLabel", 2, 706, 284, 199, 20, "Total volume before valve (gals)", ""},
    {"efTotalVolPreV", -1, "QLineEdit", 2, 928, 283, 49, 19, "0.0", ""},
    {"stTotalVolPostV", -1, "QLabel", 2, 706, 310, 199, 20, "Total volume after valve (gals)", ""},
    {"efTotalVolPostV", -1, "QLineEdit", 2, 928, 310, 49, 19, "0.0", ""},
    {"stTotalFlowRate", -1, "QLabel", 2, 706, 379, 199, 17, "Design Flow Rate (gpm)", ""},
    {"efTotalFlowRate", -1, "QLineEdit", 2, 928, 377, 49, 19, "0.0", ""},
    {"stTDH", -1, "QLabel", 2, 706, 408, 199, 16, "Total Dynamic Head (feet)", ""},
    {"efTDH", -1, "QLineEdit", 2, 928, 405, 49, 19, "0.0", ""},
    {"efMsgBox", -1, "QTextEdit", 2, 380, 540, 602, 141, "", ""},
    {"cvAlert", 0, "Canvas", 2, 826, 495, 17, 24, "", "Paint"},
    {"cvAlert", 1, "Canvas", 2, 706, 495, 17, 24, "", "Paint"},
    {"cvAlert", 2, "Canvas", 2, 736, 495, 17, 24, "", "Paint"},
    {"cvAlert", 3, "Canvas", 2, 766, 495, 17, 24, "", "Paint"},
    {"cvAlert", 4, "Canvas", 2, 796, 495, 17, 24, "", "Paint"},
    {"cvAlert", 5, "Canvas", 2, 974, 495, 17, 24, "", "Paint"},
    {"cvAlert", 6, "Canvas", 2, 856, 495, 17, 24, "", "Paint"},
    {"cvAlert", 7, "Canvas", 2, 856, 465, 17, 24, "", "Paint"},
    {"cvAlert", 8, "Canvas", 2, 706, 465, 17, 24, "", "Paint"},
    {"cvAlert", 9, "Canvas", 2, 736, 465, 17, 24, "", "Paint"},
    {"cvAlert", 10, "Canvas", 2, 826, 465, 17, 24, "", "Paint"},
    {"cvAlert", 11, "Canvas", 2, 886, 465, 17, 24, "", "Paint"},
    {"cvAlert", 12, "Canvas", 2, 886, 495, 17, 24, "", "Paint"},
    {"cvAlert", 13, "Canvas", 2, 945, 495, 17, 24, "", "Paint"},
    {"cvAlert", 14, "Canvas", 2, 915, 495, 17, 24, "", "Paint"},
    {"cvAlert", 15, "Canvas", 2, 796, 465, 17, 24, "", "Paint"},
    {"cvAlert", 16, "Canvas", 2, 766, 465, 17, 24, "", "Paint"},
    {"GroupBox3", -1, "QGroupBox", 1, 32, 557, 349, 61, "System Type", ""},
    {"rbPressurized", 0, "QRadioButton", 1, 48, 586, 161, 20, "Pressurized", "Action"},
    {"rbPressurized", 1, "QRadioButton", 1, 206, 586, 150, 20, "Non-Pressurized", "Action"},
    {"GroupBox2", -1, "QGroupBox", 1, 32, 338, 349, 114, "Dosing Type", ""},
    {"rbDosing", 0, "QRadioButton", 1, 48, 370, 283, 20, "Demand Dosing", "Action"},
    {"rbDosing", 1, "QRadioButton", 1, 48, 393, 283, 20, "Timed Dosing", "Action"},
    {"cbWOOverride", -1, "QCheckBox", 1, 72, 421, 147, 20, "Without Override", "Action"},
    {"cbAnalogTimer", -1, "QCheckBox", 1, 243, 421, 129, 20, "Analog Timer", "Action"},
    {"GroupBox1", -1, "QGroupBox", 1, 32, 241, 349, 85, "Project Name", ""},
    {"efProjectName1", -1, "QLineEdit", 1, 120, 267, 236, 19, "", "LostFocus TextChange"},
    {"efProjectName2", -1, "QLineEdit", 1, 120, 298, 236, 19, "", "LostFocus TextChange"},
    {"stProjectName2", -1, "QLabel", 1, 42, 300, 66, 16, "Line 2", ""},
    {"stProjectName1", -1, "QLabel", 1, 42, 270, 66, 16, "Line 1", ""},
    {"GroupBox5", -1, "QGroupBox", 1, 32, 57, 349, 172, "Recent Projects", ""},
    {"pbNew", -1, "QPushButton", 1, 72, 193, 80, 20, "New", "Action"},
    {"pbOpen", -1, "QPushButton", 1, 176, 193, 80, 20, "Open", "Action"},
    {"lbRecents", -1, "QTreeWidget", 1, 39, 81, 333, 88, "", "Open Change DoubleClick KeyDown"},
    {"pbBrowse", -1, "QPushButton", 1, 282, 193, 80, 20, "Browse", "Action"},
    {"GroupBox14", -1, "QGroupBox", 1, 32, 464, 349, 83, "Cold Weather", ""},
    {"rbColdWeather", 0, "QRadioButton", 1, 72, 518, 137, 20, "Drain-Back", "Action"},
    {"rbColdWeather", 1, "QRadioButton", 1, 206, 518, 150, 20, "Cold Weather Kit", "Action"},
    {"cbColdWeather", -1, "QCheckBox", 1, 48, 491, 147, 20, "Cold Weather", "Action"},
    {"gbFloatSettings", -1, "QGroupBox", 1, 392, 557, 402, 120, "Float Settings/Tank Volumes", ""},
    {"efHWA", -1, "QLineEdit", 1, 532, 587, 38, 22, "50", "TextChange LostFocus GotFocus"},
    {"efPumpOn", -1, "QLineEdit", 1, 532, 614, 38, 22, "40", "TextChange LostFocus GotFocus"},
    {"efPumpOff", -1, "QLineEdit", 1, 532, 643, 38, 22, "30", "TextChange LostFocus GotFocus KeyDown"},
    {"stPumpOff", -1, "QLabel", 1, 398, 644, 131, 20, "Pump Off (R):", ""},
    {"stPumpOn", -1, "QLabel", 1, 398, 616, 131, 20, "Pump On (B):", ""},
    {"stHWA", -1, "QLabel", 1, 398, 588, 131, 20, "High Water (Y):", ""},
    {"StaticText5", -1, "QLabel", 1, 576, 589, 35, 20, "inches", ""},
    {"StaticText6", -1, "QLabel", 1, 576, 616, 35, 20, "inches", ""},
    {"stPumpOfflbl", -1, "QLabel", 1, 576, 645, 35, 20, "inches", ""},
    {"stSurge", -1, "QLabel", 1, 601, 616, 105, 20, "Dose Vol:", ""},
    {"efSurge", -1, "QLineEdit", 1, 709, 614, 38, 22, "40", "TextChange LostFocus GotFocus KeyDown"},
    {"StaticText7", -1, "QLabel", 1, 753, 616, 35, 20, "Gals", ""},
    {"StaticText26", -1, "QLabel", 1, 753, 589, 35, 20, "Gals", ""},
    {"efReserve", -1, "QLineEdit", 1, 709, 587, 38, 22, "50", "TextChange LostFocus GotFocus"},
    {"stReserve", -1, "QLabel", 1, 601, 588, 105, 20, "Reserve Vol:", ""},
    {"GroupBox11", -1, "QGroupBox", 1, 392, 73, 402, 474, "", ""},
    {"cvTank", -1, "Canvas", 1, 398, 79, 390, 462, "", "Paint Open"},
    {"stCVOff", -1, "QLabel", 1, 557, 463, 30, 18, "100\"", ""},
    {"stCVOn", -1, "QLabel", 1, 531, 442, 30, 18, "100\"", ""},
    {"stCVHWA", -1, "QLabel", 1, 505, 420, 30, 18, "100\"", ""},
    {"GroupBox9", -1, "QGroupBox", 1, 813, 73, 174, 234, "", ""},
    {"Canvas2", -1, "Canvas", 1, 821, 81, 158, 218, "", ""},
    {"GroupBox15", -1, "QGroupBox", 1, 32, 627, 349, 58, "Tank", ""},
    {"pmTanks", -1, "QComboBox", 1, 44, 654, 324, 20, "", "Change"},
    {"GroupBox12", -1, "QGroupBox", 1, 806, 557, 181, 55, "Design Flow", ""},
    {"stHWA1", -1, "QLabel", 1, 821, 583, 93, 20, "Design Flow:", ""},
    {"efGalsPerDay", -1, "QLineEdit", 1, 908, 582, 43, 22, "0", "TextChange"},
    {"StaticText4", -1, "QLabel", 1, 955, 584, 25, 20, "gpd", ""},
    {"GroupBox13", -1, "QGroupBox", 1, 806, 620, 181, 55, "Tank Burial Depth", ""},
    {"stHWA11", -1, "QLabel", 1, 821, 646, 93, 20, "Burial Depth:", ""},
    {"efTankDepth", -1, "QLineEdit", 1, 908, 645, 32, 22, "0", "TextChange"},
    {"StaticText20", -1, "QLabel", 1, 944, 646, 35, 20, "inches", ""},
    {"stNetDisch", -1, "QLabel", 3, 470, 668, 144, 20, "Net Discharge (gpm)", ""},
    {"cvChart", -1, "Canvas", 3, 331, 68, 423, 581, "", "Paint"},
    {"stYAxis", 0, "QLabel", 3, 297, 636, 30, 20, "400", ""},
    {"stXaxis", 0, "QLabel", 3, 318, 648, 30, 20, "0", ""},
    {"cvTDH", -1, "Canvas", 3, 271, 238, 21, 210, "", ""},
    {"GroupBox6", -1, "QGroupBox", 3, 35, 457, 217, 144, "Legend", ""},
    {"StaticText1", -1, "QLabel", 3, 58, 563, 120, 20, "Design Point:", ""},
    {"StaticText2", -1, "QLabel", 3, 58, 523, 120, 20, "Pump Optimal Range:", ""},
    {"StaticText3", -1, "QLabel", 3, 58, 483, 120, 20, "System Curve:", ""},
    {"StaticText16", -1, "QLabel", 3, 58, 503, 120, 20, "Pump Curve:", ""},
    {"StaticText17", -1, "QLabel", 3, 58, 543, 120, 20, "Curve Intersection:", ""},
    {"cvLegend", -1, "Canvas", 3, 190, 483, 36, 105, "", "Paint"},
    {"GroupBox8", -1, "QGroupBox", 3, 768, 68, 227, 333, "", ""},
    {"efPumpDesc", -1, "QTextEdit", 3, 775, 74, 214, 321, "", ""},
    {"GroupBox7", -1, "QGroupBox", 3, 796, 415, 174, 234, "", ""},
    {"Canvas1", -1, "Canvas", 3, 803, 423, 160, 219, "", ""},
    {"StaticText19", -1, "QLabel", 3, 775, 50, 100, 16, "Pump Descriptions", ""},
    {"gbSizePump11", -1, "QGroupBox", 3, 35, 54, 217, 70, "Size Pump For", ""},
    {"stTDH11", -1, "QLabel", 3, 46, 101, 150, 16, "Total Dynamic Head (feet)", ""},
    {"stTotalFlowRate11", -1, "QLabel", 3, 46, 79, 150, 17, "Design Flow Rate (gpm)", ""},
    {"stGPMChart", -1, "QLabel", 3, 196, 79, 42, 17, "000.0", ""},
    {"stTDHChart", -1, "QLabel", 3, 196, 101, 42, 17, "000.0", ""},
    {"GroupBox22", -1, "QGroupBox", 3, 35, 136, 217, 296, "Choose Pumps", ""},
    {"lbCharts", -1, "QTreeWidget", 3, 43, 158, 202, 265, "", "DoubleClick CellAction ExpandRow"},
    {"pbPrintChart", -1, "QPushButton", 3, 104, 635, 80, 20, "Print", "Action"},
    {"GroupBox16", -1, "QGroupBox", 4, 288, 102, 699, 535, "", ""},
    {"StaticText27", -1, "QLabel", 4, 42, 52, 240, 20, "Quorvid Package Selection", ""},
    {"cvTank2", -1, "Canvas", 4, 295, 109, 685, 521, "", "Paint"},
    {"stTVProjectName1", -1, "QLabel", 4, 516, 53, 242, 20, "Name1", ""},
    {"stTVProjectName2", -1, "QLabel", 4, 516, 77, 242, 20, "Name2", ""},
    {"pbPrintTank", -1, "QPushButton", 4, 597, 653, 80, 20, "Print", "Action"},
    {"gbTimer", -1, "QGroupBox", 4, 42, 604, 230, 75, "Timer Settings", ""},
    {"stTimerOn", -1, "QLabel", 4, 183, 627, 33, 20, "0.0", ""},
    {"stTimerOff", -1, "QLabel", 4, 183, 649, 33, 20, "0.0", ""},
    {"stTimerLabelOff2", -1, "QLabel", 4, 221, 649, 44, 20, "hours", ""},
    {"stTimerLabelOn2", -1, "QLabel", 4, 221, 627, 44, 20, "min", ""},
    {"stTimerLabelOn", -1, "QLabel", 4, 120, 627, 60, 20, "On Time:", ""},
    {"stTimerLabelOff", -1, "QLabel", 4, 120, 649, 60, 20, "Off Time:", ""},
    {"pmTimerDose", -1, "QComboBox", 4, 52, 643, 56, 20, "", "Change"},
    {"stTimerDose", -1, "QLabel", 4, 42, 623, 84, 20, "Doses/Day", ""},
    {"GroupBox17", -1, "QGroupBox", 4, 42, 328, 230, 106, "Float Heights", ""},
    {"StaticText28", -1, "QLabel", 4, 221, 356, 44, 20, "Inches", ""},
    {"stTVHWA", -1, "QLabel", 4, 183, 356, 33, 20, "0.0", ""},
    {"stTVOn", -1, "QLabel", 4, 183, 378, 33, 20, "0.0", ""},
    {"StaticText29", -1, "QLabel", 4, 221, 378, 44, 20, "inches", ""},
    {"stTVLblOff", -1, "QLabel", 4, 221, 400, 44, 20, "inches", ""},
    {"stTVOff", -1, "QLabel", 4, 183, 400, 33, 20, "0.0", ""},
    {"stTVTextOff", -1, "QLabel", 4, 42, 400, 138, 20, "LWA/Redundant Off (W):", ""},
    {"stTVTextOn", -1, "QLabel", 4, 42, 378, 138, 20, "Timer Off (R):", ""},
    {"stTVTextHWA", -1, "QLabel", 4, 42, 356, 138, 20, "HWA/Override (YG):", ""},
    {"GroupBox18", -1, "QGroupBox", 4, 42, 212, 230, 106, "Flows", ""},
    {"StaticText10", -1, "QLabel", 4, 221, 239, 36, 20, "feet", ""},
    {"stTVTDH", -1, "QLabel", 4, 183, 239, 33, 20, "0.0", ""},
    {"stTVGPM", -1, "QLabel", 4, 183, 261, 33, 20, "0.0", ""},
    {"StaticText11", -1, "QLabel", 4, 221, 261, 36, 20, "gpm", ""},
    {"StaticText12", -1, "QLabel", 4, 221, 283, 36, 20, "gpd", ""},
    {"stTVGalsPerDay", -1, "QLabel", 4, 183, 283, 33, 20, "0.0", ""},
    {"StaticText30", -1, "QLabel", 4, 61, 283, 119, 20, "Design Flow Rate:", ""},
    {"StaticText9", -1, "QLabel", 4, 61, 261, 119, 20, "Pump Flow Rate", ""},
    {"StaticText8", -1, "QLabel", 4, 61, 239, 119, 20, "Total Dynamic Head:", ""},
    {"GroupBox19", -1, "QGroupBox", 4, 42, 89, 230, 115, "Package", ""},
    {"stTVColdWeather", -1, "QLabel", 4, 68, 172, 239, 20, "Cold Weather", ""},
    {"stTVDosing", -1, "QLabel", 4, 68, 152, 239, 20, "Dosing", ""},
    {"stTVPressure", -1, "QLabel", 4, 68, 132, 239, 20, "Pressure", ""},
    {"StaticText31", -1, "QLabel", 4, 46, 111, 53, 20, "Model:", ""},
    {"stTVPakName", -1, "QLabel", 4, 105, 111, 152, 20, "Package", ""},
    {"GroupBox21", -1, "QGroupBox", 4, 42, 448, 230, 144, "Tank Volumes", ""},
    {"StaticText32", -1, "QLabel", 4, 221, 475, 44, 20, "Gals", ""},
    {"stTVTankVol", -1, "QLabel", 4, 183, 475, 33, 20, "0.0", ""},
    {"stTVFreeboard", -1, "QLabel", 4, 183, 497, 33, 20, "0.0", ""},
    {"StaticText33", -1, "QLabel", 4, 221, 497, 44, 20, "Gals", ""},
    {"stTVLblOff1", -1, "QLabel", 4, 221, 519, 44, 20, "Gals", ""},
    {"stTVReserve", -1, "QLabel", 4, 183, 519, 33, 20, "0.0", ""},
    {"stTVReserveLbl", -1, "QLabel", 4, 62, 519, 118, 20, "Reserve Volume:", ""},
    {"stTVFreeboardLbl", -1, "QLabel", 4, 62, 497, 118, 20, "Freeboard:", ""},
    {"stTVTankVolLbl", -1, "QLabel", 4, 62, 475, 118, 20, "Tank Volume:", ""},
    {"stTVSurge", -1, "QLabel", 4, 183, 541, 33, 20, "0.0", ""},
    {"stTVSurgelbl", -1, "QLabel", 4, 62, 541, 118, 20, "Surge Volume:", ""},
    {"stTVLblOff11", -1, "QLabel", 4, 221, 541, 44, 20, "Gals", ""},
    {"stTVDBVollbl", -1, "QLabel", 4, 62, 563, 118, 20, "Drain Back Volume:", ""},
    {"stTVDBVol", -1, "QLabel", 4, 183, 563, 33, 20, "0.0", ""},
    {"stTVDBGalLbl", -1, "QLabel", 4, 221, 563, 44, 20, "Gals", ""},
};
// clang-format on

QString textOf(QWidget *w)
{
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return g->title();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    return QString();
}

class DesignedWindow : public FreshMainWindow
{
};

TEST_F(DesignedWindow, EveryControlHasItsKindPageRectangleTextAndEvents)
{
    for (const Designed &d : kDesigned) {
        SCOPED_TRACE(std::string(d.name) +
                     (d.index >= 0 ? "(" + std::to_string(d.index) + ")" : ""));
        const QString name = QString::fromLatin1(d.name);
        QWidget *w = d.index >= 0 ? window->control(name, d.index) : window->control(name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), name);
        QByteArray kind(d.kind);
        const bool editable = kind.endsWith('*');
        kind.replace("*", "");
        EXPECT_TRUE(w->inherits(kind.constData())) << w->metaObject()->className();
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            EXPECT_EQ(combo->isEditable(), editable);
        }
        EXPECT_EQ(WindowBuilder::pageOf(w), d.page);
        EXPECT_EQ(WindowGeometry::rect(w), QRect(d.left, d.top, d.width, d.height));
        if (!qobject_cast<QComboBox *>(w)) {
            EXPECT_EQ(textOf(w), QString::fromUtf8(d.text));
        }
        EXPECT_EQ(WindowEvents::eventsOf(w).join(QLatin1Char(' ')), QString::fromLatin1(d.events));
        if (d.index >= 0) {
            EXPECT_EQ(ControlArray::indexOf(w), d.index);
        }
    }
}

TEST_F(DesignedWindow, HoldsItsControlsAndNoOthersUnderTheDesignedNames)
{
    EXPECT_EQ(std::size(kDesigned), 263u); // plus the tab panel and the timer: 265

    auto *tabs = window->control<QTabBar>(QStringLiteral("tabMain"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(WindowGeometry::left(tabs), 20);
    EXPECT_EQ(WindowGeometry::top(tabs), 15);
    EXPECT_EQ(tabs->width(), 984);
    EXPECT_EQ(window->tabPanelHeight(), 685);
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(0), "Start");
    EXPECT_EQ(tabs->tabText(1), "Parameters");
    EXPECT_EQ(tabs->tabText(2), "Chart");
    EXPECT_EQ(tabs->tabText(3), "Tank Volumes");
    EXPECT_EQ(tabs->currentIndex(), 0);

    WindowTimer *timer = window->findChild<WindowTimer *>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer, window->timer1());
    EXPECT_EQ(timer->mode(), 0);
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_FALSE(timer->isActive());

    EXPECT_EQ(window->control(QStringLiteral("NoSuchControl")), nullptr);
    EXPECT_EQ(window->windowTitle(), "Untitled");
    EXPECT_EQ(window->centralWidget()->size(), QSize(1024, 719));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(DesignedWindow, StartsInTheDesignedState)
{
    auto *valves = window->control<QComboBox>(QStringLiteral("pmValveModel"));
    ASSERT_NE(valves, nullptr);
    QStringList rows;
    for (int i = 0; i < valves->count(); ++i)
        rows << valves->itemText(i);
    EXPECT_EQ(rows.join(','), "None,VX-01,VX-02,VX-03,VX-07,VX-08,VX-11,VX-12,VX-13,VX-14,VX-15");
    EXPECT_EQ(valves->currentIndex(), -1);

    // Every other list of the Parameters page is empty until the unit setup fills it.
    for (QComboBox *combo : window->findChildren<QComboBox *>()) {
        if (WindowBuilder::pageOf(combo) == 2 && combo != valves) {
            EXPECT_EQ(combo->count(), 0) << combo->objectName().toStdString();
        }
    }

    auto *doses = window->control<QComboBox>(QStringLiteral("pmTimerDose"));
    EXPECT_EQ(doses->count(), 15);
    EXPECT_EQ(doses->currentText(), "4");

    EXPECT_TRUE(window->control(QStringLiteral("efDesignFlowRate"))->isHidden());
    EXPECT_TRUE(window->control(QStringLiteral("stDesignFlowRate"))->isHidden());
    EXPECT_FALSE(window->control(QStringLiteral("cvAlert"), 0)->isHidden());
    for (int i = 1; i <= 16; ++i)
        EXPECT_TRUE(window->control(QStringLiteral("cvAlert"), i)->isHidden());

    auto checked = [&](const char *name, int index) {
        return qobject_cast<QAbstractButton *>(window->control(QString::fromLatin1(name), index))
            ->isChecked();
    };
    EXPECT_FALSE(checked("rbPressurized", 0));
    EXPECT_FALSE(checked("rbPressurized", 1));
    EXPECT_TRUE(checked("rbDosing", 0));
    EXPECT_TRUE(checked("rbColdWeather", 0));
    EXPECT_FALSE(window->control(QStringLiteral("rbColdWeather"), 0)->isEnabled());
    EXPECT_FALSE(window->control(QStringLiteral("cbWOOverride"))->isEnabled());
    EXPECT_FALSE(window->control(QStringLiteral("cbAnalogTimer"))->isEnabled());
    EXPECT_TRUE(window->control(QStringLiteral("pbOpen"))->isEnabled());

    // Result fields are read-only; the add-on caption and the inputs are not.
    EXPECT_TRUE(window->control<QLineEdit>(QStringLiteral("efTDH"))->isReadOnly());
    EXPECT_FALSE(window->control<QLineEdit>(QStringLiteral("efAddonLbl"))->isReadOnly());
    EXPECT_EQ(window->control<QLineEdit>(QStringLiteral("efManifoldLift2"))->text(), "0.0 ");
    for (QWidget *w : window->findChildren<QWidget *>())
        EXPECT_TRUE(w->toolTip().isEmpty());
}

} // namespace
