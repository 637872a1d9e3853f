#pragma once

// A small pump data document for the pump selection: a chart of three curves, one of a single
// curve, an empty chart and a discontinued one.
#include "model/Records.h"

#include <QStringList>

#include <gtest/gtest.h>
#include <pugixml.hpp>

inline const char *const SelectionXml = R"(<?xml version="1.0"?>
<PumpDataFile><Charts>
  <Chart name="Three"><Name>Three</Name><NumCurves>3</NumCurves>
    <Curve name="a"><Name>a</Name></Curve>
    <Curve name="b"><Name>b</Name></Curve>
    <Curve name="c"><Name>c</Name></Curve>
  </Chart>
  <Chart name="Single"><Name>Single</Name><NumCurves>1</NumCurves>
    <Curve name="QP-C"><Name>QP-C</Name></Curve>
  </Chart>
  <Chart name="Empty"><Name>Empty</Name><NumCurves>0</NumCurves></Chart>
  <Chart name="Old - Discontinued"><Name>Old - Discontinued</Name><NumCurves>1</NumCurves>
    <Curve name="ab"><Name>ab</Name></Curve>
  </Chart>
</Charts></PumpDataFile>)";

inline void loadSelectionDocument(pugi::xml_document &doc)
{
    ASSERT_TRUE(doc.load_string(SelectionXml));
}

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
    return chart;
}
