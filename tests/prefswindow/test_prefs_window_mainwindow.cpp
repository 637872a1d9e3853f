#include "PrefsWindowFixture.h"

#include <QAction>

TEST_F(PrefsWindow, EditPreferencesOpensTheWindowOnceAndOkReachesTheNextStart)
{
    usePrefs();
    openAsProgram();
    // The file's non-pressurized system and manifold length.
    EXPECT_TRUE(window->control<QRadioButton>("rbPressurized", 1)->isChecked());
    EXPECT_FLOAT_EQ(Globals::SysVal.ManifoldLength, 33.0f);

    QAction *item = window->Prefs();
    ASSERT_NE(item, nullptr);
    item->trigger();
    prefs = Preferences::current();
    ASSERT_NE(prefs, nullptr);
    EXPECT_TRUE(prefs->isVisible());
    item->trigger();
    EXPECT_EQ(Preferences::current(), prefs);

    click("rbPressurized", 0);
    showTab(2);
    type("efPManifoldLength", "44");
    click("pbOK");
    settle();
    EXPECT_EQ(Preferences::current(), nullptr);
    // The open project keeps its values until the preferences are read again; the tank list is
    // reloaded from the file just written.
    EXPECT_FLOAT_EQ(Globals::SysVal.ManifoldLength, 33.0f);
    EXPECT_EQ(window->Tanks.size(), 3);

    // The next start.
    restartProgram();
    EXPECT_TRUE(window->control<QRadioButton>("rbPressurized", 0)->isChecked());
    EXPECT_FLOAT_EQ(Globals::SysVal.ManifoldLength, 44.0f);
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

TEST_F(PrefsWindow, ClosingTheWindowReloadsTheMainWindowsTanks)
{
    openAsProgram();
    window->Tanks.clear();
    open();
    prefs->close();
    settle();
    EXPECT_EQ(Preferences::current(), nullptr);
    EXPECT_EQ(window->Tanks.size(), 3);
}
