#pragma once

#include <cstdint>

// The formulas work in US units (gpm, feet, inches, US gallons). A metric project hands them
// litres per second, metres and millimetres; these helpers bring such values in and the answers
// back out whenever Globals::isMetric says the flag is metric, so a caller always passes the
// project's metric flag unchanged.
namespace Hydraulics
{

// Into US units (rounded to float, as the converted argument is held as float).
float flowIn(float q, int32_t metricFlag);    // L/s -> gpm
float lengthIn(float v, int32_t metricFlag);  // m -> ft
float orificeIn(float d, int32_t metricFlag); // mm -> in

// Back to the project's units.
float flowOut(float q, int32_t metricFlag);   // gpm -> L/s
float lengthOut(float v, int32_t metricFlag); // ft -> m
float volumeOut(float v, int32_t metricFlag); // US gal -> L

} // namespace Hydraulics
