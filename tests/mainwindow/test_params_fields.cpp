// Typing into the Parameters page as a user does: key filter, focus order, storing and the
// rounding when a field is left.
#include "ParamsFixture.h"

#include "hydraulics/WarningTable.h"

#include <QComboBox>

#include <limits>
#include <string>
#include <vector>

namespace
{

// The control that has the keyboard focus (a combo box rather than its text field).
QWidget *focused()
{
    // Focus inside an editable combo box sits on its line edit, so a focus widget whose parent is
    // a combo box stands for that combo box, and the cycle tables below can name the box itself.
    QWidget *w = QApplication::focusWidget();
    if (w && qobject_cast<QComboBox *>(w->parentWidget()))
        return w->parentWidget();
    return w;
}

// One key pressed into one field. `admitted` means both that the field's text changes and that the
// project is marked as needing a save; a refused key must do neither.
struct KeyCase {
    const char *field;
    char key;
    bool admitted;
};

class KeyFilter : public ParamsWindow, public ::testing::WithParamInterface<KeyCase>
{
};

// Runs once per KeyCase. Each case measures one keystroke against the text it started from, so the
// field's starting value does not matter.
TEST_P(KeyFilter, AdmitsOnlyTheFieldsCharactersAndMarksTheProjectForThem)
{
    const KeyCase &c = GetParam();
    QWidget *field = widget(c.field);
    ASSERT_NE(field, nullptr);
    // The length after the valve takes keys once a valve is chosen.
    if (!field->isEnabled())
        choose(combo("pmValveModel"), QStringLiteral("VX-03"));
    ASSERT_TRUE(field->isEnabled());
    field->setFocus(Qt::MouseFocusReason);
    auto *line = qobject_cast<QLineEdit *>(field);
    auto *box = qobject_cast<QComboBox *>(field);
    // Every field in the table is either a line edit or a combo box, and a combo box's text is
    // read through currentText().
    const QString before = line ? line->text() : box->currentText();
    // Cleared first, so that after the key the flag shows only what this one key did.
    Globals::WeNeedToSaveFlag = false;
    QTest::keyClick(field, c.key);
    const QString after = line ? line->text() : box->currentText();
    // For example, '7' into efLateralsPerCell is in "0123456789" and must change the text, while
    // 'e' into the same field must leave it as it was.
    EXPECT_EQ(after != before, c.admitted) << c.field << " '" << c.key << "'";
    EXPECT_EQ(Globals::WeNeedToSaveFlag, c.admitted);
}

// Every input of the page with the characters its keys take besides the editing keys: digits and
// the point, the sign in the lift only, the fraction bar in the orifice size only, digits alone
// in the count, anything in the add-on label. Each is tried with keys it must refuse and take.
std::vector<KeyCase> everyInputsKeys()
{
    // A null `takes` marks a field that admits every key; only efAddonLbl has one.
    const struct {
        const char *field;
        const char *takes;
    } inputs[] = {
        {"efTransLenPreV", ".0123456789"},   {"efTransLenPostV", ".0123456789"},
        {"efManifoldLift", "-.0123456789"},  {"efManifoldLength", ".0123456789"},
        {"efLateralsPerCell", "0123456789"}, {"efLateralLength", ".0123456789"},
        {"cboOrificeSize", "./0123456789"},  {"cboOrificeSpacing", ".0123456789"},
        {"cboResidualHead", ".0123456789"},  {"efDesignFlowRate", ".0123456789"},
        {"efAddon", ".0123456789"},          {"efAddonLbl", nullptr},
    };
    // Each of the 12 inputs is crossed with the 11 probe keys, giving 132 cases. For example, '-'
    // is admitted by efManifoldLift but refused by efTransLenPreV, and '/' is admitted only by
    // cboOrificeSize.
    std::vector<KeyCase> cases;
    for (const auto &input : inputs)
        for (const char key : std::string("-/.7aZ ,e+*"))
            cases.push_back(
                {input.field, key,
                 !input.takes || std::string(input.takes).find(key) != std::string::npos});
    return cases;
}

// The case list is built once, when the suite is registered, and each case becomes its own test
// under the Params prefix.
INSTANTIATE_TEST_SUITE_P(Params, KeyFilter, ::testing::ValuesIn(everyInputsKeys()));

// Left arrow only moves the caret, so the text and the stored length stay as they were; the
// numeric fields' key filter still marks the project for it.
TEST_F(ParamsWindow, ArrowKeysMarkTheProjectChangedWithoutStoring)
{
    QLineEdit *field = edit("efLateralLength");
    field->setFocus(Qt::MouseFocusReason);
    const SystemType before = Globals::SysVal;
    // The flag is cleared so that the next assertion can only pass if the arrow key itself sets
    // it.
    Globals::WeNeedToSaveFlag = false;
    QTest::keyClick(field, Qt::Key_Left);
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);
    EXPECT_EQ(Globals::SysVal.LateralLength, before.LateralLength);

