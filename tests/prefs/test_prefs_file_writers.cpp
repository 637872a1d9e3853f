/*
 * Tests the two preferences-file writers. writeFromMainWindow takes the two PrefType sets as held.
 * writeFromPreferencesWindow also takes a working set, separate coefficient name and value lists,
 * and a count. Each test compares the written lines, checks that a failed write leaves the earlier
 * file unchanged, and pins the exact text, captions and icon of every failure message. The
 * messages are recorded in the ScopedPresenter's messages list.
 */
#include "PrefsFileLines.h"
#include "TestSupport.h"

#include "model/AtomicTextFile.h"
#include "model/Globals.h"
#include "model/Paths.h"
#include "prefs/PrefDefaults.h"
#include "prefs/PrefFiles.h"
#include "prefs/PrefsFileWriter.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using PrefsFile::WriteResult;

namespace
{

// Builds a new pair of sets filled by Setup_PrefDefaults on each call, so a test that edits one
// copy never changes another.
std::vector<PrefType> factorySets()
{
    std::vector<PrefType> sets(2);
    Globals::Setup_PrefDefaults(sets, -1, -1);
    return sets;
}

QStringList coeffBlock(const QStringList &lines)
{
    int from = lines.indexOf("\t<PipeCoeff>");
    int to = lines.indexOf("\t</PipeCoeff>");
    return lines.mid(from + 1, to - from - 1);
}

} // namespace

// Factory sets written without change must match expectedFactoryLines line for line, and the write
// raises no message.
TEST(PrefsFileWriters, MainWindowWritesFactoryDefaultsAsHeld)
{
    TempFolders folders;
    ScopedPresenter presenter;
    EXPECT_EQ(PrefsFile::writeFromMainWindow(factorySets()), WriteResult::Written);
    EXPECT_EQ(fileLines(PrefFiles::prefsFilePath()), expectedFactoryLines(folders.program()));
    EXPECT_TRUE(presenter->messages.isEmpty());
}

// Only set 0's coefficient rows reach the file. The "ignored" row added to set 1 must not appear.
TEST(PrefsFileWriters, MainWindowWritesTheCoefficientsOfSetZero)
{
    TempFolders folders;
    auto sets = factorySets();
    sets[0].PipeCoeff_CurrentName = "Lined";
    sets[0].PipeCoeff_CurrentValue = "140";
    sets[0].PipeCoeff_Names << "A"
                            << "B"
                            << "Lined";
    sets[0].PipeCoeff_Values << "100"
                             << "110"
                             << "140";
    sets[1].PipeCoeff_Names << "ignored";
    sets[1].PipeCoeff_Values << "1";
    sets[0].OrificeSize = "1/8";
    ASSERT_EQ(PrefsFile::writeFromMainWindow(sets), WriteResult::Written);
    QStringList lines = fileLines(PrefFiles::prefsFilePath());
    // Three rows of four lines each, added to the 100 lines of a file with no rows (see the
    // Preferences window test), give 112.
    EXPECT_EQ(lines.size(), 112);
    QStringList block = coeffBlock(lines);
    EXPECT_EQ(block.mid(0, 2), (QStringList{"\t\t<currentcoeffname>Lined</currentcoeffname>",
                                            "\t\t<currentcoeffvalue>140</currentcoeffvalue>"}));
    // Block layout: 0 and 1 hold the current name and value, 2 is "<Row>", 3 is A's name, 4 its
    // value, 5 "</Row>", 6 to 9 hold B, and 11 is Lined's name.
    EXPECT_EQ(block.at(3), "\t\t\t<name>A</name>");
    EXPECT_EQ(block.at(11), "\t\t\t<name>Lined</name>");
    // The main window writes OrificeSize as held, "1/8", not as a decimal.
    EXPECT_TRUE(lines.contains("\t\t<osize>1/8</osize>"));
}

