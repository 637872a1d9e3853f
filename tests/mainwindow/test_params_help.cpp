// Help tags, unit captions and the fixed lists of the Parameters page.
#include "ParamsFixture.h"

#include <QSignalBlocker>

namespace
{

// Every caption on the page that carries a unit. Each one must end in one of the five units of
// whichever system is active.
const char *const kCaptionLabels[] = {"stDischSize",       "stTransLenPreV",
                                      "stTransSizePreV",   "stTransLenPostV",
                                      "stTransSizePostV",  "stManifoldLift",
                                      "stDesignFlowRate",  "stManifoldLength",
                                      "stManifoldSize",    "stLateralLength",
                                      "stLateralSize",     "stOrificeSize",
                                      "stResidualHead",    "stOrificeSpacing",
                                      "stFlowmeter",       "stAddOn",
                                      "stOrificeFlowRate", "stActualFlowRate",
                                      "stVelocityPreV",    "stVelocityPostV",
                                      "stManifoldLift2",   "stResidualhead2",
                                      "stDischHL",         "stTransHLPreV",
                                      "stValveHL",         "stTransHLPostV",
                                      "stManifoldHL",      "stLateralHL",
                                      "stFlowmeterHL",     "stAddonHL",
                                      "stVolTransPreV",    "stVolTransPostV",
                                      "stVolMan",          "stVolLat",
                                      "stTotalVolPreV",    "stTotalVolPostV",
                                      "stTotalFlowRate",   "stTDH",
                                      "stTotalFlowRate11", "stTDH11"};

// Choices made under US units must map to their metric rows: 1.0 becomes 25, 7/32 becomes 5.60 and
// 1.25 becomes 32. Switching back restores the US rows. A typed add-on label gives way to the
// default metric caption.
TEST_F(ParamsWindow, CaptionsAndListsFollowTheUnitSystem)
{
    const QStringList usUnits = {"(inches)", "(feet)", "(gpm)", "(f/s)", "(gals)"};
    const QStringList metricUnits = {"(mm)", "(m)", "(L/s)", "(m/s)", "(L)"};
    auto endsInOneOf = [](const QString &text, const QStringList &units) {
        for (const QString &u : units)
            if (text.endsWith(u))
                return true;
        return false;
    };
    for (const char *name : kCaptionLabels)
        EXPECT_TRUE(endsInOneOf(label(name)->text(), usUnits)) << name;
    EXPECT_EQ(label("stVelocityPreV")->text(),
              QStringLiteral("Transport Pipe Velocity before Valve (f/s)"));

    // These choices are made before switching, so the later assertions show how each chosen row is
    // carried into the other unit system.
    choose(combo("pmFlowmeter"), QStringLiteral("1.0"));
    choose(combo("cboOrificeSize"), QStringLiteral("7/32"));
    choose(combo("pmDischSize"), QStringLiteral("1.25"));
    typeInto(edit("efAddonLbl"), QStringLiteral("Pump vault"));
    ASSERT_EQ(label("stAddonHL")->text(), QStringLiteral("Pump vault (feet)"));

    Globals::MetricFlag = 1;
    window->Setup_USMetric();
    for (const char *name : kCaptionLabels)
        EXPECT_TRUE(endsInOneOf(label(name)->text(), metricUnits)) << name;
    EXPECT_EQ(combo("pmFlowmeter")->currentText(), QStringLiteral("25"));
    EXPECT_EQ(combo("cboOrificeSize")->currentText(), QStringLiteral("5.60"));
    EXPECT_EQ(combo("pmDischSize")->currentText(), QStringLiteral("32"));
    EXPECT_EQ(label("stAddonHL")->text(), QStringLiteral("'Add-on' Friction Losses (m)"));
    QStringList spacing;
    for (int i = 0; i < combo("cboOrificeSpacing")->count(); ++i)
        spacing << combo("cboOrificeSpacing")->itemText(i);
    EXPECT_EQ(spacing, QStringList({"0.30", "0.60", "0.90", "1.20", "1.50"}));

    Globals::MetricFlag = 0;
    window->Setup_USMetric();
    EXPECT_EQ(combo("pmFlowmeter")->currentText(), QStringLiteral("1.0"));
    EXPECT_EQ(combo("pmDischSize")->currentText(), QStringLiteral("1.25"));
}

// Signals are blocked while the selection is cleared, so no handler stores the empty choice. The
// refill then runs with LoadFlag set, and the list must keep its index of -1 rather than pick a
// row.
TEST_F(ParamsWindow, AListWithoutSelectionStaysWithout)
{
    QComboBox *meters = combo("pmFlowmeter");
    {
        const QSignalBlocker quiet(meters);
        meters->setCurrentIndex(-1);
    }
    window->LoadFlag = true;
    window->Setup_USMetric();
    window->LoadFlag = false;
    EXPECT_EQ(meters->currentIndex(), -1);
}

// Signals are blocked while each list gets a marker row. After a non-pressurized refill, the
// transport class list is rebuilt, starting at "40" with its marker gone, while the manifold list
// keeps its marker.
TEST_F(ParamsWindow, ANonPressurizedSystemRefillsOnlyTheTransportClasses)
{
    QComboBox *manifold = combo("pmManifoldPC");
    QComboBox *transport = combo("pmTransPCPreV");
    {
        const QSignalBlocker a(manifold), b(transport);
        manifold->addItem(QStringLiteral("kept"));
        transport->addItem(QStringLiteral("gone"));
    }
    window->PressurizedFlag = false;
    window->Setup_PopulatePipeMenus();
    EXPECT_NE(manifold->findText(QStringLiteral("kept")), -1);
    EXPECT_EQ(transport->findText(QStringLiteral("gone")), -1);
    EXPECT_EQ(transport->itemText(0), QStringLiteral("40"));
}

TEST_F(ParamsWindow, HelpTagsAndTheirCopies)
{
    EXPECT_EQ(widget("pbNew")->toolTip(),
              QStringLiteral("Clicking this button clears the current project and loads all "
                             "default settings."));
    // The two rbPressurized controls, numbers 0 and 1, carry the same help text.
    EXPECT_EQ(window->control(QStringLiteral("rbPressurized"), 1)->toolTip(),
              window->control(QStringLiteral("rbPressurized"), 0)->toolTip());
    EXPECT_EQ(widget("stAddonHL")->toolTip(),
              QStringLiteral("Any additional head losses which are not already accounted for in "
                             "the system inputs."));
    EXPECT_EQ(widget("efAddon")->toolTip(),
              QStringLiteral("The total of any losses not already accounted for above.\n\nWhen "
                             "the Add-on friction head loss is used, the resulting system curve "
                             "is approximated using a geometric progression."));
    EXPECT_EQ(widget("stDesignFlowRate")->toolTip(),
              QStringLiteral("The approximate pump flow rate required to meet the system's "
                             "hydraulic needs."));
    EXPECT_EQ(widget("stLateralPC")->toolTip(),
              QStringLiteral("Choose from the list of standard pipe classes and schedules"));
    EXPECT_EQ(widget("efManifoldLift2")->toolTip(), widget("efManifoldLift")->toolTip());
    EXPECT_EQ(widget("stTDH")->toolTip(), widget("efTDH")->toolTip());

    // These eight controls have help text that depends on the unit system. The US texts are kept
    // so that each metric text can be checked to differ from them.
    const char *metricTagged[] = {"cboOrificeSize",  "cboResidualHead", "cboOrificeSpacing",
                                  "stOrificeSize",   "stResidualHead",  "stOrificeSpacing",
                                  "efResidualHead2", "stResidualhead2"};
    QStringList us;
    for (const char *name : metricTagged)
        us << widget(name)->toolTip();
    EXPECT_TRUE(us[0].endsWith(QStringLiteral("range from 1/8\" to 1/4\".")));

    Globals::MetricFlag = 1;
    window->Setup_Help();
    QStringList metric;
    // The bound of 8 matches the length of metricTagged.
    for (int i = 0; i < 8; ++i) {
        metric << widget(metricTagged[i])->toolTip();
        EXPECT_NE(metric[i], us[i]) << metricTagged[i];
    }
    EXPECT_EQ(widget("stOrificeSize")->toolTip(),
              QStringLiteral("Actual diameter of orifices in distribution laterals.  Typical "
                             "values range from 3mm to 6mm."));
    EXPECT_EQ(widget("efResidualHead2")->toolTip(), widget("cboResidualHead")->toolTip());

    // Any unit code but 0 is metric, here as in the lists, the captions and the formulas.
    Globals::MetricFlag = 2;
    window->Setup_Help();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(widget(metricTagged[i])->toolTip(), metric[i]) << metricTagged[i];
}

} // namespace