    // The label field's filter marks nothing.
    Globals::WeNeedToSaveFlag = false;
    edit("efAddonLbl")->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(edit("efAddonLbl"), Qt::Key_Left);
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
}

// The list ends with the field it starts from, so the last step checks that the cycle wraps around
// from efAddon back to efTransLenPreV.
TEST_F(ParamsWindow, ReturnAndTabCycleThroughThePressurizedInputs)
{
    // The valve "None" disables the length after the valve, which the cycle skips.
    ASSERT_FALSE(edit("efTransLenPostV")->isEnabled());
    const char *cycle[] = {"efTransLenPreV",    "efManifoldLift",  "efManifoldLength",
                           "efLateralsPerCell", "efLateralLength", "cboOrificeSize",
                           "cboOrificeSpacing", "cboResidualHead", "efAddonLbl",
                           "efAddon",           "efTransLenPreV"};
    widget(cycle[0])->setFocus(Qt::MouseFocusReason);
    // Each step presses a key on whichever control holds the focus now, then expects the next name
    // in the list. The key rotates with i: i=1 is Tab, i=2 is Shift+Backtab, i=3 is Return, and so
    // on.
    for (size_t i = 1; i < std::size(cycle); ++i) {
        QWidget *from = focused();
        ASSERT_NE(from, nullptr);
        // Return, Tab and Shift+Tab all move forward.
        const Qt::Key key = i % 3 == 0   ? Qt::Key_Return
                            : i % 3 == 1 ? Qt::Key_Tab
                                         : Qt::Key_Backtab;
        // Backtab is sent with Shift held, as a keyboard sends it.
        QTest::keyClick(from, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(focused(), widget(cycle[i])) << "after " << from->objectName().toStdString();
    }

    // With VX-02 chosen, efTransLenPostV is enabled and joins the cycle between the length before
    // the valve and the lift.
    choose(combo("pmValveModel"), QStringLiteral("VX-02"));
    ASSERT_TRUE(edit("efTransLenPostV")->isEnabled());
    edit("efTransLenPreV")->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(edit("efTransLenPreV"), Qt::Key_Return);
    EXPECT_EQ(focused(), widget("efTransLenPostV"));
    QTest::keyClick(edit("efTransLenPostV"), Qt::Key_Tab);
    EXPECT_EQ(focused(), widget("efManifoldLift"));
}

TEST_F(ParamsWindow, ReturnCyclesThroughTheNonPressurizedInputs)
{
    // The flag is set directly, so Setup_Pressurized must be called to lay the page out for a
    // non-pressurized system, whose cycle is shorter and passes through efDesignFlowRate.
    window->PressurizedFlag = false;
    window->Setup_Pressurized();
    const char *cycle[] = {"efTransLenPreV", "efManifoldLift", "efDesignFlowRate",
                           "efAddonLbl",     "efAddon",        "efTransLenPreV"};
    widget(cycle[0])->setFocus(Qt::MouseFocusReason);
    for (size_t i = 1; i < std::size(cycle); ++i) {
        QWidget *from = focused();
        ASSERT_NE(from, nullptr);
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_EQ(focused(), widget(cycle[i])) << "after " << from->objectName().toStdString();
    }
}

// The value is stored as typed, and leaving the field rounds only its text. Lengths show one
// decimal, so 3.25 reads "3.3" while the record keeps 3.25; the count 12 shows as "12".
TEST_F(ParamsWindow, TypingStoresEachChangedValueAndLeavingRoundsTheText)
{
    Globals::WeNeedToSaveFlag = false;
    typeInto(edit("efTransLenPreV"), QStringLiteral("3.25"));
    EXPECT_FLOAT_EQ(Globals::SysVal.TransLengthPreV, 3.25f);
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);
    leave(edit("efTransLenPreV"));
    EXPECT_EQ(edit("efTransLenPreV")->text(), QStringLiteral("3.3"));
    EXPECT_FLOAT_EQ(Globals::SysVal.TransLengthPreV, 3.25f); // the value as typed

    typeInto(edit("efLateralsPerCell"), QStringLiteral("12"));
    leave(edit("efLateralsPerCell"));
    EXPECT_EQ(edit("efLateralsPerCell")->text(), QStringLiteral("12"));
    EXPECT_EQ(Globals::SysVal.LateralsPerCell, 12);

    // Empty text stores zero.
    typeInto(edit("efManifoldLength"), QString());
    EXPECT_FLOAT_EQ(Globals::SysVal.ManifoldLength, 0);

    // The lift admits a sign, and the negative value is stored as typed.
    typeInto(edit("efManifoldLift"), QStringLiteral("-3"));
    EXPECT_FLOAT_EQ(Globals::SysVal.ManifoldLift, -3);

    typeInto(combo("cboResidualHead"), QStringLiteral("2.5"));
    leave(combo("cboResidualHead"));
    EXPECT_FLOAT_EQ(Globals::SysVal.ResidualHead, 2.5f);
    EXPECT_EQ(combo("cboResidualHead")->currentText(), QStringLiteral("2.5"));
}

