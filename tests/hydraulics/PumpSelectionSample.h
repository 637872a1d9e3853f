#pragma once

// Pump data records for the pump selection: a chart of three curves, one of a single curve, an
// empty chart and a discontinued one.
#include "model/Records.h"

#include <QStringList>
#include <QVector>

#include <gtest/gtest.h>

// A chart named `menu` holding one curve of each caption, and nothing else.
inline ChartDataType chartOf(const QString &menu, const QStringList &captions)
{
    ChartDataType chart;
    chart.Menu = menu;
    for (const QString &caption : captions) {
        PumpDataType curve;
        curve.Caption = caption;
        chart.Curve.append(curve);
    }
    chart.NumCurves = int32_t(captions.size());
    return chart;
}

inline QVector<ChartDataType> selectionCharts()
{
    return {chartOf("Three", {"a", "b", "c"}), chartOf("Single", {"QP-C"}), chartOf("Empty", {}),
            chartOf("Old - Discontinued", {"ab"})};
}
