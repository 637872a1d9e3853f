#pragma once

// The pump selection: a comma-separated list of curve captions (the chart draws them in this
// order), the check state of a chart in the pump list, and the chart that holds a curve.
// Captions compare without regard to letter case, always as whole fields of the list.

#include "model/Records.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

namespace PumpSelection
{

// Check states as the pump list shows them.
enum CheckState : int32_t { NotChecked = 0, Checked = 1, PartlyChecked = 2 };

// Cell tags of the pump list's rows (kept in Qt::UserRole of column 0): a chart row and a
// curve row. Plain rows (discontinued charts) carry no tag and no check box.
inline const QString ChartRowTag = QStringLiteral("C");
inline const QString CurveRowTag = QStringLiteral("P");

// Answer of findChart when no chart holds the curve.
constexpr int32_t NoChart = -1;

// The selection after adding `names`: they replace the whole selection.
QString added(const QString &names);

// The selection after taking out each caption of `names` once (its first occurrence); the
// others keep their order. Captions not selected are ignored.
QString removed(const QString &curveList, const QString &names);

// True when `caption` is one of the selection's fields.
bool isSelected(const QString &curveList, const QString &caption);

// Captions of the chart's own curves, in order: those the chart draws. Two charts of one name
// in the pump data each have their own.
QStringList chartCurveNames(const ChartDataType &chart);

// NotChecked when none of the chart's curves is selected (or it has none), Checked when all
// are, PartlyChecked otherwise.
int32_t chartCheckState(const ChartDataType &chart, const QString &curveList);

// Check state of one row of the pump list: a chart row by its chart (`chart`, NotChecked when
// there is none), any other row by whether its text is a selected caption.
int32_t rowCheckState(const QString &tag, const QString &text, const ChartDataType *chart,
                      const QString &curveList);

// Index in `charts` of the first chart holding a curve captioned `caption`; NoChart when none does.
int32_t findChart(const QVector<ChartDataType> &charts, const QString &caption);

} // namespace PumpSelection
