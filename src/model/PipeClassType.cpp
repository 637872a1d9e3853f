#include "model/PipeClassType.h"

PipeClassType::PipeClassType() { Constructor(); }
void PipeClassType::Constructor() {}
QStringList PipeClassType::SizeMenuRows(const QString &, int32_t) const { return {}; }
QStringList PipeClassType::PCMenuRows(int32_t) const { return {}; }
void PipeClassType::SetSizeMenu(QStringList &m, const QString &c, int32_t u) const { m = SizeMenuRows(c, u); }
void PipeClassType::SetPCMenu(QStringList &m, int32_t u) const { m = PCMenuRows(u); }
void PipeClassType::LoadUserClasses(const QVector<PipeType> &, int32_t) {}
void PipeClassType::LoadUserCoeff(const QStringList &, const QStringList &) {}
float PipeClassType::PipeID(const QString &, const QString &, int32_t) const { return -1; }
QVector<PipeType> &PipeClassType::classes(int32_t u) { return u == 0 ? USPipeClasses : MetricPipeClasses; }
const QVector<PipeType> &PipeClassType::classes(int32_t u) const { return u == 0 ? USPipeClasses : MetricPipeClasses; }
QStringList &PipeClassType::names(int32_t u) { return u == 0 ? USPipeNames : MetricPipeNames; }
const QStringList &PipeClassType::names(int32_t u) const { return u == 0 ? USPipeNames : MetricPipeNames; }
int32_t PipeClassType::maxDefault(int32_t u) const { return u == 0 ? USMaxDefaultNames : MetricMaxDefaultNames; }
