/*
 * Fixture giving each test a fresh main window from FreshMainWindow, with the test pump data read
 * into Globals::PumpData and shown in the window's chart list, plus shorthands for its controls.
 */
#pragma once

#include "TestSupport.h"
#include "WindowFixture.h"

#include "hydraulics/PumpDataReader.h"
#include "mainwindow/wMain.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "window/ControlArray.h"
#include "window/ListRows.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

// A fresh main window with the test pump data loaded into its chart list.
class ChartWindow : public FreshMainWindow
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first so its state is in place before the pump data is loaded.
        FreshMainWindow::SetUp();
        loadPumpData();
        w().Chart_LoadChartList();
    }

    wMain &w() const { return *window; }

    static void loadPumpData()
    {
        Globals::PumpData.clear();
        PumpDataReader::Result result;
        PumpDataReader::read(testDataPath(QStringLiteral("chart/pumps.xml")), Globals::PumpDataXML,
                             result);
        ASSERT_EQ(result.outcome, PumpDataReader::Outcome::Read);
        Globals::PumpData = result.charts;
    }

    template <typename T> T *control(const char *name) const { return w().control<T>(name); }

    // Member `index` of an axis-number array, null when it has not been made.
    QLabel *axisLabel(const char *array, int index) const
    {
        // Looks the array up by name and returns its element at index as a label.
        return w().controlArray(QLatin1String(array))->element<QLabel>(index);
    }

    QTreeWidget *list() const { return control<QTreeWidget>("lbCharts"); }
    QString description() const { return control<QTextEdit>("efPumpDesc")->toPlainText(); }
};
