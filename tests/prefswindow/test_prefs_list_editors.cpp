// The list editors of the Pipes and Tanks tabs, driven as a user drives them: clicks into the
// lists' cells, typing into the cell being edited, drags of rows, the "+", "-" and "Set as
// Default" buttons.
#include "PrefsWindowFixture.h"

#include "prefs/PrefListEdits.h"

#include <QAction>
#include <QHeaderView>
#include <QImage>

namespace
{

QStringList classNames(const QVector<PipeType> &classes)
{
    QStringList out;
    for (const PipeType &c : classes)
        out << c.Name;
    return out;
}

int selectedRowOf(const QTreeWidget *l)
{
    const QList<QTreeWidgetItem *> items = l->selectedItems();
    return items.isEmpty() ? -1 : l->indexOfTopLevelItem(items.first());
}

} // namespace

class ListEditors : public PrefsWindow
{
protected:
    void openPipes(const char *prefsFile = "list_editors_prefs.plist")
    {
        if (prefsFile)
            usePrefs(prefsFile);
        open();
        showTab(PrefsEditing::TabPipes);
    }

    QTreeWidget *list(const char *name) { return c<QTreeWidget>(name); }

    QPoint cellCentre(QTreeWidget *l, int row, int column)
    {
        return QPoint(l->header()->sectionPosition(column) + l->header()->sectionSize(column) / 2,
                      l->visualItemRect(l->topLevelItem(row)).center().y());
    }

    void clickCell(QTreeWidget *l, int row, int column = 0,
                   Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        l->scrollToItem(l->topLevelItem(row));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, mods, cellCentre(l, row, column));
    }

    // A click on the row, then a second click on the value, opens the cell's editor.
    QLineEdit *editCell(QTreeWidget *l, int row, int column)
    {
        if (selectedRowOf(l) != row) {
            clickCell(l, row, column);
            QTest::qWait(QApplication::doubleClickInterval() + 50);
        }
        clickCell(l, row, column);
        QLineEdit *editor = nullptr;
        for (int i = 0; i < 100 && !editor; ++i) {
            QTest::qWait(20);
            editor = openEditor(l);
        }
        return editor;
    }

    static QLineEdit *openEditor(QTreeWidget *l)
    {
        for (QLineEdit *e : l->viewport()->findChildren<QLineEdit *>())
            if (e->isVisible())
                return e;
        return nullptr;
    }

    // Replaces the text of the open editor key by key.
    void typeInCell(QLineEdit *editor, const QString &text)
    {
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, text);
    }

    // Presses on row `from`, moves and lets go over row `to`; -1 lets go outside the list.
    void drag(QTreeWidget *l, int from, int to)
    {
        const QPoint start = cellCentre(l, from, 0);
        const QPoint end =
            to >= 0 ? cellCentre(l, to, 0) : QPoint(start.x(), l->viewport()->height() + 40);
        QTest::mousePress(l->viewport(), Qt::LeftButton, Qt::NoModifier, start);
        const int steps = 6;
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(l->viewport(), start + (end - start) * i / steps);
        QTest::mouseRelease(l->viewport(), Qt::LeftButton, Qt::NoModifier, end);
    }

    // The colour the list shows in the middle of the value cell of `row` (selection aside).
    QRgb cellColour(QTreeWidget *l, int row)
    {
        l->scrollToItem(l->topLevelItem(row));
        const QImage image = l->viewport()->grab().toImage();
        const QRect r = l->visualItemRect(l->topLevelItem(row));
        const int x = std::min(l->header()->sectionPosition(1) + l->header()->sectionSize(1) - 4,
                               l->viewport()->width() - 3);
        return image.pixel(x * image.width() / l->viewport()->width(),
                           (r.top() + 2) * image.height() / l->viewport()->height()) &
               0xFFFFFF;
    }

    PrefType &working(int set = 0) { return prefs->PrefsTemp.at(set); }
    QString caption() { return c<QLabel>("stCurrentCoeff")->text(); }
    bool enabled(const char *name) { return c(name)->isEnabled(); }
};

// ---- Pipe coefficients ----

