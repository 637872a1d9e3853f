#pragma once

#include "TestSupport.h"

#include "HydraulicsFixtures.h"

#include "hydraulics/OperatingPoint.h"
#include "hydraulics/PumpDataReader.h"
#include "mainwindow/wMain.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "model/Paths.h"
#include "model/Pictures.h"

#include <QImage>
#include <gtest/gtest.h>

// One project case of the reports: unit system, system type and valve.
struct ReportCase {
    bool metric = false;
    bool pressurized = true;
    bool valve = false;
    const char *name = "";
};

// The worked project of the given case, calculated; the names and labels every report shows.
inline SystemType reportProject(const ReportCase &c)
{
    SystemType s = workedProject();
    s.ProjectName = "Lakeside Cabin";
    s.ProjectName2 = "Lot 7";
    s.AddonLbl = "Ozone unit";
    s.Addon = 2.5f;
    s.DesignFlow = 30;
    s.DischargeLift = 12;
    if (c.valve) {
        s.ValveModel = "VX-03";
        s.TransLengthPostV = 40;
    }
    Hydraulics::CalcSettings settings = usPressurized();
    settings.pressurized = c.pressurized;
    Hydraulics::calcOperatingPoint(s, workedDiameters(), settings);
    return s;
}

// The main window with the test pump data and a calculated project; project, selection and
// error capture are restored afterwards.
class ReportWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedProject = Globals::SysVal;
        m_savedMetric = Globals::MetricFlag;
        m_savedCurveList = w().CurveList;
        m_savedPressurized = w().PressurizedFlag;
        m_savedSystemCurve = w().SystemCurve;
        ErrorReportingProperties::reset();
        // The built program's pictures: axis titles and logo.
        m_savedProgramFolder = Paths::programFolder();
        Paths::setProgramFolder(QStringLiteral(QV_APP_BIN_DIR));
        Pictures::clearCache();
        Globals::PumpData.clear();
        PumpDataReader::Result result;
        PumpDataReader::read(testDataPath(QStringLiteral("chart/pumps.xml")), Globals::PumpDataXML,
                             result);
        ASSERT_EQ(result.outcome, PumpDataReader::Outcome::Read);
        Globals::PumpData = result.charts;
        useCase({});
    }

    void TearDown() override
    {
        Globals::PumpData.clear();
        Globals::PumpDataXML.reset();
        Globals::SysVal = m_savedProject;
        Globals::MetricFlag = m_savedMetric;
        w().CurveList = m_savedCurveList;
        w().PressurizedFlag = m_savedPressurized;
        w().SystemCurve = m_savedSystemCurve;
        Paths::setProgramFolder(m_savedProgramFolder);
        Pictures::clearCache();
        ErrorReportingProperties::reset();
    }

    static wMain &w() { return wMain::instance(); }

    // Makes the case the open project, with P1 selected.
    static void useCase(const ReportCase &c)
    {
        Globals::SysVal = reportProject(c);
        Globals::MetricFlag = c.metric ? 1 : 0;
        w().PressurizedFlag = c.pressurized;
        w().CurveList = QStringLiteral("P1");
    }

    // Where a test writes its files.
    QString outPath(const QString &name) const { return m_dir.filePath(name); }

    ScopedPresenter presenter;

private:
    QTemporaryDir m_dir;
    SystemType m_savedProject;
    int32_t m_savedMetric = 0;
    QString m_savedCurveList;
    bool m_savedPressurized = true;
    CurveArray m_savedSystemCurve;
    QString m_savedProgramFolder;
};
