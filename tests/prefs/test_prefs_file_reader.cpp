/*
 * Tests readForMainWindow and readForPreferencesWindow, and how their results steer the writers.
 * Each test puts a fixture or text at PrefFiles::prefsFilePath inside TempFolders and calls a
 * reader on a vector of sets. It then checks the ReadResult, the values read, the factory defaults
 * used on failure, the messages the presenter collected and the files left in the folder. A file
 * that is not well formed is copied aside under a .damaged name. A file that cannot be opened, is
 * far too large or could not be copied is left in place: the main window's writer then returns
 * LeftAlone, and the Preferences window's writer fails with an explanation.
 */
#include "FullDisk.h"
#include "PrefFields.h"
#include "TestSupport.h"

#include "model/FileReadings.h"
#include "prefs/PrefDefaults.h"
#include "prefs/PrefFiles.h"
#include "prefs/PrefsFileFormat.h"
#include "prefs/PrefsFileReader.h"
#include "prefs/PrefsFileWriter.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using PrefsFile::ReadResult;

namespace
{

std::vector<PrefType> factorySets()
{
    std::vector<PrefType> sets(2);
    Globals::Setup_PrefDefaults(sets, -1, -1);
    return sets;
}

// Copies the named fixture into the preferences folder under the preferences file name.
void putPrefsFile(const TempFolders &folders, const QString &fixture)
{
    folders.addData("prefs/" + fixture, PrefFiles::PrefsFileName, folders.prefs());
}

QString factoryText()
{
    return readText(testDataPath("prefs/factory_expected.plist"));
}

// Every text field a distinct value with the characters XML reserves and blanks around it.
std::vector<PrefType> unusualSets()
{
    std::vector<PrefType> sets(2);
    for (int s = 0; s < 2; ++s) {
        int n = 0;
        for (const PrefTextField &f : allTextFields()) {
            // Skips fields that are not stored. For set 1 it also skips single-valued fields,
            // which the file takes from set 0 only.
            if (isNotStored(f.field) || (s == 1 && isSingleValued(f.field)))
                continue;
            // The name, the set and a running count make each value distinct. For example, the
            // third field of set 1, named X, gets " X & <1> "'3' ".
            sets[s].*f.field = QStringLiteral(" %1 & <%2> \"'%3' ").arg(f.name).arg(s).arg(++n);
        }
        // Each set gets one class whose sizes and diameters carry reserved characters and blanks,
        // and one class with no rows.
        sets[s].PipeType << PipeType{QStringLiteral("A & B"), {"1/2", "<3>"}, {" 0.6 ", "&#9;"}}
                         << PipeType{QStringLiteral("Empty"), {}, {}};
    }
    // These settings are narrowed when read, so valid values replace the unusual text. The
    // coefficient rows add a name made only of blanks and an empty value.
    sets[0].MetricFlag = "1";
    sets[0].PressurizedFlag = "1";
    sets[0].ProjectType = "2";
    sets[0].PipeCoeff_CurrentValue = "135.5";
    sets[0].PipeCoeff_Names << "Old & worn"
                            << "  ";
    sets[0].PipeCoeff_Values << "95"
                             << "";
    return sets;
}

} // namespace

TEST(PrefsFileReader, EverythingWrittenReadsBack)
{
    TempFolders folders;
    ScopedPresenter presenter;
    auto written = unusualSets();
    ASSERT_EQ(PrefsFile::writeFromMainWindow(written), PrefsFile::WriteResult::Written);

    std::vector<PrefType> read(2);
    EXPECT_EQ(PrefsFile::readForMainWindow(read), ReadResult::Read);
    EXPECT_TRUE(presenter->messages.isEmpty());
    for (int s = 0; s < 2; ++s) {
        for (const PrefTextField &f : allTextFields())
            EXPECT_EQ(read[s].*f.field, isNotStored(f.field) ? QString() : written[s].*f.field)
                << s << " " << f.name;
        ASSERT_EQ(read[s].PipeType.size(), 2);
        for (int j = 0; j < 2; ++j) {
            EXPECT_EQ(read[s].PipeType[j].Name, written[s].PipeType[j].Name);
            EXPECT_EQ(read[s].PipeType[j].Size, written[s].PipeType[j].Size);
            EXPECT_EQ(read[s].PipeType[j].ID, written[s].PipeType[j].ID);
        }
    }
    EXPECT_EQ(read[0].PipeCoeff_Names, written[0].PipeCoeff_Names);
    EXPECT_EQ(read[0].PipeCoeff_Values, written[0].PipeCoeff_Values);
    // Coefficient rows are read into set 0 only.
    EXPECT_TRUE(read[1].PipeCoeff_Names.isEmpty());
}

