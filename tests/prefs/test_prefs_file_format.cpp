/*
 * Tests PrefsFile::lines, which turns a Content into the tab-indented lines of the preferences
 * file. A Content holds pointers to the US and metric sets, the coefficient lists, a version and
 * the program path. Factory defaults give exactly 100 lines that match a fixture. The other tests
 * change classes, coefficients or text in factory sets, then check counts, single lines or blocks,
 * and check that mismatched lists throw std::runtime_error. The last two tests cover
 * applicationFolderText and check that every row of the key tables is matched against
 * PrefsEntryRules.
 */
#include "TestSupport.h"

#include "model/Paths.h"
#include "prefs/PrefDefaults.h"
#include "prefs/PrefsEntryRules.h"
#include "prefs/PrefsFileFormat.h"

#include <QDir>

#include <gtest/gtest.h>

namespace
{

// Index 0 is the US set and index 1 the metric set, both filled with factory defaults.
std::vector<PrefType> factorySets()
{
    std::vector<PrefType> sets(2);
    Globals::Setup_PrefDefaults(sets, -1, -1);
    return sets;
}

// The Content points into sets, so the vector must outlive it. The coefficients come from set 0,
// and the version and path are fixed so the lines can match the fixture.
PrefsFile::Content contentOf(const std::vector<PrefType> &sets)
{
    PrefsFile::Content c;
    c.us = &sets[0];
    c.metric = &sets[1];
    c.currentCoeffName = sets[0].PipeCoeff_CurrentName;
    c.currentCoeffValue = sets[0].PipeCoeff_CurrentValue;
    c.coeffNames = sets[0].PipeCoeff_Names;
    c.coeffValues = sets[0].PipeCoeff_Values;
    c.version = QStringLiteral("9.9");
    c.appPath = QStringLiteral("/opt/quorvid/bin");
    return c;
}

// The lines between `open` and `close` (exclusive), TABs kept.
QStringList block(const QStringList &lines, const QString &open, const QString &close)
{
    // The close is searched for only after the open, so an earlier close is not matched. If either
    // is missing the result is empty. For example, {"a", "<o>", "x", "</o>"} gives {"x"}.
    int from = lines.indexOf(open);
    int to = lines.indexOf(close, from + 1);
    if (from < 0 || to < 0)
        return {};
    return lines.mid(from + 1, to - from - 1);
}

PipeType pipe(const char *name, QStringList sizes, QStringList ids)
{
    return PipeType{QString::fromUtf8(name), sizes, ids};
}

} // namespace

TEST(PrefsFileFormat, FactoryDefaultsGiveTheHundredExpectedLines)
{
    auto sets = factorySets();
    QStringList lines = PrefsFile::lines(contentOf(sets));
    // The fixture ends with a line terminator, so splitting it leaves one empty last element,
    // which is removed next.
    QStringList expected = readText(testDataPath("prefs/factory_expected.plist")).split('\n');
    expected.removeLast(); // the terminator of the last line
    // The count is checked first so that a wrong count stops the test before the long comparison.
    ASSERT_EQ(lines.size(), 100);
    EXPECT_EQ(lines, expected);
}

