#pragma once

#include "hydraulics/ChartAxes.h"
#include "mainwindow/wMain.h"

#include <QSize>
#include <QString>
#include <QStringList>

// What one drawing of the screen chart shows: the axes and curves drawn on the canvas, and the
// axis numbers, axis title and pump descriptions shown by the controls around it.
struct wMain::ChartScreenState {
    bool ok = false; // false when an error stopped the layout; nothing is drawn then
    ChartAxes::AxisSet axes;
    QStringList captions;
    bool metric = false;
    QSize canvas;
    ChartAxes::AxisNumbers numbers;
    QString description;

    // True when the controls around the canvas would show the same for both.
    bool sameControls(const ChartScreenState &other) const
    {
        auto same = [](const QVector<ChartAxes::AxisNumber> &a,
                       const QVector<ChartAxes::AxisNumber> &b) {
            if (a.size() != b.size())
                return false;
            for (int i = 0; i < a.size(); ++i)
                if (a[i].position != b[i].position || a[i].text != b[i].text)
                    return false;
            return true;
        };
        return ok == other.ok && metric == other.metric && canvas == other.canvas &&
               description == other.description && same(numbers.flow, other.numbers.flow) &&
               same(numbers.head, other.numbers.head);
    }
};