TEST(PrefsFileReader, KeysIgnoreLetterCaseSectionsDoNot)
{
    TempFolders folders;
    putPrefsFile(folders, "key_case.plist");
    std::vector<PrefType> sets(2);
    // The fixture spells keys in other letter cases, yet set 0's values are still found.
    EXPECT_EQ(PrefsFile::readForMainWindow(sets), ReadResult::Read);
    EXPECT_EQ(sets[0].Update, "0");
    EXPECT_EQ(sets[0].MetricFlag, "1");
    EXPECT_EQ(sets[0].ResidualHead, "7");
    EXPECT_EQ(sets[0].OrificeSize, "0.25");
    EXPECT_EQ(sets[0].QVTimer, "8");
    EXPECT_EQ(sets[0].PipeCoeff_CurrentName, "Lined");
    EXPECT_EQ(sets[0].PipeCoeff_CurrentValue, "140");
    // The metric section is spelled in other letters: none of its keys is found.
    EXPECT_TRUE(sets[1].ResidualHead.isEmpty());
    // Keys the file lacks read as empty, not as their factory value.
    EXPECT_TRUE(sets[0].QVFloatHWA.isEmpty());
    EXPECT_TRUE(sets[0].OrificeSizeStr.isEmpty());
}

TEST(PrefsFileReader, ClassRowsFollowTheNameAttribute)
{
    TempFolders folders;
    putPrefsFile(folders, "odd_classes.plist");
    std::vector<PrefType> sets(2);
    EXPECT_EQ(PrefsFile::readForMainWindow(sets), ReadResult::Read);

    // Classes and their rows are matched by the name attribute. A size with no diameter gets an
    // empty ID, as in class "One".
    ASSERT_EQ(sets[0].PipeType.size(), 2);
    EXPECT_EQ(sets[0].PipeType[0].Name, "Three");
    EXPECT_TRUE(sets[0].PipeType[0].Size.isEmpty());
    EXPECT_EQ(sets[0].PipeType[1].Name, "One");
    EXPECT_EQ(sets[0].PipeType[1].Size, (QStringList{"2", "3"}));
    EXPECT_EQ(sets[0].PipeType[1].ID, (QStringList{"2.2", ""}));

    ASSERT_EQ(sets[1].PipeType.size(), 2);
    EXPECT_EQ(sets[1].PipeType[0].Size, (QStringList{"20", "25"}));
    EXPECT_TRUE(sets[1].PipeType[1].Size.isEmpty());
    // This fixture has no coefficient rows, so the list is empty while the current value reads
    // 150.
    EXPECT_TRUE(sets[0].PipeCoeff_Names.isEmpty());
    EXPECT_EQ(sets[0].PipeCoeff_CurrentValue, "150");
}

TEST(PrefsFileReader, MainReaderReplacesListsWindowReaderAppends)
{
    TempFolders folders;
    auto written = unusualSets();
    ASSERT_EQ(PrefsFile::writeFromMainWindow(written), PrefsFile::WriteResult::Written);

    // The sets already hold the unusual lists. The main window's reader replaces them, so there
    // are still 2 classes and 2 coefficient names.
    auto sets = unusualSets();
    PrefsFile::readForMainWindow(sets);
    EXPECT_EQ(sets[0].PipeType.size(), 2);
    EXPECT_EQ(sets[0].PipeCoeff_Names.size(), 2);

    auto working = unusualSets();
    // The Preferences window's reader appends what it reads to the 2 entries already held, giving
    // 4.
    PrefsFile::readForPreferencesWindow(working);
    EXPECT_EQ(working[1].PipeType.size(), 4);
    EXPECT_EQ(working[0].PipeCoeff_Values.size(), 4);
}

