#include "PrefsWindowFixture.h"

#include "ClippedControls.h"

#include "window/ControlArray.h"
#include "window/WindowBuilder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QSet>
#include <QStackedWidget>

#include <map>

namespace
{

// Every control of the window: single controls (the buttons under the tabs too) and every
// element of every array.
QList<QWidget *> allControls(const Preferences *w)
{
    QList<QWidget *> out;
    for (const QString &name : w->host().controlNames())
        out << w->host().control(name);
    for (const QString &name : w->host().arrayNames())
        out << w->host().controlArray(name)->elements();
    return out;
}

} // namespace

TEST_F(PrefsWindow, OpensWithSixTabsAndTheControlsOfEach)
{
    open();
    auto *tabs = c<QTabBar>("TabPanel1");
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    EXPECT_EQ(captions, (QStringList{"General", "Settings", "Pressurized", "Non-Pressurized",
                                     "Pipes", "Tanks"}));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(prefs->windowTitle(), "Preferences");

    std::map<int, int> perPage;
    const QList<QWidget *> controls = allControls(prefs);
    for (QWidget *w : controls)
        ++perPage[WindowBuilder::pageOf(w)];
    EXPECT_EQ(controls.size(), 174);
    EXPECT_EQ(perPage[0], 4); // the tab panel and the three buttons under it
    EXPECT_EQ(perPage[1], 11);
    EXPECT_EQ(perPage[2], 37);
    EXPECT_EQ(perPage[3], 49);
    EXPECT_EQ(perPage[4], 31);
    EXPECT_EQ(perPage[5], 19);
    EXPECT_EQ(perPage[6], 23);
    EXPECT_EQ(prefs->host().arrayNames().size(), 7);

    // The buttons stay on every tab; the window's default button is Restore Defaults.
    showTab(5);
    EXPECT_TRUE(c("pbOK")->isVisible());
    EXPECT_TRUE(c<QPushButton>("pbDefaults")->isDefault());
    EXPECT_FALSE(c<QPushButton>("pbOK")->isDefault());
}

TEST_F(PrefsWindow, HiddenGroupsStayHiddenAndEachTabShowsOnlyItsControls)
{
    open();
    for (const char *name : {"GroupBox2", "GroupBox5", "GroupBox3", "GroupBox4"})
        EXPECT_FALSE(c(name)->isVisible()) << name;
    EXPECT_FALSE(c("rbUSMetricPipe", 0)->isVisible());
    EXPECT_TRUE(c("cbUpdate")->isVisible());
    EXPECT_FALSE(c("efHWA")->isVisible());
    showTab(1);
    EXPECT_FALSE(c("cbUpdate")->isVisible());
    EXPECT_TRUE(c("efHWA")->isVisible());
}

TEST_F(PrefsWindow, HelpTagsAreSetWhenTheWindowOpens)
{
    open();
    EXPECT_EQ(c("pbOK")->toolTip(),
              "This button will close the Preferences window and save all changes.");
    EXPECT_EQ(c("stCurrentCoefflbl")->toolTip(), c("stCurrentCoeff")->toolTip());
    EXPECT_FALSE(c("rbNPUSMetric", 1)->toolTip().isEmpty());
    EXPECT_TRUE(c("rbPressurized", 1)->toolTip().isEmpty());
    EXPECT_TRUE(c("lbTanks")->toolTip().isEmpty());
}

TEST_F(PrefsWindow, ChoosingPreferencesAgainBringsTheSameWindowWithItsEdits)
{
    usePrefs();
    open();
    type("efPManifoldLength", "71");
    Preferences *again = Preferences::instance();
    EXPECT_EQ(again, prefs);
    EXPECT_EQ(c<QLineEdit>("efPManifoldLength")->text(), "71");
    EXPECT_EQ(prefs->PrefsTemp[0].ManifoldLength, "71");
}

// What a user sees of each tab: the grab shows the page's own controls, each drawn whole inside
// its group and the page where the user can reach it, and a grab kept for a person to look at.
TEST_F(PrefsWindow, EachTabShowsItsControlsWholeInsideTheirGroups)
{
    usePrefs();
    open();
    QStackedWidget *pages = prefs->host().pages();
    for (int tab = 0; tab < 6; ++tab) {
        SCOPED_TRACE(tab);
        showTab(tab);
        QCoreApplication::processEvents();
        const QImage grab = prefs->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(grab.size(), prefs->size());
        keepForLooking(grab, QStringLiteral("prefs_tab%1.png").arg(tab));

        QWidget *page = pages->currentWidget();
        ASSERT_EQ(pages->currentIndex(), tab);
        // Each control whole inside its group and the page: a group cuts off what reaches past
        // it, however much room the page has.
        EXPECT_EQ(clippedControls(page), QStringList());
        int drawn = 0;
        for (QWidget *w : page->findChildren<QWidget *>()) {
            if (w->objectName().isEmpty() || !w->isVisibleTo(prefs))
                continue;
            // Fields, lists and buttons draw a frame or a face: their piece of the grab is
            // never one flat colour.
            if (!qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w) &&
                !qobject_cast<QAbstractButton *>(w) && !qobject_cast<QAbstractItemView *>(w))
                continue;
            const QImage piece = grab.copy(QRect(w->mapTo(prefs, QPoint(0, 0)), w->size()));
            QSet<QRgb> colours;
            for (int y = 0; y < piece.height(); ++y)
                for (int x = 0; x < piece.width(); ++x)
                    colours.insert(piece.pixel(x, y));
            EXPECT_GT(colours.size(), 1) << w->objectName().toStdString();
            ++drawn;
        }
        EXPECT_GE(drawn, 3);
    }
}

// The two check boxes of the General tab are set in the system font at 10 points, like the
// rest of the tab's small captions, not in the window's default size.
TEST_F(PrefsWindow, TheGeneralCheckBoxesUseTheTenPointSystemFont)
{
    open();
    const QFont standard = c("pbCancel")->font();
    for (const char *name : {"cbUpdate", "cbMetricFlag"}) {
        const QFont font = c(name)->font();
        EXPECT_EQ(font.pixelSize(), 10) << name;
        EXPECT_EQ(font.family(), standard.family()) << name;
        EXPECT_FALSE(font.bold()) << name;
    }
    // The caption keeps to its box.
    auto *update = c<QAbstractButton>("cbUpdate");
    EXPECT_LT(QFontMetrics(update->font()).horizontalAdvance(update->text()) + 20,
              update->width());
}
