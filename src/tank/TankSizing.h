#pragma once

#include <QString>

// Float and volume sizing of the pump tank package. Everything is in inches and US gallons,
// whatever the project's unit system.
namespace Tank
{

// The lowest Off float for every package pump, and the distance of the timed Off float below
// the On float.
constexpr double kMinOffFloat = 17.0;
constexpr double kTimedOffBelowOn = 4.0;

struct TankGeometry {
    double galsPerInch = 0;  // volume of one inch of depth
    double invertHeight = 0; // inlet invert above the tank bottom
    double height = 0;       // tank height
};

struct FloatSettings {
    double hwa = 0;       // high water alarm float
    double on = 0;        // pump on (demand) or timer on/off (timed) float
    double off = 0;       // pump off (demand) or redundant off (timed) float
    double surge = 0;     // dose volume (demand) or surge volume (timed)
    double reserve = 0;   // from the alarm float up to the inlet invert
    double freeboard = 0; // from the inlet invert up to the top of the tank
};

enum class SizingMode {
    HeightsToVolumes, // the user entered float heights
    VolumesToHeights  // the user entered dose/surge and reserve volumes
};

// Why the tank cannot hold a package (InputLimits::tankProblem); empty when it can, and for no
// tank at all (every dimension 0), which simply sizes to nothing.
QString tankProblem(const TankGeometry &tank);

// Whether the package's volumes can be worked out from the tank: each of its gallons per inch,
// invert and height lies in the tank dimensions' range (InputLimits::Value::TankDimension), or
// there is no tank at all. A tank that is not (a dimension that is no number, 0, below zero or
// beyond the largest, from the tank list or a project file) is unsound: the package's volumes
// are left blank wherever they are shown.
bool tankMeasured(const TankGeometry &tank);

// Sizes the package. The freeboard is always recomputed. From an unsound tank (tankMeasured)
// nothing is worked out: the freeboard, and from heights the dose or surge and the reserve, are
// no number (NaN), shown as nothing; from volumes the heights are kept. A measured tank whose
// invert lies at or above its top gives no freeboard (0) rather than a negative one, and sizes
// the floats and volumes as any other; the heights and the volumes the user entered stay as
// they are. Every finite height and volume is sized as it is, below zero or crossing. Heights
// to volumes leaves the heights alone (no minimum Off float); volumes to heights leaves the
// volumes alone.
// A volume that cannot be worked out (from a float height that is no number, or one that would
// lie beyond a Single) is no number (NaN): it is shown as nothing, never as a 0 the heights do
// not give. Heights that cannot be worked out (no tank chosen, so zero gallons per inch, or from
// a volume or Off float that is no number) are kept as they were.
FloatSettings sizeTank(const FloatSettings &in, const TankGeometry &tank, bool timedDosing,
                       SizingMode mode);

} // namespace Tank
