#pragma once

#include "TestSupport.h"
#include "WindowFixture.h"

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

// A fresh main window with the test pump data and a calculated project.
class ReportWindow : public FreshMainWindow
{
protected:
    void SetUp() override
    {
        FreshMainWindow::SetUp();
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
        Paths::setProgramFolder(m_savedProgramFolder);
        Pictures::clearCache();
        FreshMainWindow::TearDown();
    }

    wMain &w() const { return *window; }

    // Makes the case the open project, with P1 selected.
    void useCase(const ReportCase &c)
    {
        Globals::SysVal = reportProject(c);
        Globals::MetricFlag = c.metric ? 1 : 0;
        w().PressurizedFlag = c.pressurized;
        w().CurrentCoeff = 150;
        w().CurveList = QStringLiteral("P1");
    }

    // Where a test writes its files.
    QString outPath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_savedProgramFolder;
};