TEST_F(ListEditors, BuiltInCoefficientsCanOnlyBeChosen)
{
    openPipes(nullptr);
    QTreeWidget *l = list("lbPipeCoeff");
    ASSERT_EQ(rowsOf(l),
              QStringList({"Default", "Alt140", "Alt130", "Alt120", "Alt110", "Alt100"}));
    EXPECT_EQ(caption(), "Default / 150");
    for (int row = 0; row < 6; ++row) {
        clickCell(l, row, 1);
        EXPECT_FALSE(enabled("bbPipeCoeffDel")) << row;
        EXPECT_EQ(caption(), l->topLevelItem(row)->text(0) + " / " + l->topLevelItem(row)->text(1));
    }
    clickCell(l, 3, 1);
    EXPECT_EQ(working().PipeCoeff_CurrentName, "Alt120");
    EXPECT_EQ(working().PipeCoeff_CurrentValue, "120");
    EXPECT_EQ(editCell(l, 3, 1), nullptr); // no editing of a built-in row
    click("bbPipeCoeffDel");
    EXPECT_EQ(l->topLevelItemCount(), 6);
}

TEST_F(ListEditors, AddedCoefficientsAreEditedThroughTheKeyFilterAndPainted)
{
    openPipes(nullptr);
    QTreeWidget *l = list("lbPipeCoeff");
    click("bbPipeCoeffAdd");
    click("bbPipeCoeffAdd");
    ASSERT_EQ(l->topLevelItemCount(), 8);
    EXPECT_EQ(rowsOf(l).mid(6), QStringList({"New Coeff", "New Coeff"}));
    EXPECT_EQ(caption(), "Default / 150"); // the selection stays on the coefficient in use
    EXPECT_EQ(selectedRowOf(l), 0);
    EXPECT_EQ(cellColour(l, 6), PrefListEdits::kCoeffWarning);
    EXPECT_EQ(cellColour(l, 7), PrefListEdits::kCoeffWarning);
    EXPECT_EQ(cellColour(l, 1), PrefListEdits::kWhite);

    // Letters, minus and comma are dropped in the value; Tab hops to the name, where any key
    // goes in; Return hops back. Editing never leaves the row.
    QLineEdit *editor = editCell(l, 7, 1);
    ASSERT_NE(editor, nullptr);
    typeInCell(editor, "1a-,3 5.");
    EXPECT_EQ(editor->text(), "135.");
    QTest::keyClick(editor, Qt::Key_Tab);
    editor = openEditor(l);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(l->currentIndex().row(), 7);
    EXPECT_EQ(l->currentIndex().column(), 0);
    typeInCell(editor, "My-C, x");
    QTest::keyClick(editor, Qt::Key_Return);
    editor = openEditor(l);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(l->currentIndex().row(), 7);
    EXPECT_EQ(l->currentIndex().column(), 1);
    QTest::keyClick(editor, Qt::Key_Enter);
    EXPECT_EQ(prefs->TempPipeData.PipeCoeff_Names.at(7), "My-C, x");
    EXPECT_EQ(prefs->TempPipeData.PipeCoeff_Values.at(7), "135.");
    EXPECT_EQ(l->topLevelItem(7)->text(1), "135.");
    clickCell(l, 0, 0);
    EXPECT_EQ(cellColour(l, 7), PrefListEdits::kWhite);
}

