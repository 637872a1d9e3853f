/*
 * Builds the help tags for the tank-package controls as one ordered list of control name, array
 * index and text. Texts that several entries share are built once at the top. Only the dose/surge
 * text changes with timedDosing; every other text is fixed.
 */
#include "tank/PackageHelp.h"

namespace Tank
{

// Each call builds a fresh list. Two calls with different flags differ only in the stTVSurge and
// stTVSurgelbl entries, the two places where `surge` is used.
QVector<HelpTag> packageHelpTags(bool timedDosing)
{
    // One dosing text serves both rbDosing elements, 0 and 1, so either option shows the same tag.
    const QString dosing = QStringLiteral(
        "Select either demand dosing (dosing by the floats), or timed dosing (dosing by a digital "
        "or analog timer). Typically timed dosed systems have a timer-override function as part "
        "of the high water alarm float.");
    // The freeboard, reserve and surge texts each go on a Tank Volumes figure and on its label,
    // two entries apiece.
    const QString freeboard = QStringLiteral(
        "The volume of the tank from the invert of the inlet to the (inside) top of the tank");
    // The reserve runs from the HWA float to the inlet invert, and the freeboard from the inlet
    // invert to the tank top. Together they describe the whole tank above the HWA float.
    const QString reserve = QStringLiteral(
        "The volume of the tank from the High Water Alarm float to the invert of the inlet");
    // Timed dosing measures the surge from the HWA float to the Timer Off float; demand dosing
    // measures the dose between the On and Off floats. The efSurge tag below names both cases
    // itself.
    const QString surge =
        timedDosing ? QStringLiteral(
                          "The volume between the High Water Alarm float and the Timer Off float.")
                    : QStringLiteral("The volume between the On float and the Off float.");
    // This text is shared by stTVDBVol and stTVDBVollbl at the end of the list.
    const QString drainBack = QStringLiteral(
        "The volume of the transport pipe from the tank to the discharge (or valve if a valve is "
        "present).  If a drain back configuration, you need to take in to account the drainback "
        "volume in your dose calculation to avoid under-dosing.");

    // rbDosing and rbColdWeather are control arrays, and each of their elements 0 and 1 gets its
    // own entry. Every other control takes -1 and a single tag.
    return {
        {QStringLiteral("rbDosing"), 0, dosing},
        {QStringLiteral("rbDosing"), 1, dosing},
        {QStringLiteral("cbWOOverride"), -1,
         QStringLiteral("The override function turns on the pump when the water level reaches the "
                        "high water alarm float.  Check this box if you do not want the override "
                        "function.")},
        {QStringLiteral("cbAnalogTimer"), -1,
         QStringLiteral("Normally the dose timing is performed by a digital electronic timer.  If "
                        "you want to use an analog style timer, check this box.")},
        {QStringLiteral("cbColdWeather"), -1,
         QStringLiteral("Check this box if you need a cold weather configuration.  You may choose "
                        "between a drainback or a cold weather kit.")},
        {QStringLiteral("rbColdWeather"), 0,
         QStringLiteral("The drain-back, cold weather configuration includes lid insulation and "
                        "allows for the water in the discharge pipe to drain back into the tank. "
                        "Since the transport line is empty, you will need to account for the "
                        "drainback volume in your dose volume.")},
        {QStringLiteral("rbColdWeather"), 1,
         QStringLiteral("The cold weather kit includes lid insulation, and a taller riser to allow "
                        "the tank and discharge pipe to be buried deeper.")},
        {QStringLiteral("pmTanks"), -1,
         QStringLiteral("Select the tank that you are using.  The tank selection allows Quorvid "
                        "Zidodu to calculate the reserve and surge/dose volumes.  You may add your "
                        "own tanks in the Preferences section.")},
        {QStringLiteral("efHWA"), -1,
         QStringLiteral("Enter the height of the high water alarm float (in inches) here.")},
        {QStringLiteral("efPumpOn"), -1,
         QStringLiteral("Enter the height of the Pump On float (demand dosing) or Timer On/Off "
                        "float (timed dosing).")},
        {QStringLiteral("efPumpOff"), -1,
         QStringLiteral("Enter the height of the Pump Off float (demand dosing) or Redundant "
                        "Off/Low Water Alarm float (timed dosing).")},
        {QStringLiteral("efSurge"), -1,
         QStringLiteral("Enter the dose volume (demand dose) or surge volume (timed dose) here.")},
        {QStringLiteral("efReserve"), -1, QStringLiteral("Enter the reserve volume here.")},
        {QStringLiteral("gbFloatSettings"), -1,
         QStringLiteral("You may either enter the float heights and have Quorvid Zidodu calculate "
                        "the Dose/Surge and Reserve volumes for you, or you may enter the tank "
                        "volumes and have the program calculate the float settings.\n\n"
                        "Please note that the Off float is assumed to be at 17 inches (19 inches "
                        "for the QP-D pump), unless otherwise set.  All float heights are measured "
                        "from the bottom of the tank, up.")},
        {QStringLiteral("efDesignFlowRate"), -1,
         QStringLiteral("Enter the designed float rate here.")},
        {QStringLiteral("stTVFreeboardLbl"), -1, freeboard},
        {QStringLiteral("stTVFreeboard"), -1, freeboard},
        {QStringLiteral("stTVReserveLbl"), -1, reserve},
        {QStringLiteral("stTVReserve"), -1, reserve},
        {QStringLiteral("stTVSurgelbl"), -1, surge},
        {QStringLiteral("stTVSurge"), -1, surge},
        {QStringLiteral("stTVDBVol"), -1, drainBack},
        {QStringLiteral("stTVDBVollbl"), -1, drainBack},
    };
}

} // namespace Tank
