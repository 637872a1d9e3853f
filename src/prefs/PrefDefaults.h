#pragma once

#include "prefs/PrefType.h"

#include <cstdint>
#include <vector>

namespace Globals
{

// Groups of factory defaults.
enum PrefDefaultGroup : int32_t {
    PrefGroupAll = -1,
    PrefGroupGeneral = 0,
    PrefGroupTankPackage = 1,
    PrefGroupPressurized = 2,
    PrefGroupNonPressurized = 3,
    PrefGroupCoefficient = 4,
};

// Writes the factory texts of `group` into `records` (index 0 US and the single-valued
// settings, index 1 metric). `units` (-1 both, 0 US, 1 metric) matters only to the two groups
// of system inputs. Lists, the default tank and the tank volumes are never touched. A missing
// record opens the error report after the writes done so far.
void Setup_PrefDefaults(std::vector<PrefType> &records, int32_t group, int32_t units);

} // namespace Globals
