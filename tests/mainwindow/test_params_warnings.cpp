// Warning markers and the message list on the Parameters page.
#include "ParamsFixture.h"

#include "hydraulics/WarningTable.h"
#include "window/Canvas.h"

#include <QImage>

namespace
{

// Fixture over the Parameters page window that reads the cvAlert marker array and the warning
// table, so each test can compare what is shown with what the table holds.
class Markers : public ParamsWindow
{
protected:
    // Markers are addressed by their element index in cvAlert; the tests read index 1 as the
    // marker of the first numbered message, 2 as the second, and so on.
    QWidget *marker(int index) const { return window->control(QStringLiteral("cvAlert"), index); }
    // Renders the marker to an image and masks off the alpha byte of one pixel, so the result
    // compares directly with 0xRRGGBB constants.
    QRgb colourOf(int index) const
    {
        const QImage picture = marker(index)->grab().toImage();
        return picture.pixel(2, 7) & 0xFFFFFF; // on the disc, left of the number
    }
    // Builds the rectangle a warning's marker should occupy from the MarkerLeft and MarkerTop
    // columns of that warning's WarningList row; 20 by 24 is the single-digit marker size.
    QRect placeOf(int id) const
    {
        const auto &row = window->WarningList[size_t(id)];
        return {row[Warnings::MarkerLeft], row[Warnings::MarkerTop], 20, 24};
    }
    // Sets the valve and lengths so that only the laterals decide about warnings 0 and 3.
    void fourZoneValve()
    {
        choose(combo("pmValveModel"), QStringLiteral("VX-03"));
        typeInto(edit("efTransLenPostV"), QStringLiteral("20"));
        typeInto(edit("efTransLenPreV"), QStringLiteral("50"));
    }
};

// Twelve laterals raise nothing, but ten raise warnings 0 and 3, and both of them show the text of
// warning 0.
TEST_F(Markers, LateralsNotDivisibleByTheValveZonesShowTwoRedMarkers)
{
    fourZoneValve();
    typeInto(edit("efLateralsPerCell"), QStringLiteral("12"));
    // The streamed message box text is printed only on failure, to show what was raised
    // unexpectedly.
    EXPECT_TRUE(raised().empty()) << messageBox().toStdString();
    EXPECT_TRUE(messageBox().isEmpty());

    typeInto(edit("efLateralsPerCell"), QStringLiteral("10"));
    // ASSERT rather than EXPECT, because the checks below rely on exactly two markers being in
    // use.
    ASSERT_EQ(raised(), (std::set<int>{0, 3}));
    const QString text = window->WarningText[0];
    // Each entry is "n. ", its text and a blank line, numbered from 1 in raised order, so warnings
    // 0 and 3 become items 1 and 2.
    EXPECT_EQ(messageBox(), QStringLiteral("1. ") + text + QStringLiteral("\n\n2. ") + text +
                                QStringLiteral("\n\n"));
    for (int k : {1, 2}) {
        ASSERT_TRUE(marker(k)->isVisible()) << k;
        EXPECT_EQ(marker(k)->toolTip(), text);
        EXPECT_EQ(colourOf(k), 0xFF0000u);
    }
    // With two warnings raised, marker 3 stays hidden.
    EXPECT_FALSE(marker(3)->isVisible());
    // Marker 1 beside the valve model, 2 beside the laterals per cell.
    const QRect valve = WindowGeometry::rect(widget("pmValveModel"));
    // A marker sits 7 pixels right of the control it flags and 2 pixels lower; for example, a
    // combo at left 100, width 80, top 50 puts the marker at (187, 52, 20, 24).
    EXPECT_EQ(WindowGeometry::rect(marker(1)),
              QRect(valve.left() + valve.width() + 7, valve.top() + 2, 20, 24));
    const QRect laterals = WindowGeometry::rect(widget("efLateralsPerCell"));
    EXPECT_EQ(WindowGeometry::rect(marker(2)),
              QRect(laterals.left() + laterals.width() + 7, laterals.top() + 2, 20, 24));
    // These red warnings lower CalculatingOK.
    EXPECT_FALSE(window->CalculatingOK);
}

// Markers follow ascending warning id, not the order in which the conditions arose: 8 gets marker
// 1, 13 marker 2 and 23 marker 3.
TEST_F(Markers, CautionsAndNotesAreNumberedInIdOrderWithTheirColours)
{
    // The defaults raise the transport-loss caution (13); "Other" adds the note (23) and a
    // residual head of 10.5 feet the caution 8.
    choose(combo("pmDischSize"), QStringLiteral("Other"));
    typeInto(combo("cboResidualHead"), QStringLiteral("10.5"));
    ASSERT_EQ(raised(), (std::set<int>{8, 13, 23})) << messageBox().toStdString();
    // Cautions and notes leave both calculating and charting allowed.
    EXPECT_TRUE(window->CalculatingOK);
    EXPECT_TRUE(window->ChartingOK);
    // Each marker moves to the place stored for the warning it carries, so a marker's position
    // comes from the table and not from the marker's index.
    EXPECT_EQ(WindowGeometry::rect(marker(1)), placeOf(8));
    EXPECT_EQ(WindowGeometry::rect(marker(2)), placeOf(13));
    EXPECT_EQ(WindowGeometry::rect(marker(3)), placeOf(23));
    // Both cautions share one colour, and the note has its own; neither is the 0xFF0000 used for
    // the red warnings.
    EXPECT_EQ(colourOf(1), 0xFFE800u);
    EXPECT_EQ(colourOf(2), 0xFFE800u);
    EXPECT_EQ(colourOf(3), 0x8EFF8Bu);
    EXPECT_TRUE(messageBox().startsWith(QStringLiteral("1. Caution: Residual head is excessive.")));
    EXPECT_TRUE(messageBox().contains(QStringLiteral("\n\n3. Note: You have selected")));
}

TEST_F(Markers, TenOrMoreMarkersAreWideAndClearingParksEveryOne)
{
    // Copies column 3 into column 0 for eleven rows, which Warning_Show then treats as raised,
    // giving eleven markers and eleven numbered messages.
    for (int id : {4, 6, 8, 12, 13, 14, 16, 17, 18, 20, 23})
        window->WarningList[size_t(id)][0] = window->WarningList[size_t(id)][3];
    window->Warning_Show();
    for (int k = 1; k <= 11; ++k) {
        EXPECT_TRUE(marker(k)->isVisible()) << k;
        // Two-digit numbers need more room: markers 10 and 11 are 24 pixels wide and the rest are
        // 20.
        EXPECT_EQ(marker(k)->width(), k >= 10 ? 24 : 20) << k;
    }
    EXPECT_TRUE(messageBox().contains(QStringLiteral("\n\n11. Note:")));

    // Warning_Clear lowers every warning and moves every cvAlert element, shown or not, to one
    // hidden parking rectangle.
    window->Warning_Clear();
    EXPECT_TRUE(raised().empty());
    for (QWidget *m : window->controlArray(QStringLiteral("cvAlert"))->elements()) {
        EXPECT_FALSE(m->isVisible());
        EXPECT_EQ(WindowGeometry::rect(m), QRect(692, 446, 20, 24));
    }
    // A clearing leaves the list; the next show empties it.
    EXPECT_FALSE(messageBox().isEmpty());
    window->Warning_Show();
    EXPECT_TRUE(messageBox().isEmpty());
}

// Painting a marker must only draw: the user's text in the message box and the marker's place and
// colour stay the same across repaints.
TEST_F(Markers, RepaintingTheMarkersChangesNothingElse)
{
    choose(combo("pmDischSize"), QStringLiteral("Other"));
    auto *box = window->control<QTextEdit>(QStringLiteral("efMsgBox"));
    box->setPlainText(QStringLiteral("my own note"));
    const QRect place = WindowGeometry::rect(marker(1));
    const QRgb colour = colourOf(1);
    // repaint() paints at once, so any side effect of the paint handler has already happened
    // before the checks below.
    marker(1)->repaint();
    marker(2)->repaint();
    EXPECT_EQ(box->toPlainText(), QStringLiteral("my own note"));
    EXPECT_EQ(WindowGeometry::rect(marker(1)), place);
    EXPECT_EQ(colourOf(1), colour);
}

TEST_F(Markers, APipeRunTheCatalogueLacksStopsTheChart)
{
    // Class 125 has no half-inch size; the stored size stays what the project says.
    SystemType p = Globals::SysVal;
    p.LateralPC = QStringLiteral("125");
    p.LateralSize = QStringLiteral("0.50");
    Globals::SysVal = p;
    window->Params_Load();
    // The missing size leaves calculation allowed but sets LateralPipeID to -1, raises
    // LateralPipeUnknown and stops charting.
    EXPECT_TRUE(window->CalculatingOK);
    EXPECT_FLOAT_EQ(Globals::SysVal.LateralPipeID, -1);
    EXPECT_TRUE(raised().count(Warnings::LateralPipeUnknown));
    EXPECT_FALSE(window->ChartingOK);
    EXPECT_TRUE(messageBox().contains(window->WarningText[Warnings::LateralPipeUnknown]));
    // The stored place follows the lateral size list with the same offsets of 7 and 2 pixels.
    const QRect sizes = WindowGeometry::rect(widget("pmLateralSize"));
    EXPECT_EQ(placeOf(Warnings::LateralPipeUnknown),
              QRect(sizes.left() + sizes.width() + 7, sizes.top() + 2, 20, 24));

    // Choosing a size the class has brings the chart back.
    choose(combo("pmLateralSize"), QStringLiteral("1.50"));
    // Choosing a size through the list clears the warning by the combo's own change handling, with
    // no reload.
    EXPECT_FALSE(raised().count(Warnings::LateralPipeUnknown));
    EXPECT_TRUE(window->ChartingOK);
}

TEST_F(Markers, TheTableFollowsTheLayoutAndTheUnitSystem)
{
    window->PressurizedFlag = false;
    // With the flag cleared, Setup_Pressurized moves the DesignFlowNotPositive marker place beside
    // efDesignFlowRate.
    window->Setup_Pressurized();
    const QRect design = WindowGeometry::rect(widget("efDesignFlowRate"));
    EXPECT_EQ(placeOf(Warnings::DesignFlowNotPositive),
              QRect(design.left() + design.width() + 7, design.top() + 2, 20, 24));

    // With MetricFlag set to 1, Setup_Help rewrites the warning texts, so caution 4 now gives its
    // range in millimetres.
    Globals::MetricFlag = 1;
    window->Setup_Help();
    EXPECT_EQ(window->WarningText[4],
              QStringLiteral("Caution: Values for orifice diameters should be 1.5mm to 6mm."));
    // Rebuilding the texts keeps Warnings::Count rows and raises nothing by itself.
    EXPECT_EQ(int(window->WarningList.size()), Warnings::Count);
    EXPECT_TRUE(raised().empty());
}

} // namespace

// A lateral length of 56 with a spacing of 0.0000001 would need more than 2000 orifices, so the
// spacing is a red input error and calculation stops.
TEST_F(Markers, AnOrificeSpacingNoLateralCouldHoldIsAnInputError)
{
    // Once ran two billion orifices on every key typed.
    typeInto(edit("efLateralLength"), QStringLiteral("56"));
    typeInto(combo("cboOrificeSpacing"), QStringLiteral("0.0000001"));
    EXPECT_EQ(raised(), std::set<int>{Warnings::OrificeSpacingUnusable});
    EXPECT_TRUE(messageBox().contains(QStringLiteral("more than 2000 orifices")));
    EXPECT_TRUE(marker(1)->isVisible());
    EXPECT_EQ(colourOf(1), 0xFF0000u);
    EXPECT_FALSE(window->CalculatingOK);
}
