// Inputs of the Parameters page typed or pasted beyond any real system: each is an input error
// with its marker and message, the calculation does not run on it, and no result field shows
// "inf" or "nan".
#include "ParamsFixture.h"

#include "hydraulics/WarningTable.h"
#include "mainwindow/ParamsControls.h"

#include <QRadioButton>

namespace
{

const QString kFourHundredNines = QString(400, QLatin1Char('9'));

// The result fields of the Parameters page and the chart's two result labels.
const char *const kResultFields[] = {
    "efOrificeFlowRate", "efActualFlowRate", "efPercentDiff", "efVelocityPreV",  "efVelocityPostV",
    "efDischHL",         "efTransHLPreV",    "efValveHL",     "efTransHLPostV",  "efManifoldHL",
    "efLateralHL",       "efFlowmeterHL",    "efAddonHL",     "efManifoldLift2", "efResidualHead2",
    "efVolTransPreV",    "efVolTransPostV",  "efVolMan",      "efVolLat",        "efTotalVolPreV",
    "efTotalVolPostV",   "efTotalFlowRate",  "efTDH"};

class AbsurdInputs : public ParamsWindow
{
protected:
    // The results as the window shows them, for a message naming any that is no number.
    QString resultsShown() const
    {
        QString shown;
        for (const char *name : kResultFields)
            shown += QString::fromLatin1(name) + QLatin1Char('=') + edit(name)->text() + u' ';
        shown += label("stGPMChart")->text() + u' ' + label("stTDHChart")->text();
        return shown;
    }
    static bool isNoNumber(const QString &shown)
    {
        return shown.contains(QLatin1String("inf"), Qt::CaseInsensitive) ||
               shown.contains(QLatin1String("nan"), Qt::CaseInsensitive);
    }
    // Types into the field (a combo box's own line) and leaves it, as a user does.
    void typeAndLeave(const char *name, const QString &text)
    {
        QWidget *field = widget(name);
        if (auto *list = qobject_cast<QComboBox *>(field))
            field = list->lineEdit();
        typeInto(field, text);
        leave(field);
    }
    void chooseNonPressurized()
    {
        window->tabBar()->setCurrentIndex(0);
        QApplication::processEvents();
        auto *radio =
            qobject_cast<QRadioButton *>(window->control(QStringLiteral("rbPressurized"), 1));
        ASSERT_NE(radio, nullptr);
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
        ASSERT_FALSE(window->PressurizedFlag);
        window->tabBar()->setCurrentIndex(1);
        QApplication::processEvents();
    }
    // The warning is raised and listed with its marker beside the field, the calculation
    // stopped, and the results show numbers; a sound value again clears it all.
    void expectInputError(const char *name, int id, const QString &sound)
    {
        SCOPED_TRACE(name);
        for (const QString &absurd : {kFourHundredNines, QStringLiteral("2000000000")}) {
            typeAndLeave(name, absurd);
            EXPECT_TRUE(raised().count(id)) << absurd.size() << ": " << messageBox().toStdString();
            EXPECT_FALSE(window->CalculatingOK);
            EXPECT_TRUE(messageBox().contains(window->WarningText[id]));
            bool markerShown = false;
            const auto &row = window->WarningList[size_t(id)];
            for (QWidget *marker : window->controlArray(QStringLiteral("cvAlert"))->elements())
                markerShown =
                    markerShown ||
                    (marker->isVisible() && marker->toolTip() == window->WarningText[id] &&
                     WindowGeometry::rect(marker).topLeft() ==
                         QPoint(row[Warnings::MarkerLeft], row[Warnings::MarkerTop]));
            EXPECT_TRUE(markerShown);
            EXPECT_FALSE(isNoNumber(resultsShown())) << resultsShown().toStdString();
            EXPECT_FALSE(isNoNumber(ParamsControls::text(*window, name)));
        }
        typeAndLeave(name, sound);
        EXPECT_FALSE(raised().count(id));
        EXPECT_FALSE(isNoNumber(resultsShown())) << resultsShown().toStdString();
    }
};

TEST_F(AbsurdInputs, PressurizedInputsBeyondAnyRealSystemAreInputErrors)
{
    // A valve opens the length after it.
    choose(combo("pmValveModel"), QStringLiteral("VX-03"));
    typeAndLeave("efTransLenPostV", QStringLiteral("20"));
    typeAndLeave("efLateralsPerCell", QStringLiteral("12"));
    const struct {
        const char *field;
        int id;
        const char *sound;
    } cases[] = {
        {"efTransLenPreV", Warnings::TransportPreVLengthTooLarge, "50"},
        {"efTransLenPostV", Warnings::TransportPostVLengthTooLarge, "20"},
        {"efManifoldLift", Warnings::LiftTooLarge, "10"},
        {"efManifoldLength", Warnings::ManifoldLengthTooLarge, "20"},
        {"cboResidualHead", Warnings::ResidualHeadTooLarge, "5"},
        {"efAddon", Warnings::AddonTooLarge, "0"},
    };
    for (const auto &c : cases)
        expectInputError(c.field, c.id, QString::fromLatin1(c.sound));
    // A lift far down is as absurd as one far up.
    typeAndLeave("efManifoldLift", QLatin1Char('-') + kFourHundredNines);
    EXPECT_TRUE(raised().count(Warnings::LiftTooLarge));
    EXPECT_FALSE(window->CalculatingOK);
}

TEST_F(AbsurdInputs, NonPressurizedInputsBeyondAnyRealSystemAreInputErrors)
{
    chooseNonPressurized();
    expectInputError("efDesignFlowRate", Warnings::DesignFlowTooLarge, "30");
    expectInputError("efManifoldLift", Warnings::LiftTooLarge, "5");
    expectInputError("efTransLenPreV", Warnings::TransportPreVLengthTooLarge, "50");
}

} // namespace
