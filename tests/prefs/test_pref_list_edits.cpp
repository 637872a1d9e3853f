/*
 * Tests the PrefListEdits functions behind the preferences window's list editing. These cover how
 * a key press is classed in each column, the colours of coefficient and inner-diameter cells,
 * reordering pipe classes and sizes, and adding, storing and deleting coefficients, classes, sizes
 * and tanks. They also cover how tank fields turn typed text into values and back. Most tests
 * build small in-memory PipeType, PipeClassType, PrefType or TankType values with pipeClass, then
 * check the returned flags and the lists left behind. The last test writes through PrefsFile and
 * TankFile into TempFolders and reads back, to show that markup characters in names survive.
 */
#include "TestSupport.h"

#include "prefs/PrefDefaults.h"
#include "prefs/PrefListEdits.h"
#include "prefs/PrefsFileReader.h"
#include "prefs/PrefsFileWriter.h"
#include "prefs/TankFile.h"

#include <gtest/gtest.h>

using namespace PrefListEdits;

namespace
{

// Builds a PipeType whose Size and ID lists are parallel, one inner diameter per size at the same
// index; callers pass lists of equal length or both empty.
PipeType pipeClass(const char *name, QStringList sizes, QStringList ids)
{
    PipeType c;
    c.Name = QString::fromUtf8(name);
    c.Size = std::move(sizes);
    c.ID = std::move(ids);
    return c;
}

// Collects the class names in vector order, so that joined with spaces a reorder shows as, for
// example, "B C A D".
QStringList names(const QVector<PipeType> &classes)
{
    QStringList out;
    for (const PipeType &c : classes)
        out << c.Name;
    return out;
}

} // namespace

TEST(PrefListEdits, KeysOfAnEditedCell)
{
    // One key text and how cellKey should class it in the name column and in the value column.
    struct Case {
        QString key;
        CellKey name;  // column 0
        CellKey value; // column 1
    };
    // Digits, the point and the listed character codes are Typed in both columns, and three codes
    // Hop in both. Letters, minus, comma, space, slash and empty text are Typed in the name column
    // but Dropped in the value column.
    const QList<Case> cases = {
        {"7", CellKey::Typed, CellKey::Typed},
        {".", CellKey::Typed, CellKey::Typed},
        {QString(QChar(8)), CellKey::Typed, CellKey::Typed},
        {QString(QChar(127)), CellKey::Typed, CellKey::Typed},
        {QString(QChar(28)), CellKey::Typed, CellKey::Typed},
        {QString(QChar(31)), CellKey::Typed, CellKey::Typed},
        {QString(QChar(13)), CellKey::Hop, CellKey::Hop},
        {QString(QChar(9)), CellKey::Hop, CellKey::Hop},
        {QString(QChar(3)), CellKey::Hop, CellKey::Hop},
        {"a", CellKey::Typed, CellKey::Dropped},
        {"-", CellKey::Typed, CellKey::Dropped},
        {",", CellKey::Typed, CellKey::Dropped},
        {" ", CellKey::Typed, CellKey::Dropped},
        {"/", CellKey::Typed, CellKey::Dropped},
        {QString(), CellKey::Typed, CellKey::Dropped},
    };
    for (const Case &c : cases) {
        // Traces the first character's code, or 0 for an empty key, so a failing row can be found
        // even when its character does not print.
        SCOPED_TRACE(c.key.isEmpty() ? 0 : c.key.at(0).unicode());
        EXPECT_EQ(cellKey(c.key, 0), c.name);
        EXPECT_EQ(cellKey(c.key, 1), c.value);
    }
    // otherColumn swaps the two columns: 0 gives 1 and 1 gives 0.
    EXPECT_EQ(otherColumn(0), 1);
    EXPECT_EQ(otherColumn(1), 0);
}