TEST(PrefsFileFormat, UserClassesAreNumberedPerSetWithTheirRows)
{
    auto sets = factorySets();
    sets[0].PipeType << pipe("NewType", {}, {});
    sets[1].PipeType << pipe("M1", {"20", "25", "32"}, {"18.1", "23.4", "30.2"})
                     << pipe("M2", {"50"}, {"46.0", "99"});
    QStringList lines = PrefsFile::lines(contentOf(sets));
    // 100 + a first class (2 + 5) in set 0 + (2 + 5 + 12) and (5 + 4) in set 1.
    EXPECT_EQ(lines.size(), 100 + 7 + 19 + 9);

    // The first 36 lines of each set's block are its fixed settings, so mid(36) starts at the
    // PipeTypes element.
    QStringList us = block(lines, "\t<Defaults_US>", "\t</Defaults_US>");
    QStringList expectedUs = {
        "\t\t<PipeTypes>",     "\t\t\t<PipeType name=\"0\">", "\t\t\t\t<name>NewType</name>",
        "\t\t\t\t<PipeSizes>", "\t\t\t\t</PipeSizes>",        "\t\t\t</PipeType>",
        "\t\t</PipeTypes>"};
    // A class with no sizes still writes an empty PipeSizes pair, which makes 7 lines.
    EXPECT_EQ(us.mid(36), expectedUs);

    QStringList metric = block(lines, "\t<Defaults_Metric>", "\t</Defaults_Metric>");
    QStringList classes = metric.mid(36);
    EXPECT_EQ(classes.at(1), "\t\t\t<PipeType name=\"0\">");
    EXPECT_EQ(classes.at(2), "\t\t\t\t<name>M1</name>");
    // Each size and diameter pair is a Row of four lines, so the rows start at indices 4, 8 and
    // 12.
    EXPECT_EQ(classes.mid(4, 4), (QStringList{"\t\t\t\t\t<Row>", "\t\t\t\t\t\t<size>20</size>",
                                              "\t\t\t\t\t\t<id>18.1</id>", "\t\t\t\t\t</Row>"}));
    // Index 13 is the size line of the third row: it starts at 12, plus one.
    EXPECT_EQ(classes.at(13), "\t\t\t\t\t\t<size>32</size>");
    EXPECT_TRUE(classes.contains("\t\t\t<PipeType name=\"1\">"));
    // An inner diameter beyond the last size is not written.
    EXPECT_FALSE(classes.contains("\t\t\t\t\t\t<id>99</id>"));
}

TEST(PrefsFileFormat, FewerDiametersThanSizesIsAnError)
{
    auto sets = factorySets();
    // Two sizes with only one diameter throw, while the extra diameter of M2 above was simply left
    // out.
    sets[1].PipeType << pipe("Short", {"1", "2"}, {"0.9"});
    EXPECT_THROW(PrefsFile::lines(contentOf(sets)), std::runtime_error);
}

TEST(PrefsFileFormat, CoefficientRowsAndCurrentCoefficient)
{
    auto sets = factorySets();
    PrefsFile::Content c = contentOf(sets);
    c.currentCoeffName = "Old iron";
    c.currentCoeffValue = "100";
    c.coeffNames = QStringList{"Old iron", "Lined"};
    c.coeffValues = QStringList{"100", "140"};
    QStringList lines = PrefsFile::lines(c);
    // Two coefficient Rows of four lines each add 8 to the factory 100, giving 108.
    EXPECT_EQ(lines.size(), 108);
    EXPECT_EQ(block(lines, "\t<PipeCoeff>", "\t</PipeCoeff>"),
              (QStringList{"\t\t<currentcoeffname>Old iron</currentcoeffname>",
                           "\t\t<currentcoeffvalue>100</currentcoeffvalue>", "\t\t<Row>",
                           "\t\t\t<name>Old iron</name>", "\t\t\t<value>100</value>", "\t\t</Row>",
                           "\t\t<Row>", "\t\t\t<name>Lined</name>", "\t\t\t<value>140</value>",
                           "\t\t</Row>"}));

    // With one value fewer than names, the lists no longer pair up, so lines throws.
    c.coeffValues.removeLast();
    EXPECT_THROW(PrefsFile::lines(c), std::runtime_error);
}

TEST(PrefsFileFormat, SettingsComeFromSetZeroOnly)
{
    auto sets = factorySets();
    // Set 1 is given other values, yet the lines keep set 0's factory values: 1, 4 and an empty
    // default tank.
    sets[1].Update = "0";
    sets[1].QVTimer = "12";
    sets[1].QVDefaultTank = "Other";
    QStringList lines = PrefsFile::lines(contentOf(sets));
    EXPECT_TRUE(lines.contains("\t<updatecheck>1</updatecheck>"));
    EXPECT_TRUE(lines.contains("\t<qvtimer>4</qvtimer>"));
    EXPECT_TRUE(lines.contains("\t<qvdefaulttank></qvdefaulttank>"));
}

