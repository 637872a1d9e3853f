#include "tank/PackagePump.h"

#include <iterator>
#include <limits>

namespace Tank
{

namespace
{

// The package pumps, smallest first: the name (also a curve name of the pump data), the size
// code of the model name, and the largest zone flow in gpm the pump takes.
struct PackagePumpRow {
    const char *name;
    const char *code;
    double mostGpm;
};
constexpr PackagePumpRow kPackagePumps[] = {
    {"QP-A", "41", 14},
    {"QP-B", "42", 26},
    {"QP-C", "43", 39},
    {"QP-D", "44", std::numeric_limits<double>::infinity()},
};
constexpr const PackagePumpRow &kLargestPump = kPackagePumps[std::size(kPackagePumps) - 1];

} // namespace

QString packagePump(double flowGpm)
{
    for (const PackagePumpRow &pump : kPackagePumps)
        if (flowGpm <= pump.mostGpm)
            return QString::fromLatin1(pump.name);
    return QString::fromLatin1(kLargestPump.name); // a flow that is no number
}

QString packageSizeCode(const QString &curveList)
{
    const int comma = curveList.indexOf(QLatin1Char(','));
    const QString first = comma < 0 ? curveList : curveList.left(comma);
    for (const PackagePumpRow &pump : kPackagePumps) {
        if (first.compare(QLatin1String(pump.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(pump.code);
    }
    return QString::fromLatin1(kLargestPump.code);
}

QString dosingCode(int dosing, int analogTimer)
{
    if (dosing == 0)
        return QStringLiteral("DD");
    return analogTimer == 0 ? QStringLiteral("TDD") : QStringLiteral("TDA");
}

QString coldWeatherCode(int coldWeather)
{
    switch (coldWeather) {
    case 1:
        return QStringLiteral("-DB");
    case 2:
        return QStringLiteral("-CW");
    default:
        return QString();
    }
}

QString packageModelName(const QString &curveList, int dosing, int analogTimer, int coldWeather)
{
    return QStringLiteral("BQV") + packageSizeCode(curveList) + dosingCode(dosing, analogTimer) +
           coldWeatherCode(coldWeather);
}

} // namespace Tank
