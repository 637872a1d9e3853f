// The Parameters page arrangements for pressurized and non-pressurized systems.
#include "ClippedControls.h"
#include "WindowFixture.h"

#include "mainwindow/wMain.h"
#include "model/ErrorReportingProperties.h"
#include "model/Paths.h"
#include "window/WindowBuilder.h"
#include "window/WindowGeometry.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>

#include <gtest/gtest.h>

#include <memory>

namespace
{

namespace G = WindowGeometry;

// The helpers look controls up by name and read their rectangles in window coordinates. apply sets
// the system type before rerunning Setup_Locations, which lays out the Parameters page for that
// type.
class Layouts : public FreshMainWindow
{
protected:
    QWidget *c(const char *name) const { return window->control(QString::fromLatin1(name)); }
    QRect rect(const char *name) const { return G::rect(c(name)); }

    void apply(bool pressurized)
    {
        window->PressurizedFlag = pressurized;
        window->Setup_Locations();
    }

    // Rectangles of the Parameters page's controls that show, by name and index.
    QMap<QString, QRect> visibleRects() const
    {
        // Keys join the object name and the controlIndex property, so array elements that share a
        // name get separate entries. A control without that property is keyed as its name followed
        // by '#' alone.
        QMap<QString, QRect> rects;
        QWidget *page = window->pages()->widget(1);
        for (QWidget *w : page->findChildren<QWidget *>()) {
            // isVisibleTo(page) is used rather than isVisible, so the result does not depend on
            // whether the window is shown or which tab is current.
            if (w->objectName().isEmpty() || !w->isVisibleTo(page))
                continue;
            rects.insert(w->objectName() + QLatin1Char('#') +
                             w->property("controlIndex").toString(),
                         G::rect(w));
        }
        return rects;
    }
};

// One field and its caption label, with the field's top in each arrangement. A top of -1 means
// both must be hidden in that arrangement.
struct InputRow {
    const char *field;
    const char *label;
    int pressurizedTop; // -1: hidden
    int nonPressurizedTop;
};

// Field tops in window coordinates; every caption label stands 2 lower.
const InputRow kInputRows[] = {
    {"pmDischSize", "stDischSize", 70, 70},
    {"efTransLenPreV", "stTransLenPreV", 96, 96},
    {"pmTransPCPreV", "stTransPCPreV", 123, 123},
    {"pmTransSizePreV", "stTransSizePreV", 150, 150},
    {"pmValveModel", "stValveModel", 186, 186},
    {"efTransLenPostV", "stTransLenPostV", 222, 222},
    {"pmTransPCPostV", "stTransPCPostV", 249, 249},
    {"pmTransSizePostV", "stTransSizePostV", 276, 276},
    {"efManifoldLift", "stManifoldLift", 315, 315},
    {"efDesignFlowRate", "stDesignFlowRate", -1, 342},
    {"efManifoldLength", "stManifoldLength", 343, -1},
    {"pmManifoldPC", "stManifoldPC", 370, -1},
    {"pmManifoldSize", "stManifoldSize", 397, -1},
    {"efLateralsPerCell", "stLateralsPerCell", 437, -1},
    {"efLateralLength", "stLateralLength", 464, -1},
    {"pmLateralPC", "stLateralPC", 491, -1},
    {"pmLateralSize", "stLateralSize", 518, -1},
    {"cboOrificeSize", "stOrificeSize", 544, -1},
    {"cboOrificeSpacing", "stOrificeSpacing", 571, -1},
    {"cboResidualHead", "stResidualHead", 598, -1},
    {"pmFlowmeter", "stFlowmeter", 634, 379},
    {"efAddon", "stAddOn", 661, 406},
    {"efOrificeFlowRate", "stOrificeFlowRate", 70, -1},
    {"efPercentDiff", "stPercentDiff", 178, -1},
    {"efVelocityPreV", "stVelocityPreV", 205, 70},
    {"efVelocityPostV", "stVelocityPostV", 232, 97},
    {"efDischHL", "stDischHL", 293, 159},
    {"efManifoldHL", "stManifoldHL", 401, -1},
    {"efLateralHL", "stLateralHL", 428, -1},
    {"efFlowmeterHL", "stFlowmeterHL", 455, 267},
    {"efAddonHL", "stAddonHL", 482, 294},
    {"efManifoldLift2", "stManifoldLift2", 70, -1},
    {"efVolTransPreV", "stVolTransPreV", 159, 356},
    {"efVolTransPostV", "stVolTransPostV", 186, 383},
    {"efVolMan", "stVolMan", 213, -1},
    {"efTotalVolPostV", "stTotalVolPostV", 302, -1},
    {"efTotalFlowRate", "stTotalFlowRate", 364, 70},
    {"efTDH", "stTDH", 391, 97},
};

TEST_F(Layouts, PlaceEveryRowOfBothArrangements)
{
    for (bool pressurized : {true, false}) {
        apply(true); // the non-pressurized Size Pump For rows stand where this puts them
        // The arrangement under test follows the pressurized pass above, so both values of the
        // loop start from the same positions.
        apply(pressurized);
        QWidget *page = window->pages()->widget(1);
        for (const InputRow &row : kInputRows) {
            SCOPED_TRACE(std::string(row.field) +
                         (pressurized ? " pressurized" : " non-pressurized"));
            const int top = pressurized ? row.pressurizedTop : row.nonPressurizedTop;
            // The field and its label must each show exactly when the row has a top in this
            // arrangement.
            EXPECT_EQ(c(row.field)->isVisibleTo(page), top >= 0);
            EXPECT_EQ(c(row.label)->isVisibleTo(page), top >= 0);
            if (top < 0)
                continue;
            EXPECT_EQ(G::top(c(row.field)), top);
            // For example, pmDischSize stands at 70 in both arrangements, so stDischSize must
            // stand at 72.
            EXPECT_EQ(G::top(c(row.label)), top + 2);
        }
    }
    // These checks run after the loop, so they see the non-pressurized arrangement. efAddonLbl
    // then shares efAddon's top of 406.
    EXPECT_EQ(G::top(c("efAddonLbl")), 406);
    EXPECT_EQ(G::left(c("efAddonLbl")), 76);
    EXPECT_EQ(G::left(c("stAddOn")), 203);
}

// The columns start at x 32, 376 and 714. The messages group spans 376 to 993 (376 + 617), which
// is also the third column's right edge (714 + 279). Its field is 16 narrower and 12 shorter than
// the group (601 by 148 against 617 by 160), inset 8 across and 7 down.
TEST_F(Layouts, PressurizedGroupsFormThreeColumnsWithMessagesBelow)
{
    apply(true);
    EXPECT_EQ(rect("gbParameters"), QRect(32, 44, 328, 645));
    EXPECT_EQ(rect("gbCalculation"), QRect(376, 44, 322, 215));
    EXPECT_EQ(rect("gbFrictionalHeadLoss"), QRect(376, 267, 323, 241));
    EXPECT_EQ(rect("gbStaticHead"), QRect(714, 44, 279, 81));
    EXPECT_EQ(rect("gbPipeVolumes"), QRect(714, 133, 279, 197));
    EXPECT_EQ(rect("gbSizePump"), QRect(714, 338, 279, 81));
    EXPECT_EQ(rect("gbMsgBox"), QRect(376, 530, 617, 160));
    EXPECT_EQ(c("efMsgBox")->size(), QSize(601, 148));
    EXPECT_EQ(G::rect(c("efMsgBox")).topLeft(), QPoint(376 + 8, 530 + 7));
    EXPECT_EQ(G::left(c("sepVol1")), 733);
    EXPECT_EQ(G::left(c("efTotalVolPreV")), 928);
    EXPECT_EQ(G::left(c("stVolMan")), 719);
    EXPECT_EQ(G::left(c("stVelocityPreV")), 381);
    EXPECT_EQ(G::left(c("stOrificeFlowRate")), 394);
    EXPECT_EQ(G::left(c("stDischHL")), 389);
    EXPECT_EQ(window->centralWidget()->height(), 719);
    EXPECT_EQ(window->tabPanelHeight(), 685);
}

// Parameters shrinks from 645 to 390 high. The messages group moves under the first two columns,
// from 32 to 699 (32 + 667), which is where Frictional Head Losses ends (376 + 323). Its field
// keeps the same 16 by 12 margin: 651 by 222.
TEST_F(Layouts, NonPressurizedClosesTheColumnsUp)
{
    apply(false);
    QWidget *page = window->pages()->widget(1);
    EXPECT_EQ(rect("gbParameters"), QRect(32, 44, 328, 390));
    EXPECT_EQ(rect("gbCalculation"), QRect(376, 44, 322, 81));
    EXPECT_EQ(rect("gbFrictionalHeadLoss"), QRect(376, 133, 323, 189));
    EXPECT_EQ(rect("gbPipeVolumes"), QRect(376, 330, 323, 104));
    EXPECT_EQ(rect("gbSizePump").topLeft(), QPoint(714, 44));
    EXPECT_EQ(rect("gbMsgBox"), QRect(32, 456, 667, 234));
    EXPECT_EQ(c("efMsgBox")->size(), QSize(651, 222));
    EXPECT_FALSE(c("gbStaticHead")->isVisibleTo(page));
    EXPECT_FALSE(c("sepVol1")->isVisibleTo(page));
    EXPECT_FALSE(c("sepParameters4")->isVisibleTo(page));
    EXPECT_EQ(G::left(c("efVolTransPreV")), 633);
    EXPECT_EQ(G::left(c("stVolTransPreV")), 424);
    EXPECT_EQ(G::top(c("sepParameters5")), 369);
    // Before any pressurized arrangement the Size Pump For group keeps its designed contents.
    EXPECT_EQ(rect("gbSizePump").height(), 83);
    // No pressurized pass has run yet, so this is the group's top-left plus a fixed offset of
    // (221, 27), which gives (935, 71). After a pressurized pass the same field stands at (928,
    // 70), as the round-trip test shows.
    EXPECT_EQ(G::rect(c("efTotalFlowRate")).topLeft(), QPoint(714 + (928 - 707), 44 + (377 - 350)));
}

// A pressurized layout comes back identically after a non-pressurized one, and applying it twice
// changes nothing.
TEST_F(Layouts, SwitchingThereAndBackRestoresEveryPosition)
{
    apply(true);
    const auto first = visibleRects();
    apply(false);
    EXPECT_NE(visibleRects(), first);
    apply(true);
    EXPECT_EQ(visibleRects(), first);
    apply(true);
    EXPECT_EQ(visibleRects(), first);

    // Non-pressurized twice around a pressurized pass: the same, now that Size Pump For's rows
    // were placed by the pressurized arrangement.
    apply(false);
    const auto second = visibleRects();
    apply(true);
    apply(false);
    EXPECT_EQ(visibleRects(), second);
    // These match the non-pressurized tops in kInputRows: 70 for efTotalFlowRate and 97 for efTDH.
    EXPECT_EQ(G::rect(c("efTotalFlowRate")).topLeft(), QPoint(928, 70));
    EXPECT_EQ(G::rect(c("efTDH")).topLeft(), QPoint(928, 97));
}

// ::testing::Bool() runs every test of this suite once with false and once with true.
class LayoutsMissingControl : public FreshMainWindow, public ::testing::WithParamInterface<bool>
{
};

TEST_P(LayoutsMissingControl, IsReportedWithTheStepReached)
{
    const bool pressurized = GetParam();
    // Deleting efVolMan makes its lookup inside Setup_Locations fail. The expected result is one
    // shown error report, naming that module, a spot of 0 when pressurized and 1 otherwise, and a
    // NilObjectException.
    delete window->control(QStringLiteral("efVolMan"));
    window->PressurizedFlag = pressurized;
    window->Setup_Locations();
    EXPECT_EQ(presenter->errorReportsShown, 1);
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, "Setup_Locations");
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Spot, pressurized ? 0 : 1);
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_ErrorType(), "NilObjectException");
    // What came before the missing control is in place.
    EXPECT_EQ(G::top(window->control(QStringLiteral("gbParameters"))), 44);
}

