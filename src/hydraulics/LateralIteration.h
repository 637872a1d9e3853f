#pragma once

#include "model/Records.h"

#include <cstdint>
#include <utility>
#include <vector>

// The lateral: a pipe closed at its far end with orifices at a fixed spacing, fed so that the most
// distant orifice sees the residual head. Values are in the project's units (metricFlag 0 US,
// 1 metric); the lateral's inner diameter is inches in both.
namespace Hydraulics
{

// Orifices of one lateral: both ends carry one. The quotient of the two stored values is floored
// with a tolerance of one part in a million, so that a spacing a float holds slightly too large
// (0.6 m) does not lose the last orifice. A spacing that is not positive gives 1.
int32_t orificeCount(float lateralLength, float orificeSpacing);

// The most orifices a lateral can carry: four times those of the longest lateral the form takes
// at the closest spacing it calls usual. A spacing giving more is an input error, and the
// lateral iteration never walks more.
inline constexpr int32_t kMostOrifices = 2000;

// Whether a lateral of this length with orifices this far apart carries more than kMostOrifices.
bool tooManyOrifices(double lateralLength, double orificeSpacing);

// Walks the lateral from its most distant orifice to the manifold and answers the summed flow of
// all its orifices, the head loss along it and the excess flow of the orifice nearest the
// manifold over the most distant one, in percent. A lateral of unknown diameter (not positive)
// answers all zeros.
// A count above kMostOrifices answers nothing, like an unknown bore.
OrificeCalcType orificeCalc(int32_t n, float orificeSize, float spacing, float residualHead,
                            float lateralID, float coeff, int32_t metricFlag);

// The walks of one lateral at several residual heads, remembered. A walk depends on nothing but
// its arguments, so a calculation that leaves the lateral as it was (a new transport length, a
// new lift) takes each walk from here instead of walking the lateral again. The answers are
// those of orificeCalc, bit for bit; any other lateral, coefficient or unit system starts anew.
class LateralMemo
{
public:
    OrificeCalcType orificeCalc(int32_t n, float orificeSize, float spacing, float residualHead,
                                float lateralID, float coeff, int32_t metricFlag);

private:
    struct Lateral {
        int32_t n = 0;
        float orificeSize = 0;
        float spacing = 0;
        float lateralID = 0;
        float coeff = 0;
        int32_t metricFlag = 0;
        bool operator==(const Lateral &other) const;
    };
    bool m_known = false;
    Lateral m_lateral;
    std::vector<std::pair<float, OrificeCalcType>> m_walks; // by residual head
};

// The flow of one zone: the laterals of a zone times the lateral flow, or, above 110 orifices per
// lateral, 10 % over the single-orifice flow of every orifice of the zone.
float flowRateCalc(int32_t n, float flowPerOrifice, int32_t orificesPerZone, int32_t linesPerZone,
                   float lateralFlow, int32_t metricFlag);

} // namespace Hydraulics
