/*
 * Test fixture over the one shared main window, wMain::instance(), with the chart test data
 * loaded. SetUp saves the project, metric flag, curve list and charting flag, resets error
 * capture, reads chart/pumps.xml into Globals::PumpData and rebuilds the chart list; TearDown
 * empties the pump data, rebuilds the list from nothing and puts the saved values back. Because
 * the window outlives every test, whatever a test changes on it must be undone here.
 */
#pragma once

#include "TestSupport.h"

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

// The main window with the test pump data loaded; project, selection and error capture are
// restored afterwards.
class ChartWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedProject = Globals::SysVal;
        m_savedMetric = Globals::MetricFlag;
        m_savedCurveList = w().CurveList;
        m_savedChartingOK = w().ChartingOK;
        ErrorReportingProperties::reset();
        loadPumpData();
        w().Chart_LoadChartList();
    }

    void TearDown() override
    {
        // Pump data is cleared before the list is rebuilt, so the window keeps no rows made from
        // it.
        Globals::PumpData.clear();
        Globals::PumpDataXML.reset();
        w().Chart_LoadChartList();
        Globals::SysVal = m_savedProject;
        Globals::MetricFlag = m_savedMetric;
        w().CurveList = m_savedCurveList;
        w().ChartingOK = m_savedChartingOK;
        ErrorReportingProperties::reset();
    }

    static wMain &w() { return wMain::instance(); }

    static void loadPumpData()
    {
        Globals::PumpData.clear();
        PumpDataReader::Result result;
        // A failed ASSERT here returns from this helper only; SetUp still goes on to build the
        // list.
        PumpDataReader::read(testDataPath(QStringLiteral("chart/pumps.xml")), Globals::PumpDataXML,
                             result);
        ASSERT_EQ(result.outcome, PumpDataReader::Outcome::Read);
        Globals::PumpData = result.charts;
    }

    template <typename T> static T *control(const char *name)
    {
        // Finds a child by object name and type; null when there is none.
        return w().findChild<T *>(QLatin1String(name));
    }

    // Member `index` of an axis-number array, null when it does not exist.
    static QLabel *axisLabel(const char *array, int index)
    {
        const ControlArray *a = w().controlArray(QLatin1String(array));
        return a ? a->element<QLabel>(index) : nullptr;
    }

    static QTreeWidget *list() { return control<QTreeWidget>("lbCharts"); }
    static QString description() { return control<QTextEdit>("efPumpDesc")->toPlainText(); }

    ScopedPresenter presenter;

private:
    SystemType m_savedProject;
    int32_t m_savedMetric = 0;
    QString m_savedCurveList;
    bool m_savedChartingOK = false;
};