TEST(PrefsFileFormat, OrificeSizeAsNumberOnlyWhenAsked)
{
    auto sets = factorySets();
    sets[0].OrificeSize = "1/8";
    sets[1].OrificeSize = "3.20";
    PrefsFile::Content c = contentOf(sets);
    QStringList held = PrefsFile::lines(c);
    // Index 9 is the US osize line, written as held unless orificeSizeAsNumber is set.
    EXPECT_EQ(held.at(9), "\t\t<osize>1/8</osize>");
    c.orificeSizeAsNumber = true;
    QStringList converted = PrefsFile::lines(c);
    // As a number, the fraction 1/8 becomes 0.125, and the text as held follows in osizestr.
    EXPECT_EQ(converted.at(9), "\t\t<osize>0.125</osize>");
    EXPECT_EQ(converted.at(10), "\t\t<osizestr>1/8</osizestr>");
    // The metric "3.20" is written as 3.2 once it is converted to a number.
    EXPECT_TRUE(converted.contains("\t\t<osize>3.2</osize>"));
}

TEST(PrefsFileFormat, UnknownProgramFolderIsASingleBlank)
{
    auto sets = factorySets();
    PrefsFile::Content c = contentOf(sets);
    c.appPath.clear();
    // An empty program path is written as one blank, at index 3.
    EXPECT_EQ(PrefsFile::lines(c).at(3), "\t<app_path> </app_path>");
}

TEST(PrefsFileFormat, ReservedCharactersAreEscaped)
{
    auto sets = factorySets();
    sets[0].AddonLbl = "Bends & <elbows> \"x\"";
    sets[0].PipeType << pipe("A&B", {"1<2"}, {"0.9"});
    QStringList lines = PrefsFile::lines(contentOf(sets));
    // &, < and > are escaped, while double quotes are written as they are.
    EXPECT_TRUE(lines.contains("\t\t<addonlbl>Bends &amp; &lt;elbows&gt; \"x\"</addonlbl>"));
    EXPECT_TRUE(lines.contains("\t\t\t\t<name>A&amp;B</name>"));
    EXPECT_TRUE(lines.contains("\t\t\t\t\t\t<size>1&lt;2</size>"));
}

TEST(PrefsFileFormat, ApplicationFolderIsTheProgramsFolder)
{
    TempFolders folders;
    // The temporary folders set the program folder, which comes back with native separators. A
    // folder that does not exist gives empty text.
    EXPECT_EQ(PrefsFile::applicationFolderText(), QDir::toNativeSeparators(folders.program()));
    Paths::setProgramFolder(folders.program() + "/gone");
    EXPECT_TRUE(PrefsFile::applicationFolderText().isEmpty());
}

// Every element of the file either holds a default that a number field edits, with that
// field's range, or says why it holds no such number: an element added without either fails.
TEST(PrefsFileFormat, EveryElementHasARangeOrIsNamedAsHavingNone)
{
    // Gathers the rows of the set, general and tank key tables into one list to check.
    std::vector<PrefsFile::SetKey> rows(std::begin(PrefsFile::kSetKeys),
                                        std::end(PrefsFile::kSetKeys));
    rows.insert(rows.end(), std::begin(PrefsFile::kGeneralKeys), std::end(PrefsFile::kGeneralKeys));
    rows.insert(rows.end(), std::begin(PrefsFile::kTankKeys), std::end(PrefsFile::kTankKeys));
    int ranged = 0;
    for (const PrefsFile::SetKey &row : rows) {
        const bool number = PrefsEntryRules::findNumberField(row.field) != nullptr;
        // Exactly one of the two must hold: a number field is found, or a reason for having none
        // is given. A failure names the element.
        EXPECT_NE(number, row.unranged != nullptr) << row.element;
        ranged += number ? 1 : 0;
    }
    // 20 rows across the three tables are number fields with a range.
    EXPECT_EQ(ranged, 20);
}