INSTANTIATE_TEST_SUITE_P(BothSystemTypes, LayoutsMissingControl, ::testing::Bool());

// Visible fields and lists of `page` (the controls a user types into or picks from), with their
// rectangles in the page.
QVector<QPair<QWidget *, QRect>> visibleEntries(QWidget *page)
{
    // Line edits, combo boxes and item views count as entries. Children of a combo box are
    // skipped, so its own editor or popup list is not taken as a second entry lying over it. Each
    // rectangle is mapped into page coordinates, so controls in different groups compare in one
    // system.
    QVector<QPair<QWidget *, QRect>> leaves;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        const bool entry = qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) ||
                           qobject_cast<QAbstractItemView *>(w);
        if (w->objectName().isEmpty() || !w->isVisibleTo(page) || !entry ||
            qobject_cast<QComboBox *>(w->parentWidget()))
            continue;
        leaves.append({w, QRect(w->mapTo(page, QPoint(0, 0)), w->size())});
    }
    return leaves;
}

int distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    // Every third pixel is sampled in each direction, about one ninth of the image. Even that many
    // distinct colours is enough to tell a painted page from a blank grab.
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// With the runnable tree's pictures, so the logos show as they do in the program.
class WindowPictures : public FreshMainWindow
{
protected:
    // The program folder must be set before the window opens, because the pictures it loads while
    // opening come from that folder.
    void beforeOpening() override { Paths::setProgramFolder(QStringLiteral(QV_APP_BIN_DIR)); }
};

