#include "tank/PackagePump.h"

namespace Tank
{

const char *const kPackagePumps[4] = {"QP-A", "QP-B", "QP-C", "QP-D"};

QString packagePump(double flowGpm)
{
    if (flowGpm <= 14)
        return QString::fromLatin1(kPackagePumps[0]);
    if (flowGpm <= 26)
        return QString::fromLatin1(kPackagePumps[1]);
    if (flowGpm <= 39)
        return QString::fromLatin1(kPackagePumps[2]);
    return QString::fromLatin1(kPackagePumps[3]);
}

QString packageSizeCode(const QString &curveList)
{
    const int comma = curveList.indexOf(QLatin1Char(','));
    const QString first = comma < 0 ? curveList : curveList.left(comma);
    static const char *const codes[4] = {"41", "42", "43", "44"};
    for (int i = 0; i < 4; ++i) {
        if (first.compare(QLatin1String(kPackagePumps[i]), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(codes[i]);
    }
    return QStringLiteral("44");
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