TEST(PrefsFileReader, AnotherRootIsADamagedFileKeptAside)
{
    TempFolders folders;
    ScopedPresenter presenter;
    putPrefsFile(folders, "other_root.plist");
    // The text is kept before reading so the .damaged copy can be compared with it.
    const QString original = readText(PrefFiles::prefsFilePath());
    auto sets = factorySets();
    // The class added before reading does not stop the factory defaults from being used; Update
    // reads "1" afterwards.
    sets[0].PipeType << PipeType{"Mine", {}, {}};
    EXPECT_EQ(PrefsFile::readForMainWindow(sets), ReadResult::NotWellFormed);
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages[0].message, "Error reading Preferences file, loading defaults.");
    EXPECT_EQ(sets[0].Update, "1");
    EXPECT_EQ(readText(PrefFiles::prefsFilePath() + ".damaged"), original);
}

TEST(PrefsFileReader, MissingFileTakesFactoryDefaultsQuietly)
{
    TempFolders folders;
    ScopedPresenter presenter;
    // Both readers are tried; a missing file is no error, so no message is shown.
    for (bool window : {false, true}) {
        std::vector<PrefType> sets(2);
        sets[0].PipeCoeff_Names << "kept";
        sets[0].PipeCoeff_Values << "99";
        ReadResult r =
            window ? PrefsFile::readForPreferencesWindow(sets) : PrefsFile::readForMainWindow(sets);
        EXPECT_EQ(r, ReadResult::Missing);
        // 52 and 36 are what the factory defaults fill in set 0 and set 1. The coefficient lists
        // held beforehand are left as they were.
        EXPECT_EQ(countFilled(sets[0]), 52);
        EXPECT_EQ(countFilled(sets[1]), 36);
        EXPECT_EQ(sets[0].PipeCoeff_Names, QStringList{"kept"});
    }
    EXPECT_TRUE(presenter->messages.isEmpty());
    // Reading a missing file does not create one.
    EXPECT_FALSE(QFile::exists(PrefFiles::prefsFilePath()));
}

TEST(PrefsFileReader, NotWellFormedFileGivesTheCorruptMessage)
{
    TempFolders folders;
    ScopedPresenter presenter;
    putPrefsFile(folders, "truncated.plist");
    // Each of the two reads shows its own message, so two are collected.
    for (bool window : {false, true}) {
        std::vector<PrefType> sets(2);
        ReadResult r =
            window ? PrefsFile::readForPreferencesWindow(sets) : PrefsFile::readForMainWindow(sets);
        EXPECT_EQ(r, ReadResult::NotWellFormed);
        EXPECT_EQ(countFilled(sets[0]), 52);
        EXPECT_EQ(sets[0].Update, "1");
    }
    ASSERT_EQ(presenter->messages.size(), 2);
    for (const Dialogs::MessageRequest &m : presenter->messages) {
        EXPECT_EQ(m.message, "Error reading Preferences file, loading defaults.");
        // The copy is named by its full path: the preferences folder is a hidden one.
        EXPECT_EQ(m.explanation.toStdString(),
                  QStringLiteral("Your preference file was corrupt, any user changed defaults "
                                 "have been lost. A copy of the damaged file was kept as "
                                 "\"%1/com.quorvid.rorizu.plist.damaged\".")
                      .arg(folders.prefs())
                      .toStdString());
        EXPECT_EQ(m.actionCaption, "OK");
        EXPECT_TRUE(m.cancelCaption.isEmpty());
        EXPECT_TRUE(m.alternateCaption.isEmpty());
        EXPECT_EQ(m.icon, 0);
    }
    // boxes is a separate channel, and neither reader uses it here.
    EXPECT_TRUE(presenter->boxes.isEmpty());
}

TEST(PrefsFileReader, EmptyFileIsNotWellFormed)
{
    TempFolders folders;
    ScopedPresenter presenter;
    // An empty file counts as not well formed, not as missing.
    writeText(PrefFiles::prefsFilePath(), QString());
    std::vector<PrefType> sets(2);
    EXPECT_EQ(PrefsFile::readForMainWindow(sets), ReadResult::NotWellFormed);
}

