// Keyboard focus order and the keys the window's fields keep or pass on.
#include "WindowFixture.h"

#include "mainwindow/wMain.h"
#include "window/WindowBuilder.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// The window is shown and made active after the base setup has created it, because focus moves and
// key clicks in these tests only take effect in a visible, active window.
class Focus : public FreshMainWindow
{
protected:
    void SetUp() override
    {
        FreshMainWindow::SetUp();
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    // The names of one page's controls in focus order, starting from its first.
    QStringList chain(int page, const char *first) const
    {
        // Walks the circular focus chain from `start` until it comes back to `start` or runs out,
        // so each control is seen once. It keeps only named controls on `page` whose focus policy
        // includes the Tab bit, which StrongFocus and WheelFocus also carry.
        QStringList names;
        QWidget *start = window->control(QString::fromLatin1(first));
        QWidget *w = start;
        do {
            if (WindowBuilder::pageOf(w) == page && !w->objectName().isEmpty() &&
                w->focusPolicy() & Qt::TabFocus)
                names << w->objectName();
            w = w->nextInFocusChain();
        } while (w && w != start);
        return names;
    }
};

// pageOf counts pages from 1, so page 2 here is the Parameters page, the one the tab bar calls
// index 1 in the tests below.
TEST_F(Focus, ParametersPageRunsDownTheInputsThenTheResultGroups)
{
    const QStringList expected = {
        "pmDischSize", "efTransLenPreV", "pmTransPCPreV", "pmTransSizePreV", "pmValveModel",
        "efTransLenPostV", "pmTransPCPostV", "pmTransSizePostV", "efManifoldLift",
        "efManifoldLength", "pmManifoldPC", "pmManifoldSize", "efLateralsPerCell",
        "efLateralLength", "pmLateralPC", "pmLateralSize", "cboOrificeSize", "cboOrificeSpacing",
        "cboResidualHead", "pmFlowmeter", "efAddonLbl", "efAddon", "efDesignFlowRate",
        // Frictional Head Losses, Static Heads, Calculations
        "efDischHL", "efTransHLPreV", "efValveHL", "efTransHLPostV", "efManifoldHL", "efLateralHL",
        "efAddonHL", "efFlowmeterHL", "efResidualHead2", "efManifoldLift2", "efOrificeFlowRate",
        "efOrificesPerZone", "efActualFlowRate", "efLinesPerZone", "efPercentDiff",
        "efVelocityPreV", "efVelocityPostV",
        // messages, Pipe Volumes, Size Pump For
        "efMsgBox", "efTotalVolPostV", "efVolLat", "efVolMan", "efVolTransPostV", "efVolTransPreV",
        "efTotalVolPreV", "efTDH", "efTotalFlowRate"};
    EXPECT_EQ(chain(2, "pmDischSize"), expected);
}

// Each radio pair appears twice because both elements of an array share one object name and both
// sit in the chain.
TEST_F(Focus, StartPageRunsThroughItsGroupsInOrder)
{
    const QStringList expected = {
        "rbPressurized", "rbPressurized",  "rbDosing",       "rbDosing",      "cbWOOverride",
        "cbAnalogTimer", "efProjectName1", "efProjectName2", "lbRecents",     "pbNew",
        "pbOpen",        "pbBrowse",       "rbColdWeather",  "rbColdWeather", "cbColdWeather",
        "efHWA",         "efPumpOn",       "efPumpOff",      "efReserve",     "efSurge",
        "pmTanks",       "efGalsPerDay",   "efTankDepth"};
    EXPECT_EQ(chain(1, "rbPressurized"), expected);
}

// efTDH swallows Tab, so focus stays put. efVolMan passes Tab on to the control that follows it in
// the Parameters chain above, efVolTransPostV.
TEST_F(Focus, ResultFieldsKeepTheTabKeyExceptThePipeVolumes)
{
    // The Parameters tab is made current so its fields are visible and can take focus.
    window->tabBar()->setCurrentIndex(1);
    QWidget *tdh = window->control(QStringLiteral("efTDH"));
    tdh->setFocus();
    QTest::keyClick(tdh, Qt::Key_Tab);
    EXPECT_TRUE(tdh->hasFocus());

    QWidget *volume = window->control(QStringLiteral("efVolMan"));
    volume->setFocus();
    QTest::keyClick(volume, Qt::Key_Tab);
    EXPECT_FALSE(volume->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), window->control(QStringLiteral("efVolTransPostV")));
}

// Return in the timer-dose list on tab index 3 must click only that page's Print Tank button. The
// spies count clicked emissions, so Print Chart has to stay at zero.
TEST_F(Focus, ReturnPressesTheDefaultButtonOfTheVisiblePage)
{
    window->tabBar()->setCurrentIndex(3);
    auto *doses = window->control<QComboBox>(QStringLiteral("pmTimerDose"));
    QSignalSpy tank(window->control<QPushButton>(QStringLiteral("pbPrintTank")),
                    &QPushButton::clicked);
    QSignalSpy chart(window->control<QPushButton>(QStringLiteral("pbPrintChart")),
                     &QPushButton::clicked);
    doses->setFocus();
    QTest::keyClick(doses, Qt::Key_Return);
    EXPECT_EQ(tank.count(), 1);
    EXPECT_EQ(chart.count(), 0);
}

} // namespace