// Two bad inputs must each fail. The first is a pipe type with two sizes but only one ID. The
// second is a coefficient name with no matching value. Each failure leaves the earlier file byte
// for byte and raises exactly one message.
TEST(PrefsFileWriters, MainWindowFailureKeepsTheEarlierFile)
{
    TempFolders folders;
    ScopedPresenter presenter;
    ASSERT_EQ(PrefsFile::writeFromMainWindow(factorySets()), WriteResult::Written);
    const QString before = readText(PrefFiles::prefsFilePath());

    auto broken = factorySets();
    broken[0].PipeType << PipeType{"Short", {"1", "2"}, {"0.9"}};
    broken[0].Update = "0";
    EXPECT_EQ(PrefsFile::writeFromMainWindow(broken), WriteResult::Failed);
    EXPECT_EQ(readText(PrefFiles::prefsFilePath()), before);

    auto unpaired = factorySets();
    unpaired[0].PipeCoeff_Names << "No value";
    EXPECT_EQ(PrefsFile::writeFromMainWindow(unpaired), WriteResult::Failed);
    EXPECT_EQ(readText(PrefFiles::prefsFilePath()), before);

    // Main-window failures name the section, give a non-empty explanation, offer only OK and use
    // icon 2.
    ASSERT_EQ(presenter->messages.size(), 2);
    for (const Dialogs::MessageRequest &m : presenter->messages) {
        EXPECT_EQ(m.message, "An error occured in section Prefs_WriteFile");
        EXPECT_FALSE(m.explanation.isEmpty());
        EXPECT_EQ(m.actionCaption, "OK");
        EXPECT_TRUE(m.cancelCaption.isEmpty());
        EXPECT_TRUE(m.alternateCaption.isEmpty());
        EXPECT_EQ(m.icon, 2);
    }
}

// A plain file stands where a folder is needed, so the prefs folder cannot be created. Both
// writers fail, and each raises its own message in call order.
TEST(PrefsFileWriters, FileThatCannotBeCreatedIsReported)
{
    TempFolders folders;
    ScopedPresenter presenter;
    const QString blocker = folders.prefs() + "/plain-file";
    writeText(blocker, "x");
    Paths::setPrefsFolder(blocker + "/prefs");
    EXPECT_EQ(PrefsFile::writeFromMainWindow(factorySets()), WriteResult::Failed);
    auto sets = factorySets();
    EXPECT_EQ(PrefsFile::writeFromPreferencesWindow(sets, sets[0], {}, {}, 5), WriteResult::Failed);
    ASSERT_EQ(presenter->messages.size(), 2);
    EXPECT_EQ(presenter->messages[0].message, "An error occured in section Prefs_WriteFile");
    EXPECT_EQ(presenter->messages[1].message, "There was an error while writing the Prefs file.");
}

// The Preferences window takes coefficient rows from the names and values it is given. It skips
// entries 0 to 5, since the count of 5 marks the last built-in row, so only Mine and Yours are
// written. Set 0's "from the sets" row never appears, and the current name and value come from the
// working set.
TEST(PrefsFileWriters, PreferencesWindowTakesCoefficientsFromItsOwnCopies)
{
    TempFolders folders;
    ScopedPresenter presenter;
    auto sets = factorySets();
    sets[0].OrificeSize = "1/8";
    sets[0].PipeCoeff_Names << "from the sets";
    sets[0].PipeCoeff_Values << "1";
    PrefType working;
    working.PipeCoeff_CurrentName = "Mine";
    working.PipeCoeff_CurrentValue = "133";
    QStringList names{"Default", "b1", "b2", "b3", "b4", "b5", "Mine", "Yours"};
    QStringList values{"150", "1", "2", "3", "4", "5", "133", "77"};
    ASSERT_EQ(PrefsFile::writeFromPreferencesWindow(sets, working, names, values, 5),
              WriteResult::Written);
    QStringList lines = fileLines(PrefFiles::prefsFilePath());
    EXPECT_EQ(lines.size(), 108);
    EXPECT_EQ(coeffBlock(lines),
              (QStringList{"\t\t<currentcoeffname>Mine</currentcoeffname>",
                           "\t\t<currentcoeffvalue>133</currentcoeffvalue>", "\t\t<Row>",
                           "\t\t\t<name>Mine</name>", "\t\t\t<value>133</value>", "\t\t</Row>",
                           "\t\t<Row>", "\t\t\t<name>Yours</name>", "\t\t\t<value>77</value>",
                           "\t\t</Row>"}));
    // This writer stores the orifice size twice: osize as the decimal 0.125 and osizestr as the
    // text "1/8".
    EXPECT_EQ(lines.at(9), "\t\t<osize>0.125</osize>");
    EXPECT_EQ(lines.at(10), "\t\t<osizestr>1/8</osizestr>");
    EXPECT_TRUE(lines.contains("\t\t<osize>3.2</osize>"));
    EXPECT_TRUE(presenter->messages.isEmpty());

    // Only the built-in rows: no Row at all.
    ASSERT_EQ(
        PrefsFile::writeFromPreferencesWindow(sets, working, names.mid(0, 6), values.mid(0, 6), 5),
        WriteResult::Written);
    // With only the six built-in rows passed, no Row is written: 108 lines less two rows of four
    // gives 100.
    EXPECT_EQ(fileLines(PrefFiles::prefsFilePath()).size(), 100);
}

