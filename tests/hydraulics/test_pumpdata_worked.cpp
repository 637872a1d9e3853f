// The worked project drawn over the shipped package pumps: its system curve crosses QP-D
// close to its design point.
#include "HydraulicsFixtures.h"
#include "TestSupport.h"

#include "hydraulics/CurveGeometry.h"
#include "hydraulics/PumpDataReader.h"
#include "hydraulics/PumpSelection.h"
#include "hydraulics/SystemCurve.h"

#include <gtest/gtest.h>

TEST(ShippedPumpDataWorkedProject, SystemCurveCrossesQpD)
{
    pugi::xml_document doc;
    PumpDataReader::Result data;
    PumpDataReader::read(resourcePath(QStringLiteral("PumpData.xml")), doc, data);
    const int32_t chart = PumpSelection::findChart(data.charts, QStringLiteral("QP-D"));
    ASSERT_GE(chart, 0);
    const PumpDataType *qpd = nullptr;
    for (const PumpDataType &c : data.charts[chart].Curve)
        if (c.Caption == QLatin1String("QP-D"))
            qpd = &c;
    ASSERT_NE(qpd, nullptr);

    SystemType s = workedProject();
    Hydraulics::calcOperatingPoint(s, workedDiameters(), usPressurized());
    ASSERT_NEAR(s.ActualFlowRate, 52.4, 0.1);
    const CurveArray system = Hydraulics::calcSystemCurve(s, usPressurized());

    const CurvePtType at =
        Hydraulics::findIntersection(Hydraulics::curveSmooth(qpd->Data), system, 0);
    EXPECT_NEAR(at.X, 53.5, 2.0);
    EXPECT_NEAR(at.Y, 40.5, 2.0);
    // The crossing lies on the chart QP-D is drawn on.
    EXPECT_LT(at.X * 10, data.charts[chart].Xsize);
    EXPECT_LT(at.Y * 10, data.charts[chart].Ysize);
}
