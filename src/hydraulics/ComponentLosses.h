#pragma once

#include <QString>

#include <cstdint>

// Losses and ratings of the components that are not pipe runs: the pump's discharge assembly,
// the flow meter and the distributing valve. Each is chosen by the text of its menu entry,
// compared without regard to letter case; a row's inch key and millimetre key are both accepted
// in either unit system, and a text that matches no row takes the default (no loss, one zone,
// no rated limit). Flows and losses are in the project's units (metricFlag 0 US, 1 metric).
namespace Hydraulics
{

// The rated flow that stands for "no limit", in gpm.
constexpr double kNoFlowLimit = 99999.0;

// In gpm and feet.
double dischargeHLUS(const QString &size, double q);
double flowmeterHLUS(const QString &size, double q);
double flowmeterMaxFlowUS(const QString &size);
double valveHLUS(const QString &model, double q);
double valveMaxFlowUS(const QString &model);

float dischargeHL(const QString &size, float q, int32_t metricFlag);
float flowmeterHL(const QString &size, float q, int32_t metricFlag);
float flowmeterMaxFlow(const QString &size, int32_t metricFlag);
float valveHL(const QString &model, float q, int32_t metricFlag);
float valveMaxFlow(const QString &model, int32_t metricFlag);
// Zones (discharge ports) of a valve model; never less than 1.
int32_t valvePorts(const QString &model);
// Whether the text names a distributing valve: a model of the valve table other than "None".
// Any other text ("None", a number, no text at all) is no valve: no loss, one zone and no
// transport line after it. The Parameters page, the calculation and the reports all ask this,
// so that the three take the same valve.
bool hasValve(const QString &model);

// Whether a row of the loss table holds the text, by either of its keys: the calculation then
// takes that row's loss. Any other text takes the default (the discharge assembly's "Other" among
// them), which the Parameters page shows as a row of its own.
bool dischargeKnown(const QString &size);
bool flowmeterKnown(const QString &size);
bool valveKnown(const QString &model);

} // namespace Hydraulics