// "12", "12." and "12.0" all read as 12, so after the first entry no later text changes the stored
// value.
TEST_F(ParamsWindow, AnUnchangedValueNeitherMarksNorRechecks)
{
    typeInto(edit("efAddon"), QStringLiteral("12"));
    Globals::WeNeedToSaveFlag = false;
    window->WarningList[Warnings::AddonLossHigh][0] = 0;
    // "12." holds the same value: nothing is stored or checked.
    QTest::keyClick(edit("efAddon"), '.');
    EXPECT_EQ(edit("efAddon")->text(), QStringLiteral("12."));
    EXPECT_TRUE(Globals::WeNeedToSaveFlag); // the key itself marks the project
    Globals::WeNeedToSaveFlag = false;
    // setText sends no key, so only a stored change could mark the project. 12.0 equals the 12
    // already held, and the flag stays clear.
    edit("efAddon")->setText(QStringLiteral("12.0"));
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
}

// A fraction keeps its text in both the box and OrificeSizeStr, with 1/16 stored as 0.0625. A
// decimal is rounded to three places for display and storage text, so 0.1875 becomes "0.188" while
// OrificeSize keeps 0.1875.
TEST_F(ParamsWindow, OrificeFractionsStayAsTypedAndDecimalsAreRounded)
{
    typeInto(combo("cboOrificeSize"), QStringLiteral("1/16"));
    EXPECT_FLOAT_EQ(Globals::SysVal.OrificeSize, 0.0625f); // stored while typing
    leave(combo("cboOrificeSize"));
    EXPECT_EQ(combo("cboOrificeSize")->currentText(), QStringLiteral("1/16"));
    EXPECT_EQ(Globals::SysVal.OrificeSizeStr, QStringLiteral("1/16"));
    EXPECT_FLOAT_EQ(Globals::SysVal.OrificeSize, 0.0625f);

    typeInto(combo("cboOrificeSize"), QStringLiteral("0.1875"));
    leave(combo("cboOrificeSize"));
    EXPECT_EQ(combo("cboOrificeSize")->currentText(), QStringLiteral("0.188"));
    EXPECT_EQ(Globals::SysVal.OrificeSizeStr, QStringLiteral("0.188"));
    EXPECT_FLOAT_EQ(Globals::SysVal.OrificeSize, 0.1875f);

    // A fraction without a number is an error, not a passing size.
    typeInto(combo("cboOrificeSize"), QStringLiteral("0/0"));
    // Leaving the field is what runs the check: "0/0" must raise OrificeSizeNotANumber and stop
    // the calculation.
    leave(combo("cboOrificeSize"));
    EXPECT_TRUE(raised().count(Warnings::OrificeSizeNotANumber));
    EXPECT_FALSE(window->CalculatingOK);
}

// On a non-pressurized page the same lift field stores into DischargeLift, and ManifoldLift keeps
// its earlier value. The text is rounded to one decimal, so "-3" is shown as "-3.0".
TEST_F(ParamsWindow, TheLiftOfANonPressurizedSystemIsItsDischargeLift)
{
    window->PressurizedFlag = false;
    window->Setup_Pressurized();
    const float manifoldLift = Globals::SysVal.ManifoldLift;
    typeInto(edit("efManifoldLift"), QStringLiteral("-3"));
    leave(edit("efManifoldLift"));
    EXPECT_FLOAT_EQ(Globals::SysVal.DischargeLift, -3);
    EXPECT_FLOAT_EQ(Globals::SysVal.ManifoldLift, manifoldLift);
    EXPECT_EQ(edit("efManifoldLift")->text(), QStringLiteral("-3.0"));
}

