#pragma once

#include "TestSupport.h"

#include "hydraulics/PumpDataReader.h"
#include "mainwindow/wMain.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

// The main window with the Chart tab's controls (made here when the window has not made them),
// the test pump data loaded, and project, selection and error capture restored afterwards.
class ChartWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedProject = Globals::SysVal;
        m_savedMetric = Globals::MetricFlag;
        m_savedCurveList = w().CurveList;
        m_savedChartingOK = w().ChartingOK;
        ErrorReportingProperties::reset();
        loadPumpData();
        m_page = w().findChild<QWidget *>(QStringLiteral("cvChart"))
                     ? w().findChild<QWidget *>(QStringLiteral("cvChart"))->parentWidget()
                     : nullptr;
        if (!m_page) {
            m_page = new QWidget(&w());
            m_page->setObjectName(QStringLiteral("chartTestPage"));
            m_page->resize(1024, 719);
            make<QWidget>("cvChart", QRect(331, 68, 423, 581));
            make<QWidget>("cvTDH", QRect(271, 238, 21, 210));
            make<QLabel>("stNetDisch", QRect(470, 668, 144, 20));
            make<QPlainTextEdit>("efPumpDesc", QRect(775, 74, 214, 321));
            make<QTreeWidget>("lbCharts", QRect(43, 158, 202, 265));
            make<QLineEdit>("efPumpOff", QRect(0, 0, 50, 20));
            auto *x0 = make<QLabel>("stXaxis", QRect(318, 648, 30, 20));
            x0->setProperty("index", 0);
            x0->setText("0");
            auto *y0 = make<QLabel>("stYAxis", QRect(297, 636, 30, 20));
            y0->setProperty("index", 0);
            y0->setText("400");
            m_madeControls = true;
        }
        w().Chart_LoadChartList();
    }

    void TearDown() override
    {
        if (m_madeControls)
            delete m_page;
        Globals::PumpData.clear();
        Globals::PumpDataXML.reset();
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
        PumpDataReader::read(testDataPath(QStringLiteral("chart/pumps.xml")), Globals::PumpDataXML,
                             result);
        ASSERT_EQ(result.outcome, PumpDataReader::Outcome::Read);
        Globals::PumpData = result.charts;
    }

    template <typename T>
    static T *control(const char *name)
    {
        return w().findChild<T *>(QLatin1String(name));
    }

    // Member `index` of an axis-number array, null when it does not exist.
    static QLabel *axisLabel(const char *array, int index)
    {
        for (QLabel *l : w().findChildren<QLabel *>(QLatin1String(array)))
            if (l->property("index").toInt() == index)
                return l;
        return nullptr;
    }

    static QTreeWidget *list() { return control<QTreeWidget>("lbCharts"); }
    static QString description()
    {
        return control<QPlainTextEdit>("efPumpDesc")->toPlainText();
    }

    ScopedPresenter presenter;

private:
    template <typename T>
    T *make(const char *name, const QRect &geometry)
    {
        auto *c = new T(m_page);
        c->setObjectName(QLatin1String(name));
        c->setGeometry(geometry);
        return c;
    }

    QWidget *m_page = nullptr;
    bool m_madeControls = false;
    SystemType m_savedProject;
    int32_t m_savedMetric = 0;
    QString m_savedCurveList;
    bool m_savedChartingOK = false;
};