TEST(PrefListEdits, ColoursOfValueCells)
{
    struct Case {
        const char *text;
        uint32_t coeff;
        uint32_t id;
    };
    // The coefficient colour is white only for readings from 100 to 200 inclusive, so 99.99 and
    // 200.01 warn. The ID colour marks a zero diameter for empty text, non-numbers, "." and 0.000,
    // but stays white for any nonzero reading such as 1.049, even where the coefficient colour
    // warns. "120.5.3" reads as 120.5, which falls in range.
    const QList<Case> cases = {
        {"100", kWhite, kWhite},
        {"200", kWhite, kWhite},
        {"150", kWhite, kWhite},
        {"99.99", kCoeffWarning, kWhite},
        {"200.01", kCoeffWarning, kWhite},
        {"", kCoeffWarning, kZeroDiameter},
        {"abc", kCoeffWarning, kZeroDiameter},
        {".", kCoeffWarning, kZeroDiameter},
        {"0.000", kCoeffWarning, kZeroDiameter},
        {"1.049", kCoeffWarning, kWhite},
        {"120.5.3", kWhite, kWhite}, // read up to the second point
        {"99.5.3", kCoeffWarning, kWhite},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(coeffCellColour(QString::fromUtf8(c.text)), c.coeff);
        EXPECT_EQ(idCellColour(QString::fromUtf8(c.text)), c.id);
    }
}

TEST(PrefListEdits, DraggingClassesIntoANewOrder)
{
    struct Case {
        int from;
        int to;
        const char *after;
        bool moved;
    };
    // moveEntry takes the entry out at from and inserts it at to. For 0 -> 2, removing A leaves B
    // C D, and inserting at 2 gives B C A D. from == to returns true with no change. A from or to
    // outside 0..3 returns false and keeps the order.
    const QList<Case> cases = {
        {0, 2, "B C A D", true},  {3, 1, "A D B C", true},   {2, 2, "A B C D", true},
        {0, 3, "B C D A", true},  {3, 0, "D A B C", true},   {1, -1, "A B C D", false},
        {1, 4, "A B C D", false}, {-1, 2, "A B C D", false}, // a drop or a start outside
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(c.from).arg(c.to).toStdString());
        // The list is rebuilt for each case because moveEntry edits it in place.
        QVector<PipeType> classes = {pipeClass("A", {"1"}, {"1.0"}), pipeClass("B", {}, {}),
                                     pipeClass("C", {}, {}), pipeClass("D", {}, {})};
        EXPECT_EQ(moveEntry(classes, c.from, c.to), c.moved);
        EXPECT_EQ(names(classes).join(' '), QString::fromUtf8(c.after));
    }
}

TEST(PrefListEdits, DraggingASizeTakesItsInnerDiameter)
{
    struct Case {
        int from;
        int to;
        const char *sizes;
        const char *ids;
    };
    // moveSize moves a size and the inner diameter at the same index together, so the pairs stay
    // aligned. For 0 -> 2, sizes "b c a" go with ids "2 3 1". A target of -1 leaves both lists as
    // they were.
    const QList<Case> cases = {
        {0, 2, "b c a", "2 3 1"},
        {2, 0, "c a b", "3 1 2"},
        {1, 1, "a b c", "1 2 3"},
        {1, -1, "a b c", "1 2 3"},
    };
    for (const Case &c : cases) {
        // A fresh class per case, since moveSize changes p in place.
        PipeType p = pipeClass("X", {"a", "b", "c"}, {"1", "2", "3"});
        moveSize(p, c.from, c.to);
        EXPECT_EQ(p.Size.join(' '), QString::fromUtf8(c.sizes));
        EXPECT_EQ(p.ID.join(' '), QString::fromUtf8(c.ids));
    }
}