TEST(PrefsFileReader, OtherFailuresShowEachReadersMessage)
{
    TempFolders folders;
    ScopedPresenter presenter;
    writeText(PrefFiles::prefsFilePath(), factoryText());

    // A single record: reading the metric set fails after set 0 was read.
    std::vector<PrefType> one(1);
    // One set only: the main window's reader fails, and its message carries no explanation.
    EXPECT_EQ(PrefsFile::readForMainWindow(one), ReadResult::Failed);
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages[0].message, "Error reading Preferences file, loading defaults.");
    EXPECT_TRUE(presenter->messages[0].explanation.isEmpty());

    std::vector<PrefType> none;
    // With no sets, the Preferences window's reader fails too, but reports through a box with its
    // own prefix.
    EXPECT_EQ(PrefsFile::readForPreferencesWindow(none), ReadResult::Failed);
    ASSERT_EQ(presenter->boxes.size(), 1);
    EXPECT_TRUE(presenter->boxes[0].startsWith("An error occured in Preferences:Prefs_ReadFile: "));
    EXPECT_GT(presenter->boxes[0].size(), 48);
}

TEST(PrefsFileReader, AFileThatCannotBeOpenedIsLeftAloneAndTheUserToldWhy)
{
    // A folder where the file should be cannot be opened as a file, even by an administrator;
    // a pipe is opened without waiting, and is no file either.
    for (const bool pipe : {false, true}) {
        SCOPED_TRACE(pipe ? "a pipe" : "a folder");
        TempFolders folders;
        ScopedPresenter presenter;
        const QString file = PrefFiles::prefsFilePath();
        const QByteArray path = QFile::encodeName(file);
        int writer = -1;
        if (pipe) {
            ASSERT_EQ(::mkfifo(path.constData(), 0600), 0);
            // The writer end stays open until the end of this case and is closed after the checks.
            writer = ::open(path.constData(), O_RDWR | O_CLOEXEC); // one that never writes
            ASSERT_GE(writer, 0);
        } else {
            // Creates a folder at the exact path where the file should be.
            ASSERT_TRUE(QDir().mkpath(file));
        }
        for (bool window : {false, true}) {
            std::vector<PrefType> sets(2);
            ReadResult r = window ? PrefsFile::readForPreferencesWindow(sets)
                                  : PrefsFile::readForMainWindow(sets);
            // Both readers report Unopenable and still fall back to the factory defaults.
            EXPECT_EQ(r, ReadResult::Unopenable);
            EXPECT_EQ(countFilled(sets[0]), 52);
        }
        ASSERT_EQ(presenter->messages.size(), 2);
        for (const Dialogs::MessageRequest &m : presenter->messages) {
            EXPECT_EQ(m.message, "Error reading Preferences file, loading defaults.");
            EXPECT_EQ(m.explanation.toStdString(),
                      QStringLiteral("The preferences file \"%1\" was not read: it is not a "
                                     "regular file. It is left as it is, and the factory defaults "
                                     "are used. Your preferences cannot be saved while it is "
                                     "there: move it away or delete it to save them again.")
                          .arg(file)
                          .toStdString());
        }
        // The main window's writer leaves it as the reader said; the Preferences window's says
        // why the preferences were not saved and what the user can do.
        presenter->messages.clear();
        // The main window's writer does nothing and shows nothing.
        EXPECT_EQ(PrefsFile::writeFromMainWindow(factorySets()), PrefsFile::WriteResult::LeftAlone);
        EXPECT_TRUE(presenter->messages.isEmpty());
        auto sets = factorySets();
        // The Preferences window's writer fails and explains what the user can do.
        EXPECT_EQ(PrefsFile::writeFromPreferencesWindow(sets, sets[0], {}, {}, 5),
                  PrefsFile::WriteResult::Failed);
        ASSERT_EQ(presenter->messages.size(), 1);
        EXPECT_EQ(presenter->messages[0].message,
                  "There was an error while writing the Prefs file.");
        EXPECT_EQ(presenter->messages[0].explanation.toStdString(),
                  QStringLiteral("Your preferences have not been saved. The file \"%1\" was not "
                                 "read: it is not a regular file. It is left as it is. Move it "
                                 "away or delete it, then press OK again.")
                      .arg(file)
                      .toStdString());
        struct stat st;
        // The pipe or folder is still in place and was not replaced by a file.
        ASSERT_EQ(::lstat(path.constData(), &st), 0);
        EXPECT_TRUE(pipe ? S_ISFIFO(st.st_mode) : S_ISDIR(st.st_mode));
        if (writer >= 0)
            ::close(writer);
        FileReadings::forgetAll();
    }
}

