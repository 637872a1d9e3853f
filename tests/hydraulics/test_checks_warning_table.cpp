// The warning table: texts in both wordings, marker places, numbering and the message list.
#include "hydraulics/WarningTable.h"

#include <gtest/gtest.h>

#include <QHash>

#include <stdexcept>

using namespace Warnings;

namespace
{

// Anchors at distinct places, so each marker place can be told from the others.
QRect anchorAt(const QString &name)
{
    // Static, so a name keeps its place for the whole test run and two builds see the same
    // anchors; each new name gets the next place, e.g. the first at (100, 50) and the second at
    // (103, 70), 49 wide for efPercent names and 65 for the rest.
    static QHash<QString, QRect> places;
    if (!places.contains(name))
        places.insert(name, QRect(100 + 3 * int(places.size()), 50 + 20 * int(places.size()),
                                  name.startsWith(QLatin1String("efPercent")) ? 49 : 65, 20));
    return places.value(name);
}

Table builtTable(int32_t metric, QStringList &texts)
{
    // build fills the default-constructed table and the text list, looking up each anchor through
    // anchorAt.
    Table table;
    build(table, texts, metric, anchorAt);
    return table;
}

TEST(WarningTable, UsWordingOfEveryRowStartsWithItsLevel)
{
    QStringList texts;
    const Table table = builtTable(0, texts);
    // One row and one text per warning id.
    ASSERT_EQ(int(table.size()), Count);
    ASSERT_EQ(texts.size(), Count);
    for (int id = 0; id < Count; ++id) {
        // Each US text must open with the word of its listed level, and a fresh table has nothing
        // raised.
        const char *word = table[id][ListedLevel] == Error     ? "Error:"
                           : table[id][ListedLevel] == Caution ? "Caution:"
                                                               : "Note:";
        EXPECT_TRUE(texts[id].startsWith(QLatin1String(word))) << id;
        EXPECT_EQ(table[id][RaisedLevel], 0);
    }
    // Rows 0 and 3 share one text, though MarkerPlacesFollowTheAnchorKind checks that they sit at
    // different anchors.
    EXPECT_EQ(texts[0], texts[3]);
}

TEST(WarningTable, ExactTextsOfTheChecks)
{
    QStringList us;
    builtTable(0, us);
    // Texts are compared whole, spacing and punctuation included, so any change to a wording must
    // be made here too.
    EXPECT_EQ(us[0], QStringLiteral("Error: The total number of laterals per cell is not "
                                    "divisible by the number of distributing valve discharges.  "
                                    "Check the number of laterals, or try a different "
                                    "distributing valve model."));
    EXPECT_EQ(us[1], QStringLiteral("Error: The lift to the manifold cannot be greater than the "
                                    "total transport pipe length."));
    EXPECT_EQ(us[4], QStringLiteral("Caution: Values for orifice size should be 1/16\" to 1/4\"."));
    EXPECT_EQ(
        us[5],
        QStringLiteral("Error:Values for orifice diameters cannot be zero, or larger than 1/2\"."));
    // The spacing error keeps its own words; what else makes a spacing unusable has its own row.
    EXPECT_EQ(us[7], QStringLiteral("Error: The value for the orifice spacing cannot be zero, nor "
                                    "greater than the length of the laterals."));
    EXPECT_EQ(us[OrificeSpacingUnusable],
              QStringLiteral("Error: The value for the orifice spacing cannot be less than zero, "
                             "nor so small that a lateral carries more than 2000 orifices."));
    EXPECT_EQ(us[9], QStringLiteral("Error: The value for the residual head cannot be zero."));
    EXPECT_TRUE(us[16].contains(QStringLiteral("total dynamic head (THD).")));
    EXPECT_EQ(us[21], QStringLiteral("Error: The design flow rate must be greater than zero."));
    EXPECT_EQ(us[22],
              QStringLiteral("Error: The lateral length cannot be zero, or greater than 500 feet"));
    EXPECT_EQ(us[23], QStringLiteral("Note: You have selected \"Other\" for a discharge assembly.  "
                                     "Please input the discharge head loss in the \"Add-on\" "
                                     "entry field."));
    EXPECT_EQ(us[24], QStringLiteral("Error: You have selected a valve, but not specified a "
                                     "length for the transport line after the valve."));
    // These four rows share the same closing limit in the US wording.
    for (int id : {10, 11, 15, 17})
        EXPECT_TRUE(us[id].endsWith(QStringLiteral("(no less than 1/8\")."))) << id;
}

// A value that is no number at all, from a file, is its own error: each names its value, in the
// same words in either unit system.
TEST(WarningTable, ExactTextsOfTheValuesThatAreNoNumber)
{
    // Each of these rows must read the same under unit code 0 and unit code 1.
    const struct {
        int id;
        const char *text;
    } cases[] = {
        {TransportPreVLengthNotANumber,
         "Error: The transport length before the valve is not a number."},
        {TransportPostVLengthNotANumber,
         "Error: The transport length after the valve is not a number."},
        {LiftNotANumber, "Error: The lift is not a number."},
        {ManifoldLengthNotANumber, "Error: The manifold length is not a number."},
        {LateralLengthNotANumber, "Error: The lateral length is not a number."},
        {OrificeSizeNotANumber, "Error: The value for the orifice size is not a number."},
        {OrificeSpacingNotANumber, "Error: The value for the orifice spacing is not a number."},
        {ResidualHeadNotANumber, "Error: The value for the residual head is not a number."},
        {DesignFlowNotANumber, "Error: The design flow rate is not a number."},
        {AddonNotANumber, "Error: The \"Add-on\" friction head loss is not a number."},
    };
    QStringList us, metric;
    builtTable(0, us);
    builtTable(1, metric);
    for (const auto &c : cases) {
        EXPECT_EQ(us[c.id], QString::fromUtf8(c.text)) << c.id;
        EXPECT_EQ(metric[c.id], QString::fromUtf8(c.text)) << c.id;
    }
}

TEST(WarningTable, MetricWordingChangesExactlyTheRowsWithUnits)
{
    QStringList us, metric;
    const Table usTable = builtTable(0, us);
    const Table metricTable = builtTable(1, metric);
    // The fifteen rows whose wording carries a unit; every other text, and every row's levels and
    // marker places, must be the same in both systems.
    const QList<int> changed = {4, 5, 6, 10, 11, 15, 17, 22, 29, 30, 31, 32, 33, 34, 35};
    for (int id = 0; id < Count; ++id) {
        EXPECT_EQ(us[id] != metric[id], changed.contains(id)) << id;
        EXPECT_EQ(usTable[id], metricTable[id]) << id;
    }
    EXPECT_EQ(metric[4],
              QStringLiteral("Caution: Values for orifice diameters should be 1.5mm to 6mm."));
    EXPECT_EQ(metric[5],
              QStringLiteral(
                  "Error:Values for orifice diameters cannot be zero, or larger than 12.5mm."));
    EXPECT_EQ(metric[6], QStringLiteral("Caution: The value for the orifice spacing should not be "
                                        "less than 0.3m, or greater than 2.4m."));
    EXPECT_EQ(
        metric[22],
        QStringLiteral("Error: The lateral length cannot be zero or greater than 150 meters."));
    // For these three rows the metric text is the US text with only the closing limit swapped.
    for (int id : {11, 15, 17}) {
        QString expected = us[id];
        expected.replace(QStringLiteral("(no less than 1/8\")."),
                         QStringLiteral("(no less than 3mm)."));
        EXPECT_EQ(metric[id], expected) << id;
    }
    EXPECT_EQ(metric[ManifoldLengthTooLarge],
              "Error: The manifold length cannot be greater than 1,000,000,000 meters.");
    EXPECT_EQ(metric[DesignFlowTooLarge],
              "Error: The design flow rate cannot be greater than 1,000,000,000 L/s.");
    // Row 10 also changes its limit, but its metric wording opens with Caution and two spaces
    // while its listed level stays Error, so the level-word rule of the first test is checked only
    // for the US wording.
    EXPECT_TRUE(metric[10].startsWith(QLatin1String("Caution:  The difference")));
    EXPECT_TRUE(metric[10].endsWith(QLatin1String("(no less than 3mm).")));
    EXPECT_EQ(metricTable[10][ListedLevel], Error);
    // Every unit code but 0 selects the metric wording, as it selects the metric units.
    QStringList two;
    // Unit code 2 must give exactly the metric texts.
    builtTable(2, two);
    EXPECT_EQ(two, metric);
}

TEST(WarningTable, MarkerPlacesFollowTheAnchorKind)
{
    // An input marker sits 2 below the field top (97 + 2 = 99) and 7 right of its right edge (262
    // + 65 + 7 = 334).
    const QRect field(262, 97, 65, 19);
    const Place input = markerPlace(AnchorKind::Input, field);
    EXPECT_EQ(input.top, 99);
    EXPECT_EQ(input.left, 262 + 65 + 7);
    // A combo drops the marker 4 instead of 2 (97 + 4 = 101) and keeps the same left.
    const Place combo = markerPlace(AnchorKind::Combo, field);
    EXPECT_EQ(combo.top, 101);
    EXPECT_EQ(combo.left, 334);
    // A result field follows the input rule: 80 + 2 = 82 and 600 + 49 + 7 = 656.
    const Place result = markerPlace(AnchorKind::Result, QRect(600, 80, 49, 19));
    EXPECT_EQ(result.top, 82);
    EXPECT_EQ(result.left, 656);

    QStringList texts;
    const Table table = builtTable(0, texts);
    const QRect design = anchorAt(QStringLiteral("efDesignFlowRate"));
    // Row 21 takes its marker place from the design flow field by the input rule.
    EXPECT_EQ(table[21][MarkerLeft], design.left() + design.width() + 7);
    // Each pair shares one anchor, so both rows put their markers at the same place.
    for (auto pair : {std::pair{4, 5}, {6, 7}, {8, 9}, {10, 11}, {14, 15}, {18, 19}}) {
        EXPECT_EQ(table[pair.first][MarkerTop], table[pair.second][MarkerTop]);
        EXPECT_EQ(table[pair.first][MarkerLeft], table[pair.second][MarkerLeft]);
    }
    EXPECT_NE(table[0][MarkerTop], table[3][MarkerTop]);
}

TEST(WarningTable, AMissingAnchorFailsTheBuild)
{
    Table table;
    QStringList texts;
    // An exception from the anchor lookup leaves build, so a control that cannot be found stops
    // the table from being made.
    EXPECT_THROW(build(table, texts, 0,
                       [](const QString &name) -> QRect {
                           if (name == QLatin1String("efAddon"))
                               throw std::runtime_error("no control");
                           return {};
                       }),
                 std::runtime_error);
}

TEST(WarningTable, MarkersAreNumberedInIdOrderWithTheirColours)
{
    QStringList texts;
    Table table = builtTable(0, texts);
    // Raised out of id order; markers still lists them by id.
    raise(table, 23);
    raise(table, 8);
    raise(table, 4);
    const auto shown = markers(table, texts);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].id, 4);
    EXPECT_EQ(shown[1].id, 8);
    EXPECT_EQ(shown[2].id, 23);
    for (int k = 0; k < 3; ++k) {
        // Numbers run from 1 in id order; each marker takes its place from its row and its tip
        // from that row's text.
        EXPECT_EQ(shown[k].number, k + 1);
        EXPECT_EQ(shown[k].width, 20);
        EXPECT_EQ(shown[k].top, table[shown[k].id][MarkerTop]);
        EXPECT_EQ(shown[k].left, table[shown[k].id][MarkerLeft]);
        EXPECT_EQ(shown[k].tip, texts[shown[k].id]);
    }
    // Rows 4 and 23 show the colours of their own levels, and an Error has a colour of its own.
    EXPECT_EQ(markerColour(shown[0].level), qRgb(0xFF, 0xE8, 0x00));
    EXPECT_EQ(markerColour(shown[2].level), qRgb(0x8E, 0xFF, 0x8B));
    EXPECT_EQ(markerColour(Error), qRgb(0xFF, 0x00, 0x00));

    // Each raised row's text follows its number and is itself followed by a blank line, the last
    // one included.
    EXPECT_EQ(messageList(table, texts),
              QStringLiteral("1. ") + texts[4] + QStringLiteral("\n\n2. ") + texts[8] +
                  QStringLiteral("\n\n3. ") + texts[23] + QStringLiteral("\n\n"));
}

