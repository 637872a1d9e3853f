#include "prefs/PrefType.h"

namespace Globals
{
std::vector<PrefType> PrefValues(2);
} // namespace Globals
