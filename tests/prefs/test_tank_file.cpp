/*
 * Tests TankFile. Tanks_WriteFile writes the user tank list as XML through the atomic file writer.
 * Tanks_ReadFile reads the user copy, and reads the factory list only when no user copy exists.
 * read(path, list) parses one file and appends its tanks to the list. A damaged user copy is
 * reported and kept aside as a numbered .damaged copy. If that copy cannot be made, the file stays
 * in place and further writes are refused. Failed writes, from a blocked folder or a failing write
 * hook, leave the earlier file.
 */
#include "FullDisk.h"
#include "TestSupport.h"

#include "model/AtomicTextFile.h"
#include "model/FileReadings.h"
#include "model/Paths.h"
#include "prefs/PrefFiles.h"
#include "prefs/TankFile.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace
{

// Builds a tank from the eight fields in file order.
TankType tank(const char *name, const char *maker, const char *type, int size, float height,
              float inner, float invert, float gpi)
{
    TankType t;
    t.Name = QString::fromUtf8(name);
    t.Manufacturer = QString::fromUtf8(maker);
    t.Type = QString::fromUtf8(type);
    t.Size = size;
    t.Height = height;
    t.InnerHeight = inner;
    t.InvertHeight = invert;
    t.GalsPerInch = gpi;
    return t;
}

// Splits on newlines and drops the empty piece after a final newline, so "a\nb\n" gives two lines.
QStringList fileLines(const QString &path)
{
    QStringList lines = readText(path).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The same dimension: equal, or both no number.
::testing::AssertionResult sameDimension(float a, float b)
{
    if (a == b || (std::isnan(a) && std::isnan(b)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " is not " << b;
}

void expectSameTank(const TankType &a, const TankType &b)
{
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.Manufacturer, b.Manufacturer);
    EXPECT_EQ(a.Type, b.Type);
    EXPECT_EQ(a.Size, b.Size);
    EXPECT_TRUE(sameDimension(a.Height, b.Height));
    EXPECT_TRUE(sameDimension(a.InnerHeight, b.InnerHeight));
    EXPECT_TRUE(sameDimension(a.InvertHeight, b.InvertHeight));
    EXPECT_TRUE(sameDimension(a.GalsPerInch, b.GalsPerInch));
}

} // namespace

// An empty list is written as the XML header, the root, an empty Tanks element and the closing
// root tag.
TEST(TankFile, EmptyListGivesFiveLinesAndReadsBackEmpty)
{
    TempFolders folders;
    ScopedPresenter presenter;
    // A factory list is placed first, so reading back nothing shows that the empty user copy won
    // over it.
    folders.addData("prefs/tanks_odd.xml", PrefFiles::FactoryTanksFileName);
    ASSERT_TRUE(TankFile::Tanks_WriteFile({}));
    EXPECT_EQ(fileLines(PrefFiles::userTanksFilePath()),
              (QStringList{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<TankDataFile>",
                           "\t<Tanks>", "\t</Tanks>", "</TankDataFile>"}));
    // The user's copy is taken even when it holds no tanks.
    QVector<TankType> read;
    TankFile::Tanks_ReadFile(read);
    EXPECT_TRUE(read.isEmpty());
    EXPECT_TRUE(presenter->messages.isEmpty());
}

TEST(TankFile, TanksAreWrittenNineLinesEachAndReadBack)
{
    TempFolders folders;
    ScopedPresenter presenter;
    QVector<TankType> tanks{
        tank("  Pump & Dose <1> \"A\"  ", " Maker & Sons ", "Fiberglass", 1050, 76, 72, 60.25f,
             15.9f),
        tank("Second", "", "", -3, 0.1f, 0, 1e-3f, 123456.7f),
    };
    ASSERT_TRUE(TankFile::Tanks_WriteFile(tanks));
    QStringList lines = fileLines(PrefFiles::userTanksFilePath());
    // Five framing lines plus nine per tank: 5 + 18 = 23.
    ASSERT_EQ(lines.size(), 5 + 9 * 2);
    // The name goes in an attribute with &, <, > and " escaped, and its leading and trailing
    // spaces are kept. Element text escapes & and keeps spaces as well.
    EXPECT_EQ(lines.mid(3, 9),
              (QStringList{"\t\t<Tank name=\"  Pump &amp; Dose &lt;1&gt; &quot;A&quot;  \">",
                           "\t\t\t<Manufacturer> Maker &amp; Sons </Manufacturer>",
                           "\t\t\t<Type>Fiberglass</Type>", "\t\t\t<Size>1050</Size>",
                           "\t\t\t<Height>76</Height>", "\t\t\t<InnerHeight>72</InnerHeight>",
                           "\t\t\t<InvertHeight>60.25</InvertHeight>",
                           "\t\t\t<GalsPerInch>15.9</GalsPerInch>", "\t\t</Tank>"}));
    EXPECT_EQ(lines.at(15), "\t\t\t<Size>-3</Size>");

    QVector<TankType> read;
    TankFile::Tanks_ReadFile(read);
    ASSERT_EQ(read.size(), 2);
    expectSameTank(read[0], tanks[0]);
    expectSameTank(read[1], tanks[1]);
    EXPECT_TRUE(presenter->messages.isEmpty());
}

TEST(TankFile, ReaderTakesFactoryListOnlyWithoutAUserCopy)
{
    TempFolders folders;
    ScopedPresenter presenter;
    QVector<TankType> none;
    // With neither a user nor a factory file present, reading gives an empty list and no message.
    TankFile::Tanks_ReadFile(none);
    EXPECT_TRUE(none.isEmpty());

    QFile::copy(resourcePath("TankData.xml"), folders.program() + "/TankData.xml");
    QVector<TankType> factory;
    TankFile::Tanks_ReadFile(factory);
    ASSERT_GE(factory.size(), 5);
    ASSERT_LE(factory.size(), 6);
    QStringList types;
    for (const TankType &t : factory) {
        EXPECT_FALSE(t.Name.isEmpty());
        EXPECT_FALSE(t.Manufacturer.isEmpty());
        EXPECT_GT(t.Size, 0);
        EXPECT_GT(t.Height, t.InvertHeight);
        EXPECT_GE(t.Height, t.InnerHeight);
        EXPECT_GT(t.InvertHeight, 0.f);
        EXPECT_GT(t.GalsPerInch, 0.f);
        // Up to the invert the tank holds less than its size, but not much less.
        EXPECT_LT(t.InvertHeight * t.GalsPerInch, float(t.Size));
        EXPECT_GT(t.InvertHeight * t.GalsPerInch, 0.6f * float(t.Size));
        types << t.Type;
    }
    EXPECT_TRUE(types.contains("Concrete"));
    EXPECT_TRUE(types.contains("Fiberglass"));
    EXPECT_TRUE(presenter->messages.isEmpty());
}

TEST(TankFile, CorruptUserCopyIsReportedKeptAsideAndNotReplacedByTheFactoryList)
{
    TempFolders folders;
    ScopedPresenter presenter;
    QFile::copy(resourcePath("TankData.xml"), folders.program() + "/TankData.xml");
    const QString user = PrefFiles::userTanksFilePath();
    QStringList originals;
    // A corrupt fixture and an empty file are both treated as damaged. Neither falls back to the
    // factory list, which is present here.
    for (const char *fixture : {"prefs/tanks_corrupt.xml", ""}) {
        if (*fixture)
            folders.addData(fixture, PrefFiles::UserTanksFileName, folders.prefs());
        else
            writeText(user, QString());
        originals << readText(user);
        QVector<TankType> tanks;
        TankFile::Tanks_ReadFile(tanks);
        EXPECT_TRUE(tanks.isEmpty());
    }
    ASSERT_EQ(presenter->messages.size(), 2);
    // The first damaged copy is named ".damaged". The second, finding that name taken, gets
    // ".damaged-2". Each copy must hold the original text.
    const QStringList copies = {user + ".damaged", user + ".damaged-2"};
    for (int i = 0; i < 2; ++i) {
        const Dialogs::MessageRequest &m = presenter->messages[i];
        EXPECT_EQ(m.message, "Error reading TankData file.");
        EXPECT_EQ(m.explanation.toStdString(),
                  QStringLiteral("Your TankData file may be corrupt or damaged.  You will need to "
                                 "replace the file with a new copy from the original program "
                                 "installer. A copy of the damaged file was kept as \"%1\".")
                      .arg(copies[i])
                      .toStdString());
        EXPECT_EQ(m.actionCaption, "OK");
        EXPECT_EQ(m.icon, 0);
        EXPECT_EQ(readText(copies[i]), originals[i]);
    }
    // With its copy kept, the list may be written again.
    ASSERT_TRUE(TankFile::Tanks_WriteFile({}));
    EXPECT_EQ(presenter->messages.size(), 2);
}

// A damaged list whose copy cannot be kept (a full disk) is left as it is: the message names it
// and says what the user can do, and OK in the Preferences window does not write over it.
TEST(TankFile, ADamagedListThatCannotBeCopiedIsNamedAndLeftAsItIs)
{
    TempFolders folders;
    ScopedPresenter presenter;
    const QString user =
        folders.addData("prefs/tanks_corrupt.xml", PrefFiles::UserTanksFileName, folders.prefs());
    const QString original = readText(user);
    QVector<TankType> tanks;
    {
        // The FullDisk object's scope ends right after the read, so only the copy attempt meets
        // the full disk.
        FullDisk full;
        TankFile::Tanks_ReadFile(tanks);
    }
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_TRUE(presenter->messages[0].explanation.endsWith(
        QStringLiteral("The damaged file \"%1\" could not be copied, so it is left as it is. The "
                       "tank list cannot be saved while it is there: move it away or delete it "
                       "to save it again.")
            .arg(user)))
        << presenter->messages[0].explanation.toStdString();
    // The write is refused while the damaged file stays, and the file keeps its original text.
    EXPECT_FALSE(TankFile::Tanks_WriteFile({}));
    EXPECT_EQ(readText(user), original);
    // No partial copy is left behind: the prefs folder still holds only the user tank file.
    EXPECT_EQ(QDir(folders.prefs()).entryList(QDir::Files | QDir::Hidden),
              QStringList{PrefFiles::UserTanksFileName});
    FileReadings::forgetAll();
}

TEST(TankFile, ElementsAreFoundByPathAndKeysByAnyCase)
{
    TempFolders folders;
    ScopedPresenter presenter;
    QVector<TankType> wrongCase;
    // Element names must match case, so the wrong-case fixture yields no tanks.
    TankFile::read(testDataPath("prefs/tanks_wrong_case.xml"), wrongCase);
    EXPECT_TRUE(wrongCase.isEmpty());

    QVector<TankType> tanks;
    tanks << tank("Kept", "", "", 1, 1, 1, 1, 1);
    // read appends, so "Kept" stays first and the three tanks read follow it.
    TankFile::read(testDataPath("prefs/tanks_odd.xml"), tanks);
    ASSERT_EQ(tanks.size(), 4);
    const TankType &t = tanks[1];
    EXPECT_EQ(t.Name, "Reordered");
    EXPECT_EQ(t.Manufacturer, "Elsewhere Ltd");
    EXPECT_EQ(t.Type, "Concrete");
    EXPECT_EQ(t.Size, 600);
    EXPECT_EQ(t.GalsPerInch, 12.5f);
    EXPECT_EQ(t.InvertHeight, 40.f);
    EXPECT_EQ(t.Height, 0.f);      // a start tag with attributes is not a key
    EXPECT_EQ(t.InnerHeight, 0.f); // nor is an empty-element tag
    EXPECT_TRUE(tanks[2].Name.isEmpty());
    EXPECT_EQ(tanks[2].Manufacturer, "Nameless");
    // Size is a whole number: 300.x is cut to 300, and a value too large is held at the int32
    // maximum.
    EXPECT_EQ(tanks[2].Size, 300); // the fraction is dropped, as the tank editor drops it
    EXPECT_EQ(tanks[3].Size, std::numeric_limits<int32_t>::max()); // held to the range
    EXPECT_TRUE(presenter->messages.isEmpty());
}

// A tank's dimensions read as a project's inputs: a hand's "nan", another platform's "1.#INF" or
// a number beyond a Single stays what it is, never a 0 that would size the tank as nothing. The
// size, a whole number, reads no number as 0, which the tank's check refuses.
TEST(TankFile, DimensionsReadAsAProjectsInputsRead)
{
    TempFolders folders;
    const QString path = QDir(folders.prefs()).filePath(QStringLiteral("tanks.xml"));
    writeText(path, QStringLiteral("<TankDataFile><Tanks><Tank name=\"Odd\">"
                                   "<Size>1.#INF</Size><Height>nan</Height>"
                                   "<InnerHeight>1.#QNAN</InnerHeight>"
                                   "<InvertHeight>1e39</InvertHeight>"
                                   "<GalsPerInch>-1.#IND</GalsPerInch></Tank>"
                                   "<Tank name=\"Plain\"><Size>500.7</Size><Height>58</Height>"
                                   "<InnerHeight>54.5</InnerHeight><InvertHeight>46</InvertHeight>"
                                   "<GalsPerInch>9.5</GalsPerInch></Tank></Tanks></TankDataFile>"));
    QVector<TankType> tanks;
    TankFile::read(path, tanks);
    ASSERT_EQ(tanks.size(), 2);
    // "1.#INF" in the whole-number size reads as no number, which gives 0. The float dimensions
    // keep NaN, and 1e39, beyond a float, becomes infinity.
    EXPECT_EQ(tanks[0].Size, 0);
    EXPECT_TRUE(std::isnan(tanks[0].Height));
    EXPECT_TRUE(std::isnan(tanks[0].InnerHeight));
    EXPECT_EQ(tanks[0].InvertHeight, std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(tanks[0].GalsPerInch));
    // A fractional size such as 500.7 is cut to 500, while the float fields keep their fractions.
    expectSameTank(tanks[1], tank("Plain", "", "", 500, 58, 54.5f, 46, 9.5f));
}

TEST(TankFile, FailedWriteKeepsTheEarlierFile)
{
    TempFolders folders;
    ScopedPresenter presenter;
    ASSERT_TRUE(TankFile::Tanks_WriteFile({tank("One", "M", "T", 1, 2, 3, 4, 5)}));
    const QString before = readText(PrefFiles::userTanksFilePath());

    // A plain file where the folder should be makes the write fail before anything is replaced.
    const QString blocker = folders.prefs() + "/plain-file";
    writeText(blocker, "x");
    Paths::setPrefsFolder(blocker + "/prefs");
    // The folder cannot be created because a plain file sits on its path, so the write fails and
    // reports it.
    EXPECT_FALSE(TankFile::Tanks_WriteFile({}));
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages[0].message, "Error writing TankData file.");
    EXPECT_FALSE(presenter->messages[0].explanation.isEmpty());
    // The prefs folder is pointed back before the earlier file is read again.
    Paths::setPrefsFolder(folders.prefs());
    EXPECT_EQ(readText(PrefFiles::userTanksFilePath()), before);
}

TEST(TankFile, WhatIsWrittenReadsBackAsWritten)
{
    // No number, infinite numbers and characters no XML file can hold: what the file gets is
    // what a read gives, and reading that again changes nothing. A dimension that is no finite
    // number stays what it was, for the tank's check to refuse, never a 0 made up on the way.
    TempFolders folders;
    ScopedPresenter presenter;
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    TankType odd = tank("N", "a\tb\rc\x01", "T", 1, inf, -inf, -nan, nan);
    odd.Name = QStringLiteral("x") + QChar(0) + QStringLiteral("y\ni\"<&>");
    odd.Type = QStringLiteral("half ") + QChar(0xD800) + QStringLiteral(" pair \U0001F600");
    ASSERT_TRUE(TankFile::Tanks_WriteFile({odd}));
    QVector<TankType> read;
    TankFile::read(PrefFiles::userTanksFilePath(), read);
    ASSERT_EQ(read.size(), 1);
    // A NUL cannot be held in XML and is dropped. The newline, quote and markup characters come
    // back as written.
    EXPECT_EQ(read[0].Name, QStringLiteral("xy\ni\"<&>"));
    EXPECT_EQ(read[0].Manufacturer, QStringLiteral("a\tb\rc\x01"));
    // A lone surrogate becomes U+FFFD, while a valid pair (the emoji) survives.
    EXPECT_EQ(read[0].Type, QStringLiteral("half \uFFFD pair \U0001F600"));
    EXPECT_EQ(read[0].Height, inf);
    EXPECT_EQ(read[0].InnerHeight, -inf);
    EXPECT_TRUE(std::isnan(read[0].InvertHeight));
    EXPECT_TRUE(std::isnan(read[0].GalsPerInch));

    // A second write and read of what came back must change nothing, so the file format is stable
    // under round trips.
    ASSERT_TRUE(TankFile::Tanks_WriteFile(read));
    QVector<TankType> again;
    TankFile::read(PrefFiles::userTanksFilePath(), again);
    ASSERT_EQ(again.size(), 1);
    expectSameTank(again[0], read[0]);
    EXPECT_TRUE(presenter->messages.isEmpty());
}

TEST(TankFile, FullDiskKeepsTheEarlierFileAndSaysSo)
{
    TempFolders folders;
    ScopedPresenter presenter;
    ASSERT_TRUE(TankFile::Tanks_WriteFile({tank("One", "M", "T", 1, 2, 3, 4, 5)}));
    const QString before = readText(PrefFiles::userTanksFilePath());
    // With every write failing, the earlier file must survive.
    AtomicTextFile::setWriteHook([](qint64) { return false; });
    EXPECT_FALSE(TankFile::Tanks_WriteFile({}));
    AtomicTextFile::setWriteHook({});
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages[0].message, "Error writing TankData file.");
    EXPECT_EQ(readText(PrefFiles::userTanksFilePath()), before);
    // Only one file remains in the prefs folder, so the failed write left no temporary file
    // behind.
    EXPECT_EQ(QDir(folders.prefs()).entryList(QDir::Files).size(), 1);
}
