#include "model/Globals.h"
#include "model/PipeClassType.h"

#include <QComboBox>

void PipeClassType::SetSizeMenu(QComboBox *, const QString &, int32_t) const {}
void PipeClassType::SetPCMenu(QComboBox *, int32_t) const {}
int32_t Globals::FindPopIndex(const QString &, const QComboBox *, int32_t) { return 0; }
