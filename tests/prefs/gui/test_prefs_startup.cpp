// The main window reading and writing the preferences file at start-up.
#include "PrefsFileLines.h"
#include "WindowFixture.h"

#include "mainwindow/wMain.h"
#include "model/Globals.h"
#include "model/PipeClassType.h"
#include "prefs/PrefFiles.h"

#include <gtest/gtest.h>

namespace
{

class MainWindowPrefs : public FreshMainWindow
{
};

} // namespace

TEST_F(MainWindowPrefs, StartupRoundTrip)
{
    if (!Globals::PipeData)
        Globals::PipeData = std::make_unique<PipeClassType>();
    Globals::PrefValues.assign(2, PrefType());
    wMain &w = *window;

    // First start: no file; the factory defaults are taken and written.
    w.Prefs_ReadFile();
    w.Prefs_WriteFile();
    EXPECT_EQ(fileLines(PrefFiles::prefsFilePath()), expectedFactoryLines(folders.program()));

    // A damaged file is replaced at once by the reader.
    folders.addData("prefs/truncated.plist", PrefFiles::PrefsFileName, folders.prefs());
    Globals::PrefValues[0].Update = "0";
    w.Prefs_ReadFile();
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(Globals::PrefValues[0].Update, "1");
    EXPECT_EQ(fileLines(PrefFiles::prefsFilePath()), expectedFactoryLines(folders.program()));
}