TEST(PrefListEdits, CoefficientsAddDeleteAndTheOneInUse)
{
    // A default-constructed catalogue already holds built-in coefficient rows, and maxDefault is
    // the index of the last of them. The checks below show six rows, so maxDefault is 5.
    PipeClassType catalogue;
    const int32_t maxDefault = int32_t(catalogue.PipeCoeff_Names.size() - 1);
    // Each addCoeff appends a row named "New Coeff" with value "0", at indices 6 and 7 here.
    addCoeff(catalogue);
    addCoeff(catalogue);
    EXPECT_EQ(catalogue.PipeCoeff_Names.mid(6), QStringList({"New Coeff", "New Coeff"}));
    EXPECT_EQ(catalogue.PipeCoeff_Values.mid(6), QStringList({"0", "0"}));

    // Built-in rows, no row and rows past the end are never deleted.
    for (int row : {-1, 0, maxDefault, 8})
        EXPECT_FALSE(deleteCoeff(catalogue, row, maxDefault)) << row;
    // The failed deletes left all 8 rows: the 6 built-in rows and the 2 added ones. Row 8 lies one
    // past the end.
    EXPECT_EQ(catalogue.PipeCoeff_Names.size(), 8);
    // Row 7 is the second added row, so deleting it is allowed and leaves 7 rows.
    EXPECT_TRUE(deleteCoeff(catalogue, 7, maxDefault));
    EXPECT_EQ(catalogue.PipeCoeff_Names.size(), 7);

    // Editing the row in use carries the current coefficient with it; another row does not.
    PrefType record;
    // The record's current coefficient is the row that storeCoeff edits next, row 6.
    record.PipeCoeff_CurrentName = "New Coeff";
    record.PipeCoeff_CurrentValue = "0";
    // When the edited row (6) and the row in use (6) match, storeCoeff returns true and also
    // rewrites the record's current name and value.
    EXPECT_TRUE(storeCoeff(catalogue, record, 6, 6, "Mine", "135"));
    EXPECT_EQ(record.PipeCoeff_CurrentName, "Mine");
    EXPECT_EQ(record.PipeCoeff_CurrentValue, "135");
    // With the row in use at 2, the row's value still changes to "136", but the record keeps "135"
    // and the call returns false.
    EXPECT_FALSE(storeCoeff(catalogue, record, 6, 2, "Mine", "136"));
    EXPECT_EQ(catalogue.PipeCoeff_Values.at(6), "136");
    EXPECT_EQ(record.PipeCoeff_CurrentValue, "135");
    // Row 9 does not exist, so the call returns false.
    EXPECT_FALSE(storeCoeff(catalogue, record, 9, 9, "x", "1"));
    // coeffCaption joins the name and the value with " / ".
    EXPECT_EQ(coeffCaption("Default", "150"), "Default / 150");
}

TEST(PrefListEdits, ClassesAndSizesIgnoreRowsThatDoNotExist)
{
    // Starts with no classes, so the indices below refer only to the two classes added here.
    QVector<PipeType> classes;
    // addClass appends a class named "NewType" with no sizes and no diameters.
    addClass(classes);
    addClass(classes);
    EXPECT_EQ(names(classes), QStringList({"NewType", "NewType"}));
    EXPECT_TRUE(classes.at(0).Size.isEmpty());

    // addSize takes a class index: -1 is rejected, and class 1 gets "NewSize" with the diameter
    // "0".
    EXPECT_FALSE(addSize(classes, -1));
    EXPECT_TRUE(addSize(classes, 1));
    EXPECT_EQ(classes.at(1).Size, QStringList({"NewSize"}));
    EXPECT_EQ(classes.at(1).ID, QStringList({"0"}));
    // storeSize(classes, class, sizeRow, size, id) rejects size row 1, which class 1 lacks. Row 0
    // takes the size exactly as typed, surrounding blanks included.
    EXPECT_FALSE(storeSize(classes, 1, 1, "x", "1"));
    EXPECT_TRUE(storeSize(classes, 1, 0, " 2 ", "1.049"));
    EXPECT_EQ(classes.at(1).Size, QStringList({" 2 "}));

    // deleteSize rejects size row -1, and also class 0, which has no rows. Deleting row 0 of class
    // 1 removes the size together with its diameter.
    EXPECT_FALSE(deleteSize(classes, 1, -1));
    EXPECT_FALSE(deleteSize(classes, 0, 0));
    EXPECT_TRUE(deleteSize(classes, 1, 0));
    EXPECT_TRUE(classes.at(1).ID.isEmpty());

    // renameClass rejects index 2, which lies past the end, but accepts an empty name. deleteClass
    // rejects -1 and 2.
    EXPECT_FALSE(renameClass(classes, 2, "x"));
    EXPECT_TRUE(renameClass(classes, 0, ""));
    EXPECT_FALSE(deleteClass(classes, -1));
    EXPECT_FALSE(deleteClass(classes, 2));
    EXPECT_TRUE(deleteClass(classes, 0));
    // The class left is the former second one, which was never renamed, so its name is still
    // "NewType".
    EXPECT_EQ(names(classes), QStringList({"NewType"}));
}