TEST(WarningTable, NumbersFromTenAreWideMarkers)
{
    QStringList texts;
    Table table = builtTable(0, texts);
    for (int id : {4, 6, 8, 12, 13, 14, 16, 17, 18, 20, 23})
        raise(table, id);
    const auto shown = markers(table, texts);
    ASSERT_EQ(shown.size(), 11u);
    // Markers 1 to 9 are 20 wide; the tenth and later are 24 wide.
    EXPECT_EQ(shown[8].width, 20);
    EXPECT_EQ(shown[9].number, 10);
    EXPECT_EQ(shown[9].width, 24);
    EXPECT_EQ(shown[10].width, 24);
    // clear drops every raised level, leaving no markers and an empty message list.
    clear(table);
    EXPECT_TRUE(markers(table, texts).empty());
    EXPECT_TRUE(messageList(table, texts).isEmpty());
}

TEST(WarningTable, TwoBuildsAgreeAndRaisingTwiceIsOnce)
{
    QStringList a, b;
    Table first = builtTable(1, a);
    const Table second = builtTable(1, b);
    // Building twice from the same anchors gives equal rows and texts.
    EXPECT_EQ(first, second);
    EXPECT_EQ(a, b);
    raise(first, 0);
    // A second raise of the same row changes nothing: one marker, level Error.
    raise(first, 0);
    EXPECT_EQ(first[0][RaisedLevel], Error);
    // anyError sees row 0's Error.
    EXPECT_TRUE(anyError(first));
    EXPECT_EQ(markers(first, a).size(), 1u);
}

} // namespace