// A file far larger than any preferences file is not read, nor copied aside, nor written over:
// it may be something else put in the preferences' place. The factory defaults are used.
TEST(PrefsFileReader, AFileFarLargerThanAnyPreferencesIsLeftAsItIs)
{
    TempFolders folders;
    ScopedPresenter presenter;
    const QString path = PrefFiles::prefsFilePath();
    QFile huge(path);
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // 300 MB is well beyond the 4 MB named in the message.
    ASSERT_TRUE(huge.resize(300LL * 1024 * 1024)); // sparse: no disk space taken
    huge.close();
    std::vector<PrefType> sets(2);
    // Too large reads as Failed rather than NotWellFormed, so no copy is made; the folder listing
    // below confirms it.
    EXPECT_EQ(PrefsFile::readForMainWindow(sets), ReadResult::Failed);
    EXPECT_EQ(sets[0].Update, "1");
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages[0].message, "Error reading Preferences file, loading defaults.");
    EXPECT_EQ(presenter->messages[0].explanation.toStdString(),
              QStringLiteral("The preferences file \"%1\" was not read: it is larger than 4 MB, "
                             "far larger than any file of its kind. It is left as it is, and the "
                             "factory defaults are used. Your preferences cannot be saved while "
                             "it is there: move it away or delete it to save them again.")
                  .arg(path)
                  .toStdString());
    EXPECT_EQ(PrefsFile::writeFromMainWindow(factorySets()), PrefsFile::WriteResult::LeftAlone);
    // OK in the Preferences window says why nothing was saved, and what the user can do.
    auto working = factorySets();
    EXPECT_EQ(PrefsFile::writeFromPreferencesWindow(working, working[0], {}, {}, 5),
              PrefsFile::WriteResult::Failed);
    ASSERT_EQ(presenter->messages.size(), 2);
    EXPECT_EQ(presenter->messages[1].explanation.toStdString(),
              QStringLiteral("Your preferences have not been saved. The file \"%1\" was not "
                             "read: it is larger than 4 MB, far larger than any file of its kind. "
                             "It is left as it is. Move it away or delete it, then press OK "
                             "again.")
                  .arg(path)
                  .toStdString());
    // The file's size is unchanged and it remains the only file in the folder.
    EXPECT_EQ(QFileInfo(path).size(), 300LL * 1024 * 1024);
    EXPECT_EQ(QDir(folders.prefs()).entryList(QDir::Files | QDir::Hidden),
              QStringList{PrefFiles::PrefsFileName});
    FileReadings::forgetAll();
}

