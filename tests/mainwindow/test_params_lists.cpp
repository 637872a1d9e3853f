// Choosing from the lists of the Parameters page.
#include "ParamsFixture.h"

#include "hydraulics/WarningTable.h"

namespace
{

// The texts of all rows of a list, in order.
QStringList rows(const QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// Choosing the class that is already stored (40) must neither refill nor reselect the sizes, nor
// mark the project.
TEST_F(ParamsWindow, ChoosingTheStoredPipeClassChangesNothing)
{
    QComboBox *sizes = combo("pmLateralSize");
    const QStringList before = rows(sizes);
    const int selected = sizes->currentIndex();
    Globals::WeNeedToSaveFlag = false;
    choose(combo("pmLateralPC"), QStringLiteral("40"));
    EXPECT_EQ(rows(sizes), before);
    EXPECT_EQ(sizes->currentIndex(), selected);
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
}

TEST_F(ParamsWindow, ANewPipeClassKeepsTheSizeWhereItCan)
{
    // Class 80 has the stored 1.25.
    choose(combo("pmLateralPC"), QStringLiteral("80"));
    EXPECT_EQ(Globals::SysVal.LateralPC, QStringLiteral("80"));
    EXPECT_EQ(Globals::SysVal.LateralSize, QStringLiteral("1.25"));
    EXPECT_EQ(combo("pmLateralSize")->currentText(), QStringLiteral("1.25"));
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);

    // Class 40 has 1.00, class 125 starts at 1.25: the first size of the new class is taken.
    choose(combo("pmLateralPC"), QStringLiteral("40"));
    choose(combo("pmLateralSize"), QStringLiteral("1.00"));
    EXPECT_EQ(Globals::SysVal.LateralSize, QStringLiteral("1.00"));
    choose(combo("pmLateralPC"), QStringLiteral("125"));
    EXPECT_EQ(combo("pmLateralSize")->itemText(0), QStringLiteral("1.25"));
    EXPECT_EQ(combo("pmLateralSize")->currentIndex(), 0);
    EXPECT_EQ(Globals::SysVal.LateralSize, QStringLiteral("1.25"));
    EXPECT_FLOAT_EQ(Globals::SysVal.LateralPipeID, 1.548f); // the last calculation saw both
}

TEST_F(ParamsWindow, TheValveModelSwitchesTheRowsAfterTheValve)
{
    // All twelve labels and controls that describe the pipe after the valve.
    const char *afterValve[] = {"stTransLenPostV",  "efTransLenPostV", "pmTransSizePostV",
                                "stTransSizePostV", "pmTransPCPostV",  "stTransPCPostV",
                                "stTransHLPostV",   "efTransHLPostV",  "efVolTransPostV",
                                "stVolTransPostV",  "stVelocityPostV", "efVelocityPostV"};
    choose(combo("pmValveModel"), QStringLiteral("VX-03"));
    EXPECT_EQ(Globals::SysVal.ValveModel, QStringLiteral("VX-03"));
    for (const char *name : afterValve)
        EXPECT_TRUE(widget(name)->isEnabled()) << name;
    // A four-zone valve without a length after it.
    EXPECT_EQ(raised(), (std::set<int>{Warnings::NoLengthAfterValve}));
    EXPECT_FALSE(window->CalculatingOK);

    // A length after the valve clears the warning and lets the calculation run again.
    typeInto(edit("efTransLenPostV"), QStringLiteral("20"));
    EXPECT_FLOAT_EQ(Globals::SysVal.TransLengthPostV, 20);
    EXPECT_TRUE(window->CalculatingOK);

    // Choosing "None" disables the rows again and resets the length to 0, both as text and as the
    // stored value, so the warning does not return.
    choose(combo("pmValveModel"), QStringLiteral("None"));
    for (const char *name : afterValve)
        EXPECT_FALSE(widget(name)->isEnabled()) << name;
    EXPECT_EQ(edit("efTransLenPostV")->text(), QStringLiteral("0"));
    EXPECT_FLOAT_EQ(Globals::SysVal.TransLengthPostV, 0);
    EXPECT_FALSE(raised().count(Warnings::NoLengthAfterValve));
}

TEST_F(ParamsWindow, ListChoicesAreStoredAsTheirRowsShowThem)
{
    // "Other" is stored as the text of its row.
    choose(combo("pmDischSize"), QStringLiteral("Other"));
    EXPECT_EQ(Globals::SysVal.DischSize, QStringLiteral("Other"));
    EXPECT_TRUE(raised().count(Warnings::DischargeOther));
    EXPECT_TRUE(window->CalculatingOK); // a note does not stop the calculation

    choose(combo("pmFlowmeter"), QStringLiteral("1.5"));
    EXPECT_EQ(Globals::SysVal.Flowmeter, QStringLiteral("1.5"));

    // List rows are stored as numbers read from their text: "2" is stored as 2 and "3" as 3.
    choose(combo("cboOrificeSpacing"), QStringLiteral("2"));
    EXPECT_FLOAT_EQ(Globals::SysVal.OrificeSpacing, 2);
    choose(combo("cboResidualHead"), QStringLiteral("3"));
    EXPECT_FLOAT_EQ(Globals::SysVal.ResidualHead, 3);

    // A fraction row is stored as its value, 3/16 as 0.1875, while its text is kept unchanged.
    choose(combo("cboOrificeSize"), QStringLiteral("3/16"));
    EXPECT_FLOAT_EQ(Globals::SysVal.OrificeSize, 0.1875f);
    EXPECT_EQ(Globals::SysVal.OrificeSizeStr, QStringLiteral("3/16"));
    EXPECT_EQ(combo("cboOrificeSize")->currentText(), QStringLiteral("3/16"));
}

// With LoadFlag set, none of these choices or the typed text reach the record, and the project
// stays unmarked.
TEST_F(ParamsWindow, ChoicesMadeWhileTheFormIsFilledStoreNothing)
{
    // The project being filled in has a valve.
    Globals::SysVal.ValveModel = QStringLiteral("VX-07");
    const SystemType before = Globals::SysVal;
    Globals::WeNeedToSaveFlag = false;
    window->LoadFlag = true;
    choose(combo("pmLateralPC"), QStringLiteral("80"));
    choose(combo("pmDischSize"), QStringLiteral("1.50"));
    // Choosing VX-02 stores nothing here, yet it still enables the rows after the valve.
    choose(combo("pmValveModel"), QStringLiteral("VX-02"));
    choose(combo("cboOrificeSize"), QStringLiteral("1/4"));
    edit("efLateralLength")->setText(QStringLiteral("77"));
    window->LoadFlag = false;
    EXPECT_EQ(Globals::SysVal.LateralPC, before.LateralPC);
    EXPECT_EQ(Globals::SysVal.DischSize, before.DischSize);
    EXPECT_EQ(Globals::SysVal.ValveModel, before.ValveModel);
    EXPECT_FLOAT_EQ(Globals::SysVal.OrificeSize, before.OrificeSize);
    EXPECT_FLOAT_EQ(Globals::SysVal.LateralLength, before.LateralLength);
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    // The valve still switches its rows, as the project's valve has them.
    EXPECT_TRUE(edit("efTransLenPostV")->isEnabled());
}

} // namespace