TEST_F(WindowPictures, EveryPageShowsItsControlsWholeInsideTheirGroupsAndNoFieldOverAnother)
{
    // For each tab, the window is grabbed and the picture is kept for looking. No control may be
    // clipped, and no two visible entries may overlap. Starting j at i + 1 compares each pair
    // once.
    auto check = [&](int page, const QString &name) {
        window->tabBar()->setCurrentIndex(page);
        const QImage picture = window->grab().toImage();
        EXPECT_EQ(picture.size(), window->size()) << name.toStdString();
        EXPECT_GT(distinctColours(picture), 8) << name.toStdString();
        keepForLooking(picture, QStringLiteral("wmain_%1.png").arg(name));

        // Each control whole inside its group and the page: a group cuts off what reaches past
        // it, however much room the page has.
        QWidget *content = window->pages()->widget(page);
        EXPECT_EQ(clippedControls(content), QStringList()) << name.toStdString();
        const auto leaves = visibleEntries(content);
        EXPECT_FALSE(leaves.isEmpty()) << name.toStdString();
        for (int i = 0; i < leaves.size(); ++i) {
            const QRect &r = leaves[i].second;
            for (int j = i + 1; j < leaves.size(); ++j)
                EXPECT_FALSE(r.intersects(leaves[j].second))
                    << name.toStdString() << ": " << leaves[i].first->objectName().toStdString()
                    << " over " << leaves[j].first->objectName().toStdString();
        }
    };
    // The Parameters tab is checked in both arrangements. The other tabs are checked once, named
    // page1, page3 and page4 from their index plus one.
    for (bool pressurized : {true, false}) {
        window->PressurizedFlag = pressurized;
        window->Setup_Locations();
        check(1, pressurized ? QStringLiteral("pressurized") : QStringLiteral("nonpressurized"));
    }
    for (int page : {0, 2, 3})
        check(page, QStringLiteral("page%1").arg(page + 1));
}

} // namespace
