// Values the keys of the Parameters page cannot type (below zero) that arrive from a project file
// or from the preferences: each is an input error with its marker and message beside its own
// field, and nothing is calculated from it.
#include "ProjectWindowFixture.h"

#include "hydraulics/WarningTable.h"
#include "window/ControlArray.h"
#include "window/WindowGeometry.h"

#include <QComboBox>
#include <QTextEdit>

namespace
{

class ValuesFromFiles : public ProjectWindow
{
protected:
    std::set<int> raised() const
    {
        std::set<int> ids;
        for (size_t i = 0; i < window->WarningList.size(); ++i)
            if (window->WarningList[i][Warnings::RaisedLevel] != 0)
                ids.insert(int(i));
        return ids;
    }

    // The warning's marker stands at its place beside its field with the warning's text, and
    // the message list names it.
    void expectShown(int id)
    {
        const auto &row = window->WarningList[size_t(id)];
        bool markerShown = false;
        for (QWidget *marker : window->controlArray(QStringLiteral("cvAlert"))->elements())
            markerShown = markerShown ||
                          (marker->isVisible() && marker->toolTip() == window->WarningText[id] &&
                           WindowGeometry::rect(marker).topLeft() ==
                               QPoint(row[Warnings::MarkerLeft], row[Warnings::MarkerTop]));
        EXPECT_TRUE(markerShown) << id;
        EXPECT_TRUE(window->control<QTextEdit>(QStringLiteral("efMsgBox"))
                        ->toPlainText()
                        .contains(window->WarningText[id]))
            << id;
    }
};

TEST_F(ValuesFromFiles, AProjectValueBelowZeroIsAnInputErrorOfItsField)
{
    // The written project as a pressurized system, which passes every check.
    QString sound = readText(testDataPath(QStringLiteral("projectfiles/written.qvk")));
    sound.replace(QStringLiteral("<pressurizedflag>1<"), QStringLiteral("<pressurizedflag>0<"));
    const struct {
        const char *element;
        const char *value;
        int id;
    } cases[] = {
        {"ospace", "-5", Warnings::OrificeSpacingUnusable},
        {"translenprev", "-5", Warnings::TransportPreVLengthNegative},
        {"translenpostv", "-1", Warnings::TransportPostVLengthNegative},
        {"manlen", "-30.25", Warnings::ManifoldLengthNegative},
        {"latlen", "-48", Warnings::LateralLengthNegative},
        {"osize", "-0.125", Warnings::OrificeSizeNegative},
        {"rhead", "-5", Warnings::ResidualHeadNegative},
        {"addon", "-1.5", Warnings::AddonNegative},
    };
    window->tabBar()->setCurrentIndex(1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.element);
        // The sound project first, so that each case starts from calculated results.
        writeText(path("site.qvk"), sound);
        fileOpen(path("site.qvk"));
        ASSERT_TRUE(window->CalculatingOK);

        QString text = sound;
        const QString element = QString::fromLatin1(c.element);
        const qsizetype from = text.indexOf(QLatin1Char('<') + element + QLatin1Char('>'));
        const qsizetype to = text.indexOf(QStringLiteral("</") + element, from);
        ASSERT_GT(from, 0);
        text.replace(from, to - from,
                     QLatin1Char('<') + element + QLatin1Char('>') + QLatin1String(c.value));
        writeText(path("site.qvk"), text);
        fileOpen(path("site.qvk"));
        EXPECT_TRUE(raised().count(c.id));
        EXPECT_FALSE(window->CalculatingOK);
        EXPECT_FALSE(window->ChartingOK);
        expectShown(c.id);
    }
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// A field that shows what the file held stays a field the user can mend, and still refuses what
// its keys would not let through.
TEST_F(ValuesFromFiles, AFieldHoldingAFilesValueStillRefusesAStrayPaste)
{
    QString text = readText(testDataPath(QStringLiteral("projectfiles/written.qvk")));
    text.replace(QStringLiteral("<pressurizedflag>1<"), QStringLiteral("<pressurizedflag>0<"));
    text.replace(QStringLiteral("<ospace>2.5<"), QStringLiteral("<ospace>-5<"));
    writeText(path("site.qvk"), text);
    fileOpen(path("site.qvk"));
    window->tabBar()->setCurrentIndex(1);
    auto *spacing = window->control<QComboBox>(QStringLiteral("cboOrificeSpacing"));
    ASSERT_EQ(spacing->currentText(), QStringLiteral("-5"));

    paste(spacing->lineEdit(), QStringLiteral("abc"));
    EXPECT_EQ(spacing->currentText(), QStringLiteral("-5"));
    EXPECT_FLOAT_EQ(Globals::SysVal.OrificeSpacing, -5);
    EXPECT_EQ(presenter->notices.size(), 1);

    // The user takes the sign away and the spacing is sound again.
    spacing->lineEdit()->setFocus();
    spacing->lineEdit()->home(false);
    QTest::keyClick(spacing->lineEdit(), Qt::Key_Delete);
    EXPECT_EQ(spacing->currentText(), QStringLiteral("5"));
    EXPECT_FLOAT_EQ(Globals::SysVal.OrificeSpacing, 5);
    EXPECT_FALSE(raised().count(Warnings::OrificeSpacingUnusable));
    EXPECT_TRUE(window->CalculatingOK);
}

// A project whose own tank cannot hold a package: the tank choice says so and no volume of the
// package comes out negative.
TEST_F(ValuesFromFiles, AProjectsTankThatCannotHoldAPackageGivesNoNegativeVolume)
{
    QString text = readText(testDataPath(QStringLiteral("projectfiles/written.qvk")));
    const qsizetype from = text.indexOf(QStringLiteral("<qvtankname>"));
    const qsizetype to = text.indexOf(QStringLiteral("<qvtankgpi>"));
    ASSERT_GT(from, 0);
    ASSERT_GT(to, from);
    text.replace(from, to - from,
                 QStringLiteral("<qvtankname>Odd</qvtankname>\n\t<qvtankmanuf></qvtankmanuf>\n"
                                "\t<qvtanksize>500</qvtanksize>\n\t<qvtanktype></qvtanktype>\n"
                                "\t<qvtankheight>5</qvtankheight>\n"
                                "\t<qvtankinvert>100</qvtankinvert>\n\t"));
    writeText(path("site.qvk"), text);
    fileOpen(path("site.qvk"));
    ASSERT_EQ(Globals::SysVal.QVTank, QStringLiteral("Odd"));
    ASSERT_FLOAT_EQ(Globals::SysVal.QVTankInvertHeight, 100);
    EXPECT_FLOAT_EQ(Globals::SysVal.QVTankFreeboard, 0);
    EXPECT_GE(Globals::SysVal.QVTankReserve, 0);
    EXPECT_TRUE(window->control<QComboBox>(QStringLiteral("pmTanks"))
                    ->toolTip()
                    .startsWith(QLatin1String("The tank \"Odd\" cannot hold a package.")));
}

// The preferences bring a default below zero: the new project opens with it as an input error.
class ValuesFromPreferences : public ValuesFromFiles
{
protected:
    void beforeStart() override
    {
        std::vector<PrefType> sets(2);
        Globals::Setup_PrefDefaults(sets, -1, -1);
        sets[0].PressurizedFlag = QStringLiteral("0");
        sets[0].OrificeSpacing = QStringLiteral("-5");
        PrefsFile::writeFromMainWindow(sets);
    }
};

TEST_F(ValuesFromPreferences, ADefaultBelowZeroIsAnInputErrorOfTheNewProject)
{
    window->tabBar()->setCurrentIndex(1);
    ASSERT_TRUE(window->PressurizedFlag);
    EXPECT_FLOAT_EQ(Globals::SysVal.OrificeSpacing, -5);
    EXPECT_EQ(raised(), std::set<int>{Warnings::OrificeSpacingUnusable});
    EXPECT_FALSE(window->CalculatingOK);
    expectShown(Warnings::OrificeSpacingUnusable);

    fileNew();
    EXPECT_TRUE(raised().count(Warnings::OrificeSpacingUnusable));
    EXPECT_FALSE(window->CalculatingOK);
}

} // namespace