TEST(PrefListEdits, ReloadedCatalogueLeavesOutZeroDiameters)
{
    // reloadUserClasses loads the US and metric user classes into the catalogue.
    // SizeMenuRows(name, set) lists the sizes a menu offers.
    PipeClassType catalogue;
    const QVector<PipeType> us = {pipeClass("Mine", {"1", "2", "3"}, {"1.049", "0", "abc"})};
    const QVector<PipeType> metric = {pipeClass("Metrisch", {"25"}, {"26.6"})};
    reloadUserClasses(catalogue, us, metric);
    // "mine" finds "Mine" in set 0 regardless of letter case. Sizes 2 and 3 have diameters "0" and
    // "abc", which read as zero, so only "1" is offered.
    EXPECT_EQ(catalogue.SizeMenuRows("mine", 0), QStringList({"1"}));
    // The metric class is found in set 1 only; asking set 0 for it gives nothing.
    EXPECT_EQ(catalogue.SizeMenuRows("Metrisch", 1), QStringList({"25"}));
    EXPECT_TRUE(catalogue.SizeMenuRows("Metrisch", 0).isEmpty());
}

TEST(PrefListEdits, TankFieldsConvertTheirTexts)
{
    struct Case {
        TankField field;
        const char *typed;
        const char *shown; // as the field shows it once the tank is shown again
    };
    // Number fields keep only their leading number: "12abc" gives 12, while empty text or a
    // non-number gives 0. Size is an integer: 1499.6 is cut to 1499, and 1e400 stops at
    // 2147483647. Height given 1e39 shows 0 instead. Text fields keep blanks and markup characters
    // exactly as typed.
    const QList<Case> cases = {
        {TankField::Height, "12abc", "12"},
        {TankField::Height, "abc", "0"},
        {TankField::Height, "", "0"},
        {TankField::Height, "-3.5", "-3.5"},
        {TankField::InvertHeight, "48.25", "48.25"},
        {TankField::GalsPerInch, "21.7 gal", "21.7"},
        {TankField::Size, "1000", "1000"},
        {TankField::Size, "1499.6", "1499"},
        {TankField::Size, "1e400", "2147483647"},
        {TankField::Height, "1e39", "0"},
        {TankField::Size, "x", "0"},
        {TankField::Name, "A & B <\"x\">", "A & B <\"x\">"},
        {TankField::Manufacturer, " Maker ", " Maker "},
        {TankField::Type, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        TankType t;
        // InnerHeight is set before each store and checked after it, to show that no field writes
        // into it.
        t.InnerHeight = 55;
        storeTankField(t, c.field, QString::fromUtf8(c.typed));
        EXPECT_EQ(tankFieldText(t, c.field), QString::fromUtf8(c.shown));
        EXPECT_EQ(t.InnerHeight, 55.0f);
    }
    // tankFields offers seven editable fields.
    EXPECT_EQ(tankFields().size(), 7);
}

TEST(PrefListEdits, AddingAndDeletingTanksKeepsTheDefaultByName)
{
    struct Case {
        const char *tanks;
        int deleted;
        const char *defaultBefore;
        const char *defaultAfter;
        bool removed;
    };
    // deleteTank(tanks, index, default) removes a tank and returns true for a valid index. The
    // default name survives only if a remaining tank bears it, compared without letter case;
    // otherwise it is cleared. An index of -1, or 2 on two tanks, returns false and changes
    // nothing.
    const QList<Case> cases = {
        {"A B C", 1, "A", "A", true},   {"A B C", 0, "A", "", true},
        {"A B C", 2, "a", "a", true},   // letter case does not matter
        {"A A C", 0, "A", "A", true},   // another tank bears the name
        {"A B C", 0, "Gone", "", true}, // a default no tank bears is cleared
        {"A", 0, "A", "", true},        {"A B", -1, "A", "A", false}, // nothing selected
        {"A B", 2, "A", "A", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 -%2").arg(c.tanks).arg(c.deleted).toStdString());
        QVector<TankType> tanks;
        // Builds one tank per space-separated name, in order, so a deleted index counts from the
        // first name.
        for (const QString &n : QString::fromUtf8(c.tanks).split(' ')) {
            TankType t;
            t.Name = n;
            tanks.append(t);
        }
        QString def = QString::fromUtf8(c.defaultBefore);
        EXPECT_EQ(deleteTank(tanks, c.deleted, def), c.removed);
        EXPECT_EQ(def, QString::fromUtf8(c.defaultAfter));
    }

    QVector<TankType> tanks;
    // addTank returns the index of the tank it appended, starting at 0 for an empty list.
    EXPECT_EQ(addTank(tanks), 0);
    EXPECT_EQ(addTank(tanks), 1);
    EXPECT_EQ(tanks.at(1).Name, "New Tank");
    EXPECT_EQ(tanks.at(1).Size, 0);
    EXPECT_TRUE(tanks.at(1).Manufacturer.isEmpty());
    // defaultTankCaption always adds "Current Default: " with its trailing blank, even for an
    // empty name. clearedTankCaption has no trailing blank.
    EXPECT_EQ(defaultTankCaption("Tank 1"), "Current Default: Tank 1");
    EXPECT_EQ(defaultTankCaption(""), "Current Default: ");
    EXPECT_EQ(clearedTankCaption(), "Current Default:");
}

// Names with the characters that mark up the files come back as typed.
TEST(PrefListEdits, MarkupCharactersInNamesSurviveTheFiles)
{
    // The files are written inside the temporary folders, and the presenter collects any message
    // shown; the test checks at the end that none was.
    TempFolders folders;
    ScopedPresenter presenter;
    const QString odd = QStringLiteral("A&B <x> \"q\" 'a'");

    std::vector<PrefType> sets(2);
    // Both sets start from the factory defaults before the odd class names and the default tank
    // are put in.
    Globals::Setup_PrefDefaults(sets, -1, -1);
    sets[0].PipeType = {pipeClass("C&<>\"", {"1&<", "2"}, {"1.049", "2.067"})};
    sets[1].PipeType = {pipeClass(">m\"", {"25"}, {"26.6"})};
    sets[0].QVDefaultTank = odd;
    // working is the record that the Preferences window edits; it carries the current coefficient
    // that is written to the file.
    PrefType working = sets[0];
    working.PipeCoeff_CurrentName = odd;
    working.PipeCoeff_CurrentValue = "130";
    PipeClassType catalogue;
    const int32_t maxDefault = int32_t(catalogue.PipeCoeff_Names.size() - 1);
    addCoeff(catalogue);
    // Row 6 is both the edited row and the row in use, so working's current coefficient name
    // becomes odd as well.
    storeCoeff(catalogue, working, 6, 6, odd, "130");
    // The Preferences window's writer takes the sets, the working record, the catalogue's
    // coefficient lists and maxDefault.
    ASSERT_EQ(PrefsFile::writeFromPreferencesWindow(sets, working, catalogue.PipeCoeff_Names,
                                                    catalogue.PipeCoeff_Values, maxDefault),
              PrefsFile::WriteResult::Written);

    std::vector<PrefType> back(2);
    PrefsFile::readForPreferencesWindow(back);
    ASSERT_EQ(back[0].PipeType.size(), 1);
    EXPECT_EQ(back[0].PipeType.at(0).Name, "C&<>\"");
    EXPECT_EQ(back[0].PipeType.at(0).Size, QStringList({"1&<", "2"}));
    ASSERT_EQ(back[1].PipeType.size(), 1);
    EXPECT_EQ(back[1].PipeType.at(0).Name, ">m\"");
    EXPECT_EQ(back[0].PipeCoeff_CurrentName, odd);
    // Only the added row comes back as a coefficient row; the built-in rows up to maxDefault are
    // not read back into the list.
    EXPECT_EQ(back[0].PipeCoeff_Names, QStringList({odd}));
    EXPECT_EQ(back[0].QVDefaultTank, odd);

    QVector<TankType> tanks(1);
    tanks[0].Name = odd;
    tanks[0].Manufacturer = "M&M <1>";
    tanks[0].Type = "\"Concrete\"";
    // The tank file is written and read in a separate round trip from the preferences file.
    ASSERT_TRUE(TankFile::Tanks_WriteFile(tanks));
    QVector<TankType> read;
    TankFile::Tanks_ReadFile(read);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.at(0).Name, odd);
    EXPECT_EQ(read.at(0).Manufacturer, "M&M <1>");
    EXPECT_EQ(read.at(0).Type, "\"Concrete\"");
    // Neither file's round trip showed a message.
    EXPECT_TRUE(presenter->messages.isEmpty());
}