TEST_F(ListEditors, EditingTheCoefficientInUseChangesWhatTheProgramCalculatesWith)
{
    openAsProgram();
    window->Prefs()->trigger();
    prefs = Preferences::current();
    showTab(PrefsEditing::TabPipes);
    QTreeWidget *l = list("lbPipeCoeff");
    click("bbPipeCoeffAdd");
    clickCell(l, 6, 0);
    EXPECT_EQ(caption(), "New Coeff / 0");
    QLineEdit *editor = editCell(l, 6, 1);
    ASSERT_NE(editor, nullptr);
    typeInCell(editor, "135");
    QTest::keyClick(editor, Qt::Key_Tab);
    typeInCell(openEditor(l), "Lined & <new>");
    QTest::keyClick(openEditor(l), Qt::Key_Tab);
    EXPECT_EQ(caption(), "Lined & <new> / 135");
    click("pbOK");
    settle();
    EXPECT_EQ(Globals::PrefValues.at(0).PipeCoeff_CurrentName, "Lined & <new>");
    EXPECT_EQ(Globals::PrefValues.at(0).PipeCoeff_CurrentValue, "135");

    // The next start reads the preferences again and calculates with the edited value.
    restartProgram();
    EXPECT_FLOAT_EQ(window->CurrentCoeff, 135.0f);

    // Opened again, the window shows the name and value as typed.
    window->Prefs()->trigger();
    prefs = Preferences::current();
    EXPECT_EQ(caption(), "Lined & <new> / 135");
    EXPECT_EQ(rowsOf(list("lbPipeCoeff")).last(), "Lined & <new>");
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

TEST_F(ListEditors, DeletingACoefficientFallsBackToDefault)
{
    openPipes(); // the file's own coefficient "Lined" 145 is in use
    QTreeWidget *l = list("lbPipeCoeff");
    ASSERT_EQ(l->topLevelItemCount(), 7);
    EXPECT_EQ(caption(), "Lined / 145");
    EXPECT_TRUE(enabled("bbPipeCoeffDel"));
    click("bbPipeCoeffDel");
    EXPECT_EQ(l->topLevelItemCount(), 6);
    EXPECT_EQ(caption(), "Default / 150");
    EXPECT_EQ(working().PipeCoeff_CurrentValue, "150");
    EXPECT_FALSE(enabled("bbPipeCoeffDel"));
}

// ---- Pipe classes ----

TEST_F(ListEditors, DraggingClassesIntoANewOrder)
{
    struct Case {
        int from;
        int to; // -1: let go outside the list
        QStringList after;
    };
    const QList<Case> cases = {
        {0, 2, {"B", "C", "A", "D"}},
        {3, 1, {"A", "D", "B", "C"}},
        {1, 1, {"A", "B", "C", "D"}},
        {2, -1, {"A", "B", "C", "D"}},
    };
    openPipes();
    const QVector<PipeType> original = working().PipeType;
    for (const Case &k : cases) {
        SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(k.from).arg(k.to).toStdString());
        // Each case starts from A B C D.
        working().PipeType = original;
        prefs->PopulatePipeTypes();
        QTreeWidget *l = list("lbPipeType");
        drag(l, k.from, k.to);
        EXPECT_EQ(rowsOf(l), k.after);
        EXPECT_EQ(classNames(working().PipeType), k.after);
        // The moved class keeps its sizes.
        const int a = int(k.after.indexOf("A"));
        EXPECT_EQ(working().PipeType.at(a).Size, QStringList({"a", "b", "c"}));
        // A heading click sorts nothing.
        QTest::mouseClick(l->header()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(10, l->header()->height() / 2));
        EXPECT_EQ(rowsOf(l), k.after);
    }
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

TEST_F(ListEditors, AddingDeletingAndRenamingClassesReachTheClassPopups)
{
    openPipes();
    QTreeWidget *l = list("lbPipeType");
    auto *popup = c<QComboBox>("pmPManifoldPC");
    ASSERT_TRUE(rowsOf(popup).contains("B"));

    click("bbPipeTypeAdd");
    EXPECT_EQ(rowsOf(l), QStringList({"A", "B", "C", "D", "NewType"}));
    EXPECT_EQ(selectedRowOf(l), 0);                  // the selection stays
    EXPECT_FALSE(rowsOf(popup).contains("NewType")); // not until the next rebuild

    clickCell(l, 1);
    EXPECT_EQ(rowsOf(list("lbPipeSize")), QStringList({"1.00"}));
    click("bbPipeTypeDel");
    EXPECT_EQ(rowsOf(l), QStringList({"A", "C", "D", "NewType"}));
    EXPECT_EQ(selectedRowOf(l), 0);
    EXPECT_EQ(rowsOf(list("lbPipeSize")), QStringList({"a", "b", "c"}));
    EXPECT_FALSE(rowsOf(popup).contains("B"));
    EXPECT_TRUE(rowsOf(popup).contains("NewType"));

    QLineEdit *editor = editCell(l, 3, 0);
    ASSERT_NE(editor, nullptr);
    typeInCell(editor, "Sch \"40\" & <PE>");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the list takes the text once the key is handled
    EXPECT_EQ(working().PipeType.at(3).Name, "Sch \"40\" & <PE>");
    EXPECT_TRUE(rowsOf(popup).contains("Sch \"40\" & <PE>"));
    EXPECT_TRUE(working(1).PipeType.size() == 1); // the metric set is untouched
}

TEST_F(ListEditors, DeletingTheOnlyClassLeavesNothingSelected)
{
    openPipes(nullptr);
    QTreeWidget *l = list("lbPipeType");
    EXPECT_EQ(l->topLevelItemCount(), 0);
    EXPECT_FALSE(enabled("bbPipeTypeDel"));
    EXPECT_FALSE(enabled("bbPipeSizeAdd"));
    click("bbPipeTypeAdd");
    EXPECT_EQ(rowsOf(l), QStringList({"NewType"}));
    EXPECT_FALSE(enabled("bbPipeTypeDel")); // nothing became selected
    clickCell(l, 0);
    EXPECT_TRUE(enabled("bbPipeTypeDel"));
    EXPECT_TRUE(enabled("bbPipeSizeAdd"));
    click("bbPipeTypeDel");
    EXPECT_EQ(l->topLevelItemCount(), 0);
    EXPECT_TRUE(working().PipeType.isEmpty());
    EXPECT_FALSE(enabled("bbPipeTypeDel"));
    EXPECT_FALSE(enabled("bbPipeSizeAdd"));
    EXPECT_EQ(list("lbPipeSize")->topLevelItemCount(), 0);
    // Nothing to delete and no class to add a size to: nothing happens.
    prefs->bbPipeTypeDel_Action();
    prefs->bbPipeSizeAdd_Action();
    prefs->bbPipeSizeDel_Action();
    EXPECT_TRUE(working().PipeType.isEmpty());
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// ---- Pipe sizes ----

TEST_F(ListEditors, SizesAreAddedEditedAndMarkedRedWhileTheirDiameterIsZero)
{
    openPipes();
    clickCell(list("lbPipeType"), 2); // C, without sizes
    QTreeWidget *l = list("lbPipeSize");
    EXPECT_EQ(l->topLevelItemCount(), 0);
    click("bbPipeSizeAdd");
    click("bbPipeSizeAdd");
    EXPECT_EQ(rowsOf(l), QStringList({"NewSize", "NewSize"}));
    EXPECT_EQ(rowsOf(l, 1), QStringList({"0", "0"}));
    EXPECT_FALSE(enabled("bbPipeSizeDel"));
    EXPECT_EQ(cellColour(l, 0), PrefListEdits::kZeroDiameter);

    // Size cell: any key; Tab to the diameter, where letters, minus and comma are dropped.
    QLineEdit *editor = editCell(l, 0, 0);
    ASSERT_NE(editor, nullptr);
    typeInCell(editor, "1-1/4 x");
    QTest::keyClick(editor, Qt::Key_Tab);
    editor = openEditor(l);
    ASSERT_NE(editor, nullptr);
    typeInCell(editor, "1a.-3,8 0");
    EXPECT_EQ(editor->text(), "1.380");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(l->currentIndex().row(), 0);
    EXPECT_EQ(l->currentIndex().column(), 0);
    QTest::keyClick(openEditor(l), Qt::Key_Escape);

    EXPECT_EQ(working().PipeType.at(2).Size, QStringList({"1-1/4 x", "NewSize"}));
    EXPECT_EQ(working().PipeType.at(2).ID, QStringList({"1.380", "0"}));
    clickCell(l, 1, 0);
    EXPECT_TRUE(enabled("bbPipeSizeDel"));
    EXPECT_EQ(cellColour(l, 0), PrefListEdits::kWhite);
    EXPECT_EQ(prefs->TempPipeData.SizeMenuRows("C", 0), QStringList({"1-1/4 x"}));

    click("bbPipeSizeDel");
    EXPECT_EQ(rowsOf(l), QStringList({"1-1/4 x"}));
    EXPECT_FALSE(enabled("bbPipeSizeDel"));
}

TEST_F(ListEditors, DraggingASizeTakesItsDiameter)
{
    struct Case {
        int from;
        int to;
        QStringList sizes;
        QStringList ids;
    };
    const QList<Case> cases = {
        {0, 2, {"b", "c", "a"}, {"2", "3", "1"}},
        {2, 0, {"c", "a", "b"}, {"3", "1", "2"}},
        {1, 1, {"a", "b", "c"}, {"1", "2", "3"}},
        {1, -1, {"a", "b", "c"}, {"1", "2", "3"}},
    };
    openPipes();
    const PipeType original = working().PipeType.at(0);
    for (const Case &k : cases) {
        SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(k.from).arg(k.to).toStdString());
        working().PipeType[0] = original;
        clickCell(list("lbPipeType"), 1);
        clickCell(list("lbPipeType"), 0);
        QTreeWidget *l = list("lbPipeSize");
        drag(l, k.from, k.to);
        EXPECT_EQ(rowsOf(l), k.sizes);
        EXPECT_EQ(rowsOf(l, 1), k.ids);
        EXPECT_EQ(working().PipeType.at(0).Size, k.sizes);
        EXPECT_EQ(working().PipeType.at(0).ID, k.ids);
    }
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// Delete with nothing selected (a list the user has emptied, or not clicked into yet).
TEST_F(ListEditors, DeleteWithNothingSelectedChangesNothing)
{
    openPipes();
    QTreeWidget *sizes = list("lbPipeSize");
    ASSERT_EQ(sizes->topLevelItemCount(), 3);
    prefs->bbPipeSizeDel_Action();
    EXPECT_EQ(working().PipeType.at(0).Size.size(), 3);

    showTab(PrefsEditing::TabTanks);
    prefs->bbTankDel_Action();
    prefs->bbSetDefaultTank_Action();
    EXPECT_EQ(prefs->TempTanks.size(), 3);
    EXPECT_EQ(working().QVDefaultTank, "Brookmoor B-1500");
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// The class and coefficient lists always have one row selected: a Ctrl+click on the selected row
// leaves it selected, with its sizes and its caption.
TEST_F(ListEditors, CtrlClickLeavesTheClassAndCoefficientSelected)
{
    openPipes();
    QTreeWidget *types = list("lbPipeType");
    clickCell(types, 1);
    const QStringList sizes = rowsOf(list("lbPipeSize"));
    clickCell(types, 1, 0, Qt::ControlModifier);
    EXPECT_EQ(selectedRowOf(types), 1);
    EXPECT_EQ(rowsOf(list("lbPipeSize")), sizes);
    EXPECT_TRUE(enabled("bbPipeTypeDel"));
    EXPECT_TRUE(enabled("bbPipeSizeAdd"));

    QTreeWidget *coeffs = list("lbPipeCoeff");
    clickCell(coeffs, 6);
    const QString inUse = caption();
    clickCell(coeffs, 6, 0, Qt::ControlModifier);
    EXPECT_EQ(selectedRowOf(coeffs), 6);
    EXPECT_EQ(caption(), inUse);
    EXPECT_EQ(working().PipeCoeff_CurrentName, prefs->TempPipeData.PipeCoeff_Names.at(6));
    EXPECT_TRUE(enabled("bbPipeCoeffDel"));
    // Choosing another row still moves the selection.
    clickCell(coeffs, 2, 0, Qt::ControlModifier);
    EXPECT_EQ(selectedRowOf(coeffs), 2);
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// An error while the coefficient list follows its selection is captured under the list's own
// location.
TEST_F(ListEditors, TheCoefficientListCapturesItsOwnErrors)
{
    openPipes();
    QTreeWidget *coeffs = list("lbPipeCoeff");
    clickCell(coeffs, 2);
    const std::vector<PrefType> kept = prefs->PrefsTemp;
    prefs->PrefsTemp.clear(); // no record for the choice to go to
    QTest::keyClick(coeffs, Qt::Key_Down);
    prefs->PrefsTemp = kept;
    EXPECT_EQ(selectedRowOf(coeffs), 3);
    EXPECT_EQ(presenter->errorReportsShown, 1);
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, "Prefs-lbPipeCoeff-Change");
}

// An inside diameter or a coefficient that would give no finite result is refused with a word,
// and the cell shows what it had.
TEST_F(ListEditors, CellsRefuseDiametersAndCoefficientsWithoutAFiniteResult)
{
    openPipes();
    clickCell(list("lbPipeType"), 2); // C, without sizes
    click("bbPipeSizeAdd");
    QTreeWidget *sizes = list("lbPipeSize");
    const QString nines(44, QLatin1Char('9'));
    for (const QString &typed :
         {nines, QStringLiteral("0.00"), QStringLiteral("."), QStringLiteral("1001")}) {
        SCOPED_TRACE(typed.toStdString());
        presenter->messages.clear();
        QLineEdit *editor = editCell(sizes, 0, 1);
        ASSERT_NE(editor, nullptr);
        typeInCell(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClick(openEditor(sizes), Qt::Key_Escape);
        ASSERT_EQ(presenter->messages.size(), 1);
        EXPECT_EQ(presenter->messages.first().message, "This inside diameter cannot be used.");
        EXPECT_EQ(presenter->messages.first().explanation,
                  QStringLiteral("An inside diameter in inches must be a number above 0 and at "
                                 "most 1000; \"%1\" cannot be used.")
                      .arg(typed));
        EXPECT_EQ(sizes->topLevelItem(0)->text(1), "0");
        EXPECT_EQ(working().PipeType.at(2).ID, QStringList{"0"});
    }
    presenter->messages.clear();
    QLineEdit *editor = editCell(sizes, 0, 1);
    typeInCell(editor, "1.38");
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClick(openEditor(sizes), Qt::Key_Escape);
    EXPECT_TRUE(presenter->messages.isEmpty());
    EXPECT_EQ(working().PipeType.at(2).ID, QStringList{"1.38"});

    // A new coefficient keeps its place-holding 0 until a usable value is typed; in use with
    // it, OK refuses and says why.
    QTreeWidget *coeffs = list("lbPipeCoeff");
    click("bbPipeCoeffAdd");
    editor = editCell(coeffs, 7, 1);
    ASSERT_NE(editor, nullptr);
    typeInCell(editor, "00");
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClick(openEditor(coeffs), Qt::Key_Escape);
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages.first().message, "This coefficient cannot be used.");
    clickCell(coeffs, 7, 0);
    EXPECT_EQ(caption(), "New Coeff / 0");
    click("pbOK");
    EXPECT_EQ(Preferences::current(), prefs);
    ASSERT_EQ(presenter->messages.size(), 2);
    EXPECT_EQ(presenter->messages.last().explanation,
              "The coefficient in use, \"New Coeff / 0\", cannot be used. A pipe coefficient "
              "must be a number above 0 and at most 1000.");
    clickCell(coeffs, 0, 0);
    click("pbOK");
    settle();
    EXPECT_EQ(Preferences::current(), nullptr);
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// ---- Tanks ----

TEST_F(ListEditors, TankFieldsShowAndStoreTheSelectedTank)
{
    usePrefs("list_editors_prefs.plist");
    open();
    showTab(PrefsEditing::TabTanks);
    QTreeWidget *l = list("lbTanks");
    const char *fields[] = {"efTankName",   "efTankManuf",        "efTankType", "efTankSize",
                            "efTankHeight", "efTankInvertHeight", "efTankGals"};
    EXPECT_EQ(c<QLabel>("stTankDefault")->text(), "Current Default: Brookmoor B-1500");
    for (const char *f : fields) {
        EXPECT_FALSE(enabled(f)) << f;
        EXPECT_TRUE(c<QLineEdit>(f)->text().isEmpty()) << f;
    }
    EXPECT_FALSE(enabled("bbTankDel"));
    EXPECT_FALSE(enabled("bbSetDefaultTank"));

    clickCell(l, 0);
    QStringList shown;
    for (const char *f : fields)
        shown << c<QLineEdit>(f)->text();
    EXPECT_EQ(shown, QStringList({"Brookmoor B-500", "Brookmoor & Daughters", "Fiberglass", "500",
                                  "58", "46", "9.5"}));

    // The dimensions take the keys of a number; the texts take any.
    struct Case {
        const char *field;
        const char *typed;
        const char *shown;
        const char *shownAgain;
    };
    const QList<Case> cases = {
        {"efTankHeight", "12abc", "12", "12"},
        {"efTankInvertHeight", "x-4", "4", "4"},
        {"efTankGals", "9,75 gal", "975", "975"},
        {"efTankSize", "750.6 gal", "750.6", "750"},
        {"efTankName", "Tank <A> & \"B\"", "Tank <A> & \"B\"", "Tank <A> & \"B\""},
    };
    for (const Case &k : cases) {
        type(k.field, QString::fromUtf8(k.typed));
        EXPECT_EQ(c<QLineEdit>(k.field)->text(), QString::fromUtf8(k.shown));
    }
    EXPECT_EQ(l->topLevelItem(0)->text(0), "Tank <A> & \"B\""); // at the same keystroke
    clickCell(l, 1);
    clickCell(l, 0);
    for (const Case &k : cases)
        EXPECT_EQ(c<QLineEdit>(k.field)->text(), QString::fromUtf8(k.shownAgain)) << k.field;
    EXPECT_FLOAT_EQ(prefs->TempTanks.at(0).InnerHeight, 54.0f);

    click("bbSetDefaultTank");
    EXPECT_EQ(c<QLabel>("stTankDefault")->text(), "Current Default: Tank <A> & \"B\"");
    click("pbOK");
    settle();

    // Written and read back as typed.
    open();
    EXPECT_EQ(rowsOf(list("lbTanks")).first(), "Tank <A> & \"B\"");
    EXPECT_EQ(c<QLabel>("stTankDefault")->text(), "Current Default: Tank <A> & \"B\"");
    EXPECT_FLOAT_EQ(prefs->TempTanks.at(0).InnerHeight, 54.0f);
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

TEST_F(ListEditors, AddingAndDeletingTanks)
{
    usePrefs("list_editors_prefs.plist");
    open();
    showTab(PrefsEditing::TabTanks);
    QTreeWidget *l = list("lbTanks");
    click("bbTankAdd");
    EXPECT_EQ(rowsOf(l), QStringList({"Brookmoor B-500", "Brookmoor B-1500", "", "New Tank"}));
    EXPECT_EQ(selectedRowOf(l), 3);
    QStringList shown;
    for (const char *f : {"efTankName", "efTankManuf", "efTankType", "efTankSize", "efTankHeight",
                          "efTankInvertHeight", "efTankGals"})
        shown << c<QLineEdit>(f)->text();
    EXPECT_EQ(shown, QStringList({"New Tank", "", "", "0", "0", "0", "0"}));
    // Numbers beyond what the tank holds, pasted: a height beyond a Single reads as 0, a size
    // beyond the whole numbers is held to the largest, as the tank file reads them back.
    paste(c("efTankHeight"), QStringLiteral("1") + QString(39, QLatin1Char('0')));
    paste(c("efTankSize"), QStringLiteral("1") + QString(400, QLatin1Char('0')));
    clickCell(l, 0);
    clickCell(l, 3);
    EXPECT_EQ(c<QLineEdit>("efTankHeight")->text(), "0");
    EXPECT_EQ(c<QLineEdit>("efTankSize")->text(), "2147483647");

    // "-" on the second of three: the first is selected and shown; the default is gone.
    clickCell(l, 1);
    click("bbTankDel");
    EXPECT_EQ(rowsOf(l), QStringList({"Brookmoor B-500", "", "New Tank"}));
    EXPECT_EQ(selectedRowOf(l), 0);
    EXPECT_EQ(c<QLineEdit>("efTankName")->text(), "Brookmoor B-500");
    EXPECT_EQ(c<QLabel>("stTankDefault")->text(), "Current Default:");
    EXPECT_TRUE(working().QVDefaultTank.isEmpty());

    for (int i = 0; i < 3; ++i)
        click("bbTankDel");
    EXPECT_EQ(l->topLevelItemCount(), 0);
    EXPECT_FALSE(enabled("efTankName"));
    EXPECT_FALSE(enabled("bbTankDel"));
    EXPECT_FALSE(enabled("bbSetDefaultTank"));
    EXPECT_TRUE(enabled("bbTankAdd"));
}

// OK refuses a tank whose dimensions were typed or pasted out of range, or a new tank without
// them, and says which and why; tanks the user left alone go as they are.
TEST_F(ListEditors, OkRefusesATankWithoutUsableDimensions)
{
    usePrefs("list_editors_prefs.plist");
    open();
    showTab(PrefsEditing::TabTanks);
    QTreeWidget *l = list("lbTanks");
    clickCell(l, 0);
    paste(c("efTankInvertHeight"), "0");
    click("pbOK");
    EXPECT_EQ(Preferences::current(), prefs);
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages.first().message, "The preferences were not saved.");
    EXPECT_EQ(presenter->messages.first().explanation,
              "The tank \"Brookmoor B-500\" cannot be used. Its invert height must be a number "
              "above 0 and at most 1000000.");
    type("efTankInvertHeight", "46");

    click("bbTankAdd");
    click("pbOK");
    ASSERT_EQ(presenter->messages.size(), 2);
    EXPECT_EQ(presenter->messages.last().explanation,
              "The tank \"New Tank\" cannot be used. Its size must be a number above 0 and at "
              "most 1000000.");
    EXPECT_EQ(selectedRowOf(l), 3);
    type("efTankSize", "1000");
    type("efTankHeight", "60");
    type("efTankInvertHeight", "50");
    type("efTankGals", "17.5");
    click("pbOK");
    settle();
    EXPECT_EQ(Preferences::current(), nullptr);
    EXPECT_EQ(presenter->messages.size(), 2);

    // Read back: the entries as typed, the untouched damaged tank as it was.
    open();
    ASSERT_EQ(prefs->TempTanks.size(), 4);
    EXPECT_FLOAT_EQ(prefs->TempTanks.at(0).InvertHeight, 46.0f);
    EXPECT_FLOAT_EQ(prefs->TempTanks.at(3).GalsPerInch, 17.5f);
    EXPECT_FLOAT_EQ(prefs->TempTanks.at(1).Height, 0.0f);
}

// A tank whose inlet invert is at or above its top cannot hold a package: OK names it and why.
TEST_F(ListEditors, OkRefusesATankWhoseInvertIsNotBelowItsHeight)
{
    usePrefs("list_editors_prefs.plist");
    open();
    showTab(PrefsEditing::TabTanks);
    clickCell(list("lbTanks"), 0);
    type("efTankHeight", "5");
    type("efTankInvertHeight", "100");
    click("pbOK");
    EXPECT_EQ(Preferences::current(), prefs);
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages.last().explanation,
              "The tank \"Brookmoor B-500\" cannot be used. Its invert height (100 inches) must be "
              "below its height (5 inches).");
    type("efTankInvertHeight", "5");
    click("pbOK");
    ASSERT_EQ(presenter->messages.size(), 2);
    type("efTankInvertHeight", "4");
    click("pbOK");
    settle();
    EXPECT_EQ(Preferences::current(), nullptr);
}

// A size left with the inside diameter it was added with would be dropped from every size list
// of the main window: OK shows it and says why.
TEST_F(ListEditors, OkRefusesASizeLeftWithoutAnInsideDiameter)
{
    openPipes();
    clickCell(list("lbPipeType"), 2); // C, without sizes
    click("bbPipeSizeAdd");
    showTab(PrefsEditing::TabGeneral);
    click("pbOK");
    EXPECT_EQ(Preferences::current(), prefs);
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages.last().explanation,
              "The size \"NewSize\" of the pipe class \"C\" (US units) cannot be used: its inside "
              "diameter is \"0\". An inside diameter in inches must be a number above 0 and at "
              "most 1000.");
    EXPECT_EQ(c<QTabBar>("TabPanel1")->currentIndex(), PrefsEditing::TabPipes);
    QTreeWidget *sizes = list("lbPipeSize");
    EXPECT_EQ(selectedRowOf(sizes), 0);

    QLineEdit *editor = editCell(sizes, 0, 1);
    ASSERT_NE(editor, nullptr);
    typeInCell(editor, "1.38");
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClick(openEditor(sizes), Qt::Key_Escape);
    click("pbOK");
    settle();
    EXPECT_EQ(Preferences::current(), nullptr);
    EXPECT_EQ(presenter->messages.size(), 1);
}

// ---- What reaches the main window ----

TEST_F(ListEditors, AClassAddedHereIsUsedByTheMainWindowAfterOk)
{
    openAsProgram();
    window->Prefs()->trigger();
    prefs = Preferences::current();
    showTab(PrefsEditing::TabPipes);
    click("bbPipeTypeAdd");
    QTreeWidget *types = list("lbPipeType");
    QLineEdit *editor = editCell(types, 0, 0);
    ASSERT_NE(editor, nullptr);
    typeInCell(editor, "Mine");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    click("bbPipeSizeAdd");
    QTreeWidget *sizes = list("lbPipeSize");
    editor = editCell(sizes, 0, 0);
    ASSERT_NE(editor, nullptr);
    typeInCell(editor, "2.00");
    QTest::keyClick(editor, Qt::Key_Tab);
    typeInCell(openEditor(sizes), "2.5");
    QTest::keyClick(openEditor(sizes), Qt::Key_Tab);
    QTest::keyClick(openEditor(sizes), Qt::Key_Escape);
    click("pbOK");
    settle();
    ASSERT_EQ(Preferences::current(), nullptr);

    restartProgram();
    auto *classes = window->control<QComboBox>(QStringLiteral("pmManifoldPC"));
    ASSERT_GE(classes->findText("Mine"), 0);
    classes->setCurrentIndex(classes->findText("Mine"));
    auto *manifoldSizes = window->control<QComboBox>(QStringLiteral("pmManifoldSize"));
    EXPECT_EQ(rowsOf(manifoldSizes), QStringList({"2.00"}));
    manifoldSizes->setCurrentIndex(0);
    window->Calc_OperatingPoint();
    EXPECT_EQ(Globals::SysVal.ManifoldPC, "Mine");
    EXPECT_FLOAT_EQ(Globals::SysVal.ManifoldPipeID, 2.5f);
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// With the Pipes tab on the metric set, the editors change the metric classes only; deleting
// and renaming still rebuild the user classes of both sets.
TEST_F(ListEditors, TheMetricSetIsEditedOnItsOwn)
{
    openPipes("list_editors_metric_prefs.plist");
    ASSERT_EQ(prefs->Pipe_US_MetricFlag, 1);
    QTreeWidget *types = list("lbPipeType");
    EXPECT_EQ(rowsOf(types), QStringList({"PEm"}));
    EXPECT_EQ(list("lbPipeSize")->headerItem()->text(1), "ID (mm)");
    const QStringList us = classNames(working(0).PipeType);

    click("bbPipeTypeAdd");
    drag(types, 1, 0);
    EXPECT_EQ(classNames(working(1).PipeType), QStringList({"NewType", "PEm"}));
    clickCell(types, 1);
    click("bbPipeTypeDel");
    EXPECT_EQ(classNames(working(1).PipeType), QStringList({"NewType"}));
    EXPECT_EQ(classNames(working(0).PipeType), us);
    EXPECT_TRUE(prefs->TempPipeData.SizeMenuRows("PEm", 1).isEmpty());
    EXPECT_EQ(prefs->TempPipeData.SizeMenuRows("A", 0), QStringList({"a", "b", "c"}));
}