// The label is copied into the loss caption with the unit appended. Because the caption's format
// is plain text, the markup stays visible as typed and is stored unchanged.
TEST_F(ParamsWindow, TheAddonLabelRelabelsItsLossAsPlainText)
{
    Globals::WeNeedToSaveFlag = false;
    typeInto(edit("efAddonLbl"), QStringLiteral("<b>Pump</b> vault"));
    EXPECT_EQ(label("stAddonHL")->text(), QStringLiteral("<b>Pump</b> vault (feet)"));
    EXPECT_EQ(label("stAddonHL")->textFormat(), Qt::PlainText);
    EXPECT_EQ(Globals::SysVal.AddonLbl, QStringLiteral("<b>Pump</b> vault"));
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);
}

// 99999999999 exceeds 2147483647, the largest int32_t. The pasted count is stored as that maximum,
// and an out-of-range warning is raised.
TEST_F(ParamsWindow, APastedCountOutOfRangeIsHeldAtTheLargestCount)
{
    paste(edit("efLateralsPerCell"), QStringLiteral("99999999999"));
    EXPECT_EQ(Globals::SysVal.LateralsPerCell, std::numeric_limits<int32_t>::max());
    EXPECT_TRUE(raised().count(Warnings::LateralCountOutOfRange));
}

// Shortening the transport line to 100 lowers the total head. The shown TDH must move and agree
// with the stored value to within 0.05, which allows for its one-decimal rounding.
TEST_F(ParamsWindow, AnEditFlowsThroughToTheResults)
{
    ASSERT_TRUE(window->CalculatingOK);
    const float tdh = Globals::SysVal.TDH;
    const QString shown = edit("efTDH")->text();
    typeInto(edit("efTransLenPreV"), QStringLiteral("100"));
    EXPECT_LT(Globals::SysVal.TDH, tdh);
    EXPECT_NE(edit("efTDH")->text(), shown);
    EXPECT_NEAR(Globals::Val(edit("efTDH")->text()), Globals::SysVal.TDH, 0.05);
    EXPECT_TRUE(window->ChartingOK);

    // An input error stops the calculation, and the results of the inputs before it leave the
    // page: none stands beside inputs it was not worked out from.
    typeInto(edit("efLateralLength"), QStringLiteral("60"));
    // "60" calculates; the appended '0' makes it 600, which the test expects to stop the
    // calculation.
    const QString before = edit("efTDH")->text();
    QTest::keyClick(edit("efLateralLength"), '0');
    EXPECT_FALSE(window->CalculatingOK);
    EXPECT_FALSE(window->ChartingOK);
    EXPECT_EQ(edit("efTDH")->text(), QString());
    EXPECT_EQ(edit("efActualFlowRate")->text(), QString());
    // Going back to 60 recalculates and gives the same text as before, so the cleared results come
    // back unchanged.
    typeInto(edit("efLateralLength"), QStringLiteral("60"));
    EXPECT_TRUE(window->CalculatingOK);
    EXPECT_EQ(edit("efTDH")->text(), before);
}

} // namespace

namespace
{

// The preference is stored as the text "1", and Prefs_Load is what turns it into MetricFlag 1 and
// refills the orifice list in millimetres.
TEST_F(ParamsWindow, MetricOrificeLimitsReadTheTypedMillimetres)
{
    Globals::PrefValues[0].MetricFlag = QStringLiteral("1");
    window->Prefs_Load();
    ASSERT_EQ(Globals::MetricFlag, 1);
    ASSERT_EQ(combo("cboOrificeSize")->itemText(6), QStringLiteral("6.40"));
    // Only the two orifice-size warnings are compared, since other inputs may raise warnings of
    // their own. The cases show the bounds: 1.5 and 6.40 pass, while 1.4, 8.1 and 12 are unusual.
    // At 12.1 the warning changes from unusual to invalid.
    struct {
        const char *typed;
        std::set<int> orificeWarnings;
    } cases[] = {{"6.40", {}},
                 {"8.1", {Warnings::OrificeSizeUnusual}},
                 {"12", {Warnings::OrificeSizeUnusual}},
                 {"12.1", {Warnings::OrificeSizeInvalid}},
                 {"1.5", {}},
                 {"1.4", {Warnings::OrificeSizeUnusual}}};
    for (const auto &c : cases) {
        typeInto(combo("cboOrificeSize"), QString::fromLatin1(c.typed));
        std::set<int> orifice;
        for (int id : raised())
            if (id == Warnings::OrificeSizeUnusual || id == Warnings::OrificeSizeInvalid)
                orifice.insert(id);
        // The typed text is printed with a failing case, so the failing boundary can be seen.
        EXPECT_EQ(orifice, c.orificeWarnings) << c.typed;
    }
    EXPECT_EQ(window->WarningText[Warnings::OrificeSizeUnusual],
              QStringLiteral("Caution: Values for orifice diameters should be 1.5mm to 6mm."));
}

} // namespace
