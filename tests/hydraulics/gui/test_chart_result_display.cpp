/*
 * Checks how Params_DisplayCalculations writes the results in Globals::SysVal into the main
 * window's fields: rounding, dropped leading zeros, values that depend on other inputs, the report
 * raised when a field cannot be found, and fitting a number to its field's current width and font.
 */
#include "TestSupport.h"
#include "WindowFixture.h"

#include "mainwindow/wMain.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace
{

// The main window's result fields over a project of chosen results.
class ResultDisplay : public FreshMainWindow
{
protected:
    // Answers "(missing)" for an absent field, so a wrong name fails the comparison instead of
    // crashing the test.
    QString field(const char *name) const
    {
        auto *e = window->findChild<QLineEdit *>(QLatin1String(name));
        return e ? e->text() : QStringLiteral("(missing)");
    }
    QString label(const char *name) const
    {
        return window->findChild<QLabel *>(QLatin1String(name))->text();
    }
};

} // namespace

TEST_F(ResultDisplay, NumbersThroughTheMaskAndCutToTheirPlaces)
{
    SystemType &v = Globals::SysVal;
    // A default project keeps values from earlier tests out of the results.
    v = SystemType();
    v.ResultsValid = true; // results of a calculation of these inputs
    v.FlowRatePerOrifice = 0.412f;
    v.OrificesPerZone = 12;
    v.LinesPerZone = 6;
    v.ActualFlowRate = 52.38f;
    v.DischHL = 2.25f;
    v.TDH = 3;
    v.VelocityTransPostV = 5.03f;
    v.TransLengthPostV = 0;
    v.VolTotalPostV = 8.87f;
    Globals::MetricFlag = 0;
    window->Params_DisplayCalculations();

    // 0.412 shows as .41, two places with no leading zero; 52.38, 2.25 and 3 show one place as
    // 52.4, 2.3 and 3.0.
    EXPECT_EQ(field("efOrificeFlowRate"), ".41");
    EXPECT_EQ(field("efOrificesPerZone"), "12");
    EXPECT_EQ(field("efLinesPerZone"), "6");
    EXPECT_EQ(field("efActualFlowRate"), "52.4");
    EXPECT_EQ(field("efDischHL"), "2.3");
    EXPECT_EQ(field("efTDH"), "3.0");
    EXPECT_EQ(field("efVelocityPostV"), ".0"); // no pipe after the valve
    EXPECT_EQ(field("efValveHL"), ".0");
    EXPECT_EQ(field("efTotalVolPostV"), "8.9");
    // The total repeats the actual flow rate, and the chart labels copy the fields.
    EXPECT_EQ(field("efTotalFlowRate"), "52.4");
    EXPECT_EQ(label("stGPMChart"), field("efTotalFlowRate"));
    EXPECT_EQ(label("stTDHChart"), field("efTDH"));
    EXPECT_EQ(presenter->errorReportsShown, 0);

    // A line after the valve shows its velocity; without a valve there is no such line.
    v.TransLengthPostV = 10;
    window->Params_DisplayCalculations();
    // Even with a line after the valve, the velocity stays .0 while no valve model is set.
    EXPECT_EQ(field("efVelocityPostV"), ".0");
    v.ValveModel = QStringLiteral("VX-03");
    v.FlowRatePerOrifice = 0.026f;
    Globals::MetricFlag = 1;
    window->Params_DisplayCalculations();
    EXPECT_EQ(field("efVelocityPostV"), "5.0");
    // With a valve and metric units 5.03 shows as 5.0, and the flow of 0.026 keeps three places.
    EXPECT_EQ(field("efOrificeFlowRate"), ".026");
}

TEST_F(ResultDisplay, MissingFieldIsReported)
{
    auto *volLat = window->findChild<QLineEdit *>("efVolLat");
    ASSERT_NE(volLat, nullptr);
    Globals::SysVal.ResultsValid = true;
    // Renaming hides the field from lookup by name; the name goes back at once so the window is
    // whole again.
    volLat->setObjectName("efVolLatHidden");
    window->Params_DisplayCalculations();
    volLat->setObjectName("efVolLat");
    EXPECT_EQ(presenter->errorReportsShown, 1);
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, "Params_DisplayCalculations");
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Spot, 1);
}

TEST_F(ResultDisplay, ANumberIsFittedAnewWhenItsFieldNarrowsOrItsFontGrows)
{
    // The same result shown again after the field changed must be measured in the field as it
    // is now, not as it was.
    Globals::SysVal = SystemType();
    Globals::SysVal.ResultsValid = true;
    Globals::SysVal.TDH = 1234.5f;
    auto *tdh = window->findChild<QLineEdit *>(QStringLiteral("efTDH"));
    const QSize size = tdh->size();
    const QFont font = tdh->font();
    auto shown = [&] {
        window->Params_DisplayCalculations();
        return tdh->text().toStdString();
    };
    const std::string wide = shown();
    ASSERT_EQ(wide, "1234.5");

    // A narrower field gets different text, and the original size brings the first text back.
    tdh->resize(size.width() / 2, size.height());
    EXPECT_NE(shown(), wide);
    tdh->resize(size);
    EXPECT_EQ(shown(), wide);

    QFont large = font;
    // A font set in pixels reports a positive pixel size, otherwise its point size is the one set,
    // so whichever is in use is doubled.
    if (font.pixelSize() > 0)
        large.setPixelSize(font.pixelSize() * 2);
    else
        large.setPointSizeF(font.pointSizeF() * 2);
    tdh->setFont(large);
    EXPECT_NE(shown(), wide);
    tdh->setFont(font);
    EXPECT_EQ(shown(), wide);
}