TEST(PrefsFileReader, DamagedSettingsReadAsSafeValues)
{
    struct Case {
        const char *metric;
        const char *pressurized;
        const char *project;
        const char *coeffName;
        const char *coeffValue;
        const char *wantMetric;
        const char *wantPressurized;
        const char *wantProject;
        const char *wantName;
        const char *wantValue;
    };
    // MetricFlag keeps only "0" or "1"; anything else becomes "0". PressurizedFlag maps "-1" and
    // "2" to "0" but leaves empty text empty. ProjectType keeps whole numbers 0..2, so "3" and
    // "1.9" become "0". The coefficient value must read as a number above 0 and up to 1000;
    // otherwise the name and value become "Default" and "150". "120.5x" is kept as written because
    // its leading 120.5 lies in range.
    const Case cases[] = {
        {"1", "1", "2", "Lined", "140", "1", "1", "2", "Lined", "140"},
        {"7", "-1", "3", "Lined", "abc", "0", "0", "0", "Default", "150"},
        {"0.5", "2", "1.9", "Lined", "0", "0", "0", "0", "Default", "150"},
        {"one", "", "1", "Lined", "-20", "0", "", "1", "Default", "150"},
        {"1", "0", "0", "Lined", "", "1", "0", "0", "Default", "150"},
        {"1", "0", "0", "Lined", "1e999", "1", "0", "0", "Default", "150"},
        {"1", "0", "0", "Lined", "1e39", "1", "0", "0", "Default", "150"}, // beyond a Single
        // Another platform's no number, never the 1 it starts with.
        {"1.#INF", "-1.#IND", "1.#QNAN", "Lined", "1.#INF", "0", "0", "0", "Default", "150"},
        // The largest coefficient a pipe takes, and beyond it.
        {"1", "0", "0", "Lined", "1000", "1", "0", "0", "Lined", "1000"},
        {"1", "0", "0", "Lined", "1000.5", "1", "0", "0", "Default", "150"},
        {"1", "0", "0", "Lined", "5000", "1", "0", "0", "Default", "150"},
        {"1", "0", "0", "Lined", "120.5x", "1", "0", "0", "Lined", "120.5x"},
    };
    TempFolders folders;
    ScopedPresenter presenter;
    for (const Case &c : cases) {
        QString text = factoryText();
        // The replacements include the closing "<", so only each element's factory content (0,
        // Default or 150) is swapped.
        text.replace("<metricflag>0<", QStringLiteral("<metricflag>%1<").arg(c.metric));
        text.replace("<pressurizedflag>0<",
                     QStringLiteral("<pressurizedflag>%1<").arg(c.pressurized));
        text.replace("<projecttype>0<", QStringLiteral("<projecttype>%1<").arg(c.project));
        text.replace("<currentcoeffname>Default<",
                     QStringLiteral("<currentcoeffname>%1<").arg(c.coeffName));
        text.replace("<currentcoeffvalue>150<",
                     QStringLiteral("<currentcoeffvalue>%1<").arg(c.coeffValue));
        writeText(PrefFiles::prefsFilePath(), text);
        for (bool window : {false, true}) {
            std::vector<PrefType> sets(2);
            ReadResult r = window ? PrefsFile::readForPreferencesWindow(sets)
                                  : PrefsFile::readForMainWindow(sets);
            ASSERT_EQ(r, ReadResult::Read);
            EXPECT_EQ(sets[0].MetricFlag, c.wantMetric) << c.metric;
            EXPECT_EQ(sets[0].PressurizedFlag, c.wantPressurized) << c.pressurized;
            EXPECT_EQ(sets[0].ProjectType, c.wantProject) << c.project;
            EXPECT_EQ(sets[0].PipeCoeff_CurrentName, c.wantName) << c.coeffValue;
            EXPECT_EQ(sets[0].PipeCoeff_CurrentValue, c.wantValue) << c.coeffValue;
        }
    }
    // Correcting these values is silent and shows no message.
    EXPECT_TRUE(presenter->messages.isEmpty());
}

TEST(PrefsFileReader, BareAmpersandOfAnUnescapedLabelIsKept)
{
    // A label written without escaping by an older writer still reads as the user typed it.
    TempFolders folders;
    ScopedPresenter presenter;
    QString text = factoryText();
    // The label's content is swapped for text holding a bare "&".
    text.replace("<addonlbl>'Add-on' Friction Losses<", "<addonlbl>Fittings & valves<");
    writeText(PrefFiles::prefsFilePath(), text);
    std::vector<PrefType> sets(2);
    EXPECT_EQ(PrefsFile::readForMainWindow(sets), ReadResult::Read);
    EXPECT_EQ(sets[0].AddonLbl, "Fittings & valves");
    EXPECT_TRUE(presenter->messages.isEmpty());
}

