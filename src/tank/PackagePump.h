#pragma once

#include <QString>

// The package pump and the package model name.
namespace Tank
{

// The package pump for a zone flow in gpm; each band's upper bound belongs to the smaller pump.
QString packagePump(double flowGpm);

// Two-digit size code from the first curve name of a pump selection ("QP-B,QP-C" -> "42"),
// letter case ignored; anything else, the empty selection included, gives the largest pump's code.
QString packageSizeCode(const QString &curveList);

// "DD" demand dosing, "TDD" timed with the digital timer, "TDA" timed with the analog timer.
QString dosingCode(int dosing, int analogTimer);

// "" none, "-DB" drain-back, "-CW" cold-weather kit, "" for anything else.
QString coldWeatherCode(int coldWeather);

// The whole model name, e.g. "BQV43TDA-DB".
QString packageModelName(const QString &curveList, int dosing, int analogTimer, int coldWeather);

} // namespace Tank