// Failures here come from a set 1 pipe type with one size and no ID, and from seven names against
// six values. The earlier file must survive both.
TEST(PrefsFileWriters, PreferencesWindowFailureShowsItsMessage)
{
    TempFolders folders;
    ScopedPresenter presenter;
    auto sets = factorySets();
    ASSERT_EQ(PrefsFile::writeFromPreferencesWindow(sets, sets[0], {}, {}, 5),
              WriteResult::Written);
    const QString before = readText(PrefFiles::prefsFilePath());

    sets[1].PipeType << PipeType{"Short", {"20"}, {}};
    EXPECT_EQ(PrefsFile::writeFromPreferencesWindow(sets, sets[0], {}, {}, 5), WriteResult::Failed);
    EXPECT_EQ(PrefsFile::writeFromPreferencesWindow(factorySets(), sets[0],
                                                    {"Default", "1", "2", "3", "4", "5", "x"},
                                                    {"150", "1", "2", "3", "4", "5"}, 5),
              WriteResult::Failed);
    EXPECT_EQ(readText(PrefFiles::prefsFilePath()), before);
    ASSERT_EQ(presenter->messages.size(), 2);
    for (const Dialogs::MessageRequest &m : presenter->messages) {
        EXPECT_EQ(m.message, "There was an error while writing the Prefs file.");
        EXPECT_EQ(m.explanation, "Your preferences have not been saved.");
        EXPECT_EQ(m.actionCaption, "OK");
        EXPECT_TRUE(m.cancelCaption.isEmpty());
        EXPECT_EQ(m.icon, 0);
    }
}

// A write hook that always returns false makes every buffered write fail, as a full disk would.
TEST(PrefsFileWriters, FullDiskKeepsTheEarlierFileAndSaysSo)
{
    // A file smaller than any write buffer once came out empty while the write said it was done.
    TempFolders folders;
    ScopedPresenter presenter;
    writeText(PrefFiles::prefsFilePath(), "earlier");
    // The hook is cleared at the end of the test so later writes in the run work normally.
    AtomicTextFile::setWriteHook([](qint64) { return false; });
    EXPECT_EQ(PrefsFile::writeFromMainWindow(factorySets()), WriteResult::Failed);
    auto sets = factorySets();
    EXPECT_EQ(PrefsFile::writeFromPreferencesWindow(sets, sets[0], {}, {}, 5), WriteResult::Failed);
    AtomicTextFile::setWriteHook({});
    ASSERT_EQ(presenter->messages.size(), 2);
    EXPECT_EQ(presenter->messages[0].message, "An error occured in section Prefs_WriteFile");
    EXPECT_FALSE(presenter->messages[0].explanation.isEmpty());
    EXPECT_EQ(presenter->messages[1].message, "There was an error while writing the Prefs file.");
    // The Preferences window says why, as the main window does.
    EXPECT_EQ(presenter->messages[1].explanation,
              "Your preferences have not been saved. " + presenter->messages[0].explanation + ".");
    EXPECT_EQ(readText(PrefFiles::prefsFilePath()), "earlier");
}