TEST(PrefsFileReader, DamagedFilesAreKeptBeforeTheStartWritesFactoryValues)
{
    TempFolders folders;
    ScopedPresenter presenter;
    const QString path = PrefFiles::prefsFilePath();
    // Each damaged file read is kept once under the first free name; the same one twice is not
    // copied again.
    writeText(path, "<QuorvidRorizuPrefs><Update>");
    std::vector<PrefType> sets(2);
    // The same damaged content is read twice but copied only once, to .damaged.
    PrefsFile::readForMainWindow(sets);
    PrefsFile::readForMainWindow(sets);
    // Different damaged content goes to the next free name, .damaged-2.
    writeText(path, "<QuorvidRorizuPrefs><Update>2");
    // A file of the user's alone keeps a copy of the user's alone, whatever the umask.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    // Under umask 002 the group could write, yet the copy must stay limited to the owner.
    const mode_t was = ::umask(002);
    PrefsFile::readForMainWindow(sets);
    ::umask(was);
    EXPECT_EQ(readText(path + ".damaged"), "<QuorvidRorizuPrefs><Update>");
    EXPECT_EQ(readText(path + ".damaged-2"), "<QuorvidRorizuPrefs><Update>2");
    // The 0x0777 mask keeps the user, group and other bits of Qt's flags and drops the owner bits.
    EXPECT_EQ(QFile::permissions(path + ".damaged-2") & 0x0777, QFile::ReadUser | QFile::WriteUser);
    EXPECT_FALSE(QFile::exists(path + ".damaged-3"));
    // The third message, from the third read, names the second copy.
    EXPECT_TRUE(presenter->messages[2].explanation.contains("plist.damaged-2"));
    // The factory values may now take the file's place.
    EXPECT_EQ(PrefsFile::writeFromMainWindow(factorySets()), PrefsFile::WriteResult::Written);
    std::vector<PrefType> back(2);
    EXPECT_EQ(PrefsFile::readForMainWindow(back), ReadResult::Read);
}

// The copy of a damaged file is written as every file of the program is: on a full disk no
// cut-off copy is left, and the damaged file, not kept anywhere, is not written over.
TEST(PrefsFileReader, ADamagedFileThatCannotBeCopiedIsLeftAsItIs)
{
    TempFolders folders;
    ScopedPresenter presenter;
    const QString path = PrefFiles::prefsFilePath();
    writeText(path, "<QuorvidRorizuPrefs><Update>");
    std::vector<PrefType> sets(2);
    {
        // The full disk lasts only for this scope, so only the read's attempt to copy the file
        // fails.
        FullDisk full;
        EXPECT_EQ(PrefsFile::readForMainWindow(sets), ReadResult::NotWellFormed);
    }
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_TRUE(presenter->messages[0].explanation.endsWith(
        QStringLiteral("The damaged file \"%1\" could not be copied, so it is left as it is. "
                       "Your preferences cannot be saved while it is there: move it away or "
                       "delete it to save them again.")
            .arg(path)))
        << presenter->messages[0].explanation.toStdString();
    // The writer leaves the file alone, no cut-off copy remains in the folder, and the content is
    // unchanged.
    EXPECT_EQ(PrefsFile::writeFromMainWindow(factorySets()), PrefsFile::WriteResult::LeftAlone);
    EXPECT_EQ(QDir(folders.prefs()).entryList(QDir::Files | QDir::Hidden),
              QStringList{PrefFiles::PrefsFileName});
    EXPECT_EQ(readText(path), "<QuorvidRorizuPrefs><Update>");
    FileReadings::forgetAll();
}

TEST(PrefsFileReader, ManyPipeClassesEachFindTheirOwnRows)
{
    // Read in one pass: the classes are filed by their attribute once, not searched per class.
    TempFolders folders;
    auto sets = factorySets();
    // 300 metric classes are added, each with one size equal to its own number.
    for (int i = 0; i < 300; ++i)
        sets[1].PipeType << PipeType{QString::number(i), {QString::number(i)}, {"1"}};
    ASSERT_EQ(PrefsFile::writeFromMainWindow(sets), PrefsFile::WriteResult::Written);
    std::vector<PrefType> read(2);
    ASSERT_EQ(PrefsFile::readForMainWindow(read), ReadResult::Read);
    ASSERT_EQ(read[1].PipeType.size(), 300);
    // The last class and a low one each still carry their own size and name.
    EXPECT_EQ(read[1].PipeType[299].Size, QStringList{"299"});
    EXPECT_EQ(read[1].PipeType[7].Name, "7");
}
