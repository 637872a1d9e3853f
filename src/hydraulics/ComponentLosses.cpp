/*
 * Looks up the discharge assembly, the flow meter and the valve by menu text in static tables, and
 * gives each one's loss and rated flow in gpm and feet. The float functions at the end wrap those
 * US functions. They bring the flow in through flowIn, compute the loss in US units, and send the
 * loss or rating back through lengthOut or flowOut. A text that finds no row gives a loss of 0, a
 * rating of kNoFlowLimit, and one valve zone.
 */
#include "hydraulics/ComponentLosses.h"

#include "hydraulics/HydraulicUnits.h"

#include <cmath>

namespace Hydraulics
{

namespace
{

// The comparison ignores case but must match the whole text: "1.0" does not match "1.00".
bool sameText(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

struct KeyedK {
    const char *usKey;
    const char *metricKey; // nullptr when the row has one key only
    double k;              // loss = k * Q^2 (gpm, feet)
    double ratedFlow;      // gpm
};

bool matches(const KeyedK &row, const QString &text)
{
    // The null check comes first, so a row with one key is compared only by usKey.
    return sameText(text, row.usKey) || (row.metricKey && sameText(text, row.metricKey));
}

// No function shown here reads ratedFlow from these rows; discharge rows serve only the loss.
const KeyedK kDischarge[] = {
    {"1.00", "25", 0.033, kNoFlowLimit}, {"1.0FC", "25FC", 0.94, kNoFlowLimit},
    {"1.25", "32", 0.007, kNoFlowLimit}, {"1.50", "40", 0.003, kNoFlowLimit},
    {"2.00", "50", 0.002, kNoFlowLimit},
};

// "None" is a known row with k 0, so it gives no loss but still counts as known. For example,
// "1.0" at 40 gpm loses 0.007 * 1600 = 11.2 feet.
const KeyedK kFlowmeter[] = {
    {"None", nullptr, 0.0, kNoFlowLimit}, {"0.625", "18", 0.04, 20.0},
    {"0.75", "20", 0.022, 30.0},          {"1.0", "25", 0.007, 50.0},
    {"1.5", "40", 0.00273, 100.0},        {"2.0", "50", 0.00118, 160.0},
};

template <size_t N> const KeyedK *findRow(const KeyedK (&rows)[N], const QString &text)
{
    // The first matching row wins, so the order of the rows decides any overlap between keys.
    for (const KeyedK &row : rows) {
        if (matches(row, text))
            return &row;
    }
    return nullptr;
}

// The valve's loss follows one of four laws, by model family.
enum class ValveLaw { None, Power145, Power158, Power17, Exp06, Exp10 };

struct ValveRow {
    const char *model;
    int32_t zones;
    ValveLaw law;
    double ratedFlow;
};

// VX-04 to VX-06 have a loss law but are missing from the zone and rating tables, so they
// take one zone and no limit there.
const ValveRow kValves[] = {
    {"None", 1, ValveLaw::None, kNoFlowLimit},      {"VX-01", 2, ValveLaw::Power145, 40.0},
    {"VX-02", 3, ValveLaw::Power145, 40.0},         {"VX-03", 4, ValveLaw::Power145, 40.0},
    {"VX-04", 1, ValveLaw::Power158, kNoFlowLimit}, {"VX-05", 1, ValveLaw::Power158, kNoFlowLimit},
    {"VX-06", 1, ValveLaw::Power158, kNoFlowLimit}, {"VX-07", 5, ValveLaw::Power158, 25.0},
    {"VX-08", 6, ValveLaw::Power158, 25.0},         {"VX-09", 7, ValveLaw::Power17, 40.0},
    {"VX-10", 8, ValveLaw::Power17, 40.0},          {"VX-11", 2, ValveLaw::Exp06, 100.0},
    {"VX-12", 3, ValveLaw::Exp06, 100.0},           {"VX-13", 4, ValveLaw::Exp06, 100.0},
    {"VX-14", 5, ValveLaw::Exp10, 100.0},           {"VX-15", 6, ValveLaw::Exp10, 100.0},
};

const ValveRow *findValve(const QString &model)
{
    // Valves have one key only, the model text.
    for (const ValveRow &row : kValves) {
        if (sameText(model, row.model))
            return &row;
    }
    return nullptr;
}

} // namespace

double dischargeHLUS(const QString &size, double q)
{
    const KeyedK *row = findRow(kDischarge, size);
    return row ? row->k * std::pow(q, 2.0) : 0.0;
}

double flowmeterHLUS(const QString &size, double q)
{
    const KeyedK *row = findRow(kFlowmeter, size);
    return row ? row->k * std::pow(q, 2.0) : 0.0;
}

double flowmeterMaxFlowUS(const QString &size)
{
    const KeyedK *row = findRow(kFlowmeter, size);
    return row ? row->ratedFlow : kNoFlowLimit;
}

double valveHLUS(const QString &model, double q)
{
    const ValveRow *row = findValve(model);
    if (!row)
        return 0.0;
    switch (row->law) {
    case ValveLaw::None:
        return 0.0;
    // For example, at 20 gpm this gives 0.085 * 20^1.45, which is about 0.085 * 77.0 = 6.5 feet.
    case ValveLaw::Power145:
        return 0.085 * std::pow(q, 1.45);
    case ValveLaw::Power158:
        return 0.085 * std::pow(q, 1.58);
    case ValveLaw::Power17:
        return 0.092 * std::pow(q, 1.7);
    // A square law plus a term that levels off at 3.5 feet. For example, at 50 gpm: 11.25 + 3.5 *
    // 0.950, which is about 14.6 feet.
    case ValveLaw::Exp06:
        return 0.0045 * std::pow(q, 2.0) + 3.5 * (1.0 - std::exp(-0.06 * q));
    case ValveLaw::Exp10:
        return 0.0049 * std::pow(q, 2.0) + 5.5 * (1.0 - std::exp(-0.1 * q));
    }
    // Reached only by a law value that no case names.
    return 0.0;
}

double valveMaxFlowUS(const QString &model)
{
    const ValveRow *row = findValve(model);
    return row ? row->ratedFlow : kNoFlowLimit;
}

// An unknown model and "None" both give one zone.
int32_t valvePorts(const QString &model)
{
    const ValveRow *row = findValve(model);
    return row ? row->zones : 1;
}

bool hasValve(const QString &model)
{
    // This is false both for "None" and for an unknown text, while valveKnown is true for "None".
    const ValveRow *row = findValve(model);
    return row && row->law != ValveLaw::None;
}

bool dischargeKnown(const QString &size)
{
    return findRow(kDischarge, size) != nullptr;
}

bool flowmeterKnown(const QString &size)
{
    return findRow(kFlowmeter, size) != nullptr;
}

bool valveKnown(const QString &model)
{
    return findValve(model) != nullptr;
}

float dischargeHL(const QString &size, float q, int32_t metricFlag)
{
    q = flowIn(q, metricFlag);
    return lengthOut(static_cast<float>(dischargeHLUS(size, q)), metricFlag);
}

float flowmeterHL(const QString &size, float q, int32_t metricFlag)
{
    q = flowIn(q, metricFlag);
    return lengthOut(static_cast<float>(flowmeterHLUS(size, q)), metricFlag);
}

float flowmeterMaxFlow(const QString &size, int32_t metricFlag)
{
    // kNoFlowLimit is also converted, so on a metric project "no limit" is 99999 gpm in L/s and
    // not 99999 itself.
    return flowOut(static_cast<float>(flowmeterMaxFlowUS(size)), metricFlag);
}

float valveHL(const QString &model, float q, int32_t metricFlag)
{
    q = flowIn(q, metricFlag);
    return lengthOut(static_cast<float>(valveHLUS(model, q)), metricFlag);
}

float valveMaxFlow(const QString &model, int32_t metricFlag)
{
    return flowOut(static_cast<float>(valveMaxFlowUS(model)), metricFlag);
}

} // namespace Hydraulics
