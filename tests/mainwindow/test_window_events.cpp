// Events of controls reach the handlers their binding table names, with the element index for
// arrays.
#include "EventWait.h"

#include "window/Canvas.h"
#include "window/ControlArray.h"
#include "window/EventBinding.h"
#include "window/ListRows.h"
#include "window/WindowEvents.h"
#include "window/WindowTimer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace
{

// Stands in for the main window: records which handler ran with what.
class Handlers
{
public:
    // Handler calls in arrival order, each written as the handler's name followed by its
    // arguments.
    QStringList calls;
    // Returned by efA_KeyDown; when true, the wiring drops the key before the field handles it.
    bool swallowKeys = false;

    // Records the code of the key's first character, or -1 when the key string is empty.
    bool efA_KeyDown(const QString &key)
    {
        calls << QStringLiteral("efA_KeyDown %1").arg(key.isEmpty() ? -1 : key.at(0).unicode());
        return swallowKeys;
    }
    void efA_TextChange() { calls << "efA_TextChange"; }
    void efA_LostFocus() { calls << "efA_LostFocus"; }
    void efA_GotFocus() { calls << "efA_GotFocus"; }
    // Records the key string itself, not its code.
    bool cboA_KeyDown(const QString &key)
    {
        calls << QStringLiteral("cboA_KeyDown %1").arg(key);
        return false;
    }
    void cboA_TextChanged() { calls << "cboA_TextChanged"; }
    void cboA_Change() { calls << "cboA_Change"; }
    void rbA_Action(int index) { calls << QStringLiteral("rbA_Action %1").arg(index); }
    void cbA_Action() { calls << "cbA_Action"; }
    // Records the element index and 1 when the painter passed in exists and is active.
    void cvA_Paint(int index, QPainter *g)
    {
        calls << QStringLiteral("cvA_Paint %1 %2").arg(index).arg(g && g->isActive());
    }
    // When touchDuringPaint is set, changes that field's text from inside the paint, to show that
    // a paint sets off no other handlers.
    void cvB_Paint(QPainter *g)
    {
        calls << QStringLiteral("cvB_Paint %1").arg(g != nullptr);
        if (touchDuringPaint)
            touchDuringPaint->setText("changed while painting");
    }
    QLineEdit *touchDuringPaint = nullptr;
    void lbA_CellAction(int row, int column)
    {
        calls << QStringLiteral("lbA_CellAction %1 %2").arg(row).arg(column);
    }
    void lbA_ExpandRow(int row) { calls << QStringLiteral("lbA_ExpandRow %1").arg(row); }
    void Timer1_Action() { calls << "Timer1_Action"; }
};

// Built once as a function-local static and returned by reference; each entry pairs a control name
// and event with the handler it calls.
const QList<ControlEvent<Handlers>> &bindings()
{
    static const QList<ControlEvent<Handlers>> table = {
        {"efA", On::KeyDown, &Handlers::efA_KeyDown},
        {"efA", On::TextChange, &Handlers::efA_TextChange},
        {"efA", On::LostFocus, &Handlers::efA_LostFocus},
        {"efA", On::GotFocus, &Handlers::efA_GotFocus},
        {"cboA", On::KeyDown, &Handlers::cboA_KeyDown},
        {"cboA", On::TextChanged, &Handlers::cboA_TextChanged},
        {"cboA", On::Change, &Handlers::cboA_Change},
        {"rbA", On::Action, &Handlers::rbA_Action},
        {"cbA", On::Action, &Handlers::cbA_Action},
        {"cvA", On::Paint, &Handlers::cvA_Paint},
        {"cvB", On::Paint, &Handlers::cvB_Paint},
        {"lbA", On::CellAction, &Handlers::lbA_CellAction},
        {"lbA", On::ExpandRow, &Handlers::lbA_ExpandRow},
        {"Timer1", On::Action, &Handlers::Timer1_Action},
    };
    return table;
}

// handlers is declared before events, which is built from it, so member order matters; each test
// gets a fresh set of all three.
class Events : public ::testing::Test
{
protected:
    Handlers handlers;
    QWidget window;
    WindowEvents events{bindEvents(handlers, bindings())};

    // Creates a named child of window and wires the listed events; element marks an array member,
    // and takesTab lets the field keep the Tab key.
    template <class T>
    T *make(const char *name, const char *wired, bool element = false, bool takesTab = false)
    {
        auto *w = new T(&window);
        w->setObjectName(QString::fromLatin1(name));
        // The name is set before wiring because bindings are looked up by object name; wire throws
        // BindingError when they do not fit.
        events.wire(w, QString::fromLatin1(wired), element, takesTab);
        return w;
    }
};

TEST_F(Events, WiringRefusesEventsItsBindingsDoNotServe)
{
    // Refused: an event with no handler, a handler of the wrong form for the control, an event
    // the control cannot raise.
    EXPECT_THROW(make<QLineEdit>("efUnbound", "TextChange"), BindingError);
    // efA has no Change binding.
    EXPECT_THROW(make<QLineEdit>("efA", "Change"), BindingError);
    // rbA_Action takes an index, so only an array element can use it; cbA_Action takes none, so an
    // element is refused.
    EXPECT_THROW(make<QRadioButton>("rbA", "Action", false), BindingError);
    EXPECT_THROW(make<QCheckBox>("cbA", "Action", true), BindingError);
    // A label cannot raise Paint.
    EXPECT_THROW(make<QLabel>("cvB", "Paint"), BindingError);
    EXPECT_THROW(make<QLineEdit>("cboA", "Change"), BindingError);

    // Every binding no wired event has used is listed.
    WindowEvents fresh(bindEvents(handlers, bindings()));
    QLineEdit edit(&window);
    edit.setObjectName("efA");
    fresh.wire(&edit, "KeyDown TextChange LostFocus GotFocus", false);
    const QStringList unwired = fresh.unwired();
    // Wiring efA's four events uses four bindings; the rest are listed as "name Event".
    EXPECT_EQ(unwired.size(), bindings().size() - 4);
    EXPECT_FALSE(unwired.contains("efA TextChange"));
    EXPECT_TRUE(unwired.contains("cboA Change"));
    EXPECT_TRUE(unwired.contains("Timer1 Action"));

    // One event bound twice.
    QList<ControlEvent<Handlers>> twice = bindings();
    // A second handler for efA TextChange makes the table itself invalid, and the error is thrown
    // when WindowEvents is built, before any wiring.
    twice.append({"efA", On::TextChange, &Handlers::efA_LostFocus});
    EXPECT_THROW(WindowEvents(bindEvents(handlers, twice)), BindingError);
}

TEST_F(Events, KeysReachKeyDownAsTheirCodes)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int code; // -1: no handler call
    };
    // Return and keypad Enter both give 13, Tab and Backtab give 9, the arrows give 28 to 31 and
    // Delete gives 127; Ctrl+C, Ctrl+V and a lone Shift reach no handler.
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, 13},   {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Tab, Qt::NoModifier, 9},       {Qt::Key_Backtab, Qt::ShiftModifier, 9},
        {Qt::Key_Backspace, Qt::NoModifier, 8}, {Qt::Key_Delete, Qt::NoModifier, 127},
        {Qt::Key_Left, Qt::NoModifier, 28},     {Qt::Key_Right, Qt::NoModifier, 29},
        {Qt::Key_Up, Qt::NoModifier, 30},       {Qt::Key_Down, Qt::NoModifier, 31},
        {Qt::Key_5, Qt::NoModifier, '5'},       {Qt::Key_C, Qt::ControlModifier, -1},
        {Qt::Key_V, Qt::ControlModifier, -1},   {Qt::Key_Shift, Qt::ShiftModifier, -1},
    };
    auto *edit = make<QLineEdit>("efA", "KeyDown");
    for (const Case &c : cases) {
        handlers.calls.clear();
        QTest::keyClick(edit, c.key, c.mods);
        SCOPED_TRACE(c.code);
        if (c.code < 0)
            EXPECT_TRUE(handlers.calls.isEmpty());
        else
            EXPECT_EQ(handlers.calls, QStringList{QStringLiteral("efA_KeyDown %1").arg(c.code)});
    }
}

TEST_F(Events, ASwallowedKeyNeverReachesTheField)
{
    auto *edit = make<QLineEdit>("efA", "KeyDown TextChange");
    handlers.swallowKeys = true;
    // With swallowKeys set, each key still reaches the handler but never the field, so nothing is
    // typed.
    QTest::keyClicks(edit, "12");
    EXPECT_EQ(edit->text(), "");
    handlers.swallowKeys = false;
    QTest::keyClicks(edit, "12");
    EXPECT_EQ(edit->text(), "12");
}

// Shows and activates the window so that setFocus and key clicks behave as they do for a user;
// processEvents lets the activation take effect first.
void activate(QWidget &window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
}

TEST_F(Events, TabStaysInAFieldThatTakesIt)
{
    // efKeeps keeps focus on Tab and does not insert a tab character, while efMoves passes focus
    // on in the tab order.
    auto *keeps = make<QLineEdit>("efKeeps", "", false, true);
    auto *moves = make<QLineEdit>("efMoves", "");
    auto *next = make<QLineEdit>("efNext", "");
    QWidget::setTabOrder(keeps, moves);
    QWidget::setTabOrder(moves, next);
    activate(window);
    keeps->setFocus();
    QTest::keyClick(keeps, Qt::Key_Tab);
    EXPECT_TRUE(keeps->hasFocus());
    EXPECT_EQ(keeps->text(), "");
    moves->setFocus();
    QTest::keyClick(moves, Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
}

TEST_F(Events, FocusChangesRaiseGotAndLostFocus)
{
    auto *edit = make<QLineEdit>("efA", "GotFocus LostFocus");
    auto *other = make<QLineEdit>("efOther", "");
    activate(window);
    other->setFocus();
    // Clearing after focusing the other field drops earlier calls, so exactly one GotFocus and one
    // LostFocus should follow.
    handlers.calls.clear();
    edit->setFocus();
    other->setFocus();
    EXPECT_EQ(handlers.calls, (QStringList{"efA_GotFocus", "efA_LostFocus"}));
}

TEST_F(Events, AnEditableComboBoxReportsKeysTextAndChoicesOnce)
{
    auto *combo = new QComboBox(&window);
    combo->setObjectName("cboA");
    combo->setEditable(true);
    combo->addItems({"1/8", "1/4"});
    combo->setCurrentIndex(-1);
    // Wired after the items and index are set, so that setup raises no calls.
    events.wire(combo, "KeyDown TextChanged Change", false);
    activate(window);
    combo->setFocus();
    handlers.calls.clear();
    QTest::keyClick(combo, Qt::Key_3);
    // One typed key gives KeyDown with the key's text, then TextChanged; a choice made by
    // setCurrentIndex then raises Change exactly once.
    EXPECT_EQ(handlers.calls, (QStringList{"cboA_KeyDown 3", "cboA_TextChanged"}));
    handlers.calls.clear();
    combo->setCurrentIndex(1);
    EXPECT_TRUE(handlers.calls.contains("cboA_Change"));
    EXPECT_EQ(handlers.calls.count("cboA_Change"), 1);
}

// A list's choice raises its change once, whether it changes the row (from the popup or by a
// key on the list) or takes the row shown, after the program set that row itself.
TEST_F(Events, AListsChoiceRaisesItsChangeOnce)
{
    auto *combo = new QComboBox(&window);
    combo->setObjectName("cboA");
    combo->addItems({"1/8", "1/4", "3/8"});
    events.wire(combo, "Change", false);
    activate(window);
    combo->setFocus();
    // Counts the Change calls raised by one action.
    const auto choose = [&](auto how) {
        handlers.calls.clear();
        how();
        return int(handlers.calls.count("cboA_Change"));
    };
    EXPECT_EQ(choose([&] {
                  combo->showPopup();
                  QTest::keyClick(combo->view(), Qt::Key_Down);
                  QTest::keyClick(combo->view(), Qt::Key_Return);
              }),
              1);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(choose([&] { QTest::keyClick(combo, Qt::Key_Down); }), 1);
    EXPECT_EQ(combo->currentIndex(), 2);
    // After the index is set by code, confirming the same row in the popup still raises Change
    // once, although the index does not move.
    combo->setCurrentIndex(0); // the program's own setting
    EXPECT_EQ(choose([&] {
                  combo->showPopup();
                  QTest::keyClick(combo->view(), Qt::Key_Return);
              }),
              1);
    EXPECT_EQ(combo->currentIndex(), 0);
}

TEST_F(Events, ArrayElementsShareOneHandlerThatLearnsTheIndex)
{
    ControlArray pair(QStringLiteral("rbA"));
    pair.insert(0, make<QRadioButton>("rbA", "Action", true));
    pair.insert(1, make<QRadioButton>("rbA", "Action", true));
    auto *check = make<QCheckBox>("cbA", "Action");

    // Checking element 1 by code reports index 1 and clicking element 0 reports 0; the check box
    // raises Action both when checked and when unchecked.
    pair.element<QRadioButton>(1)->setChecked(true); // by code, as the form filling does
    pair.element<QRadioButton>(0)->click();
    check->setChecked(true);
    check->setChecked(false);
    EXPECT_EQ(handlers.calls,
              (QStringList{"rbA_Action 1", "rbA_Action 0", "cbA_Action", "cbA_Action"}));
}

TEST_F(Events, CanvasesPaintThroughTheirHandler)
{
    ControlArray markers(QStringLiteral("cvA"));
    auto *marker = make<Canvas>("cvA", "Paint", true);
    markers.insert(3, marker);
    auto *single = make<Canvas>("cvB", "Paint");
    marker->resize(17, 24);
    single->resize(40, 40);
    // grab() paints offscreen; the element's handler learns index 3 from its place in the array,
    // and the single canvas's handler gets a painter.
    marker->grab();
    single->grab();
    EXPECT_EQ(handlers.calls, (QStringList{"cvA_Paint 3 1", "cvB_Paint 1"}));
    // Once painting ends, isPainting is false again.
    EXPECT_FALSE(Canvas::isPainting());

    // A paint that touches a control does not set off that control's handlers.
    handlers.calls.clear();
    handlers.touchDuringPaint = make<QLineEdit>("efA", "TextChange");
    single->grab();
    EXPECT_EQ(handlers.calls, QStringList{"cvB_Paint 1"});
    handlers.touchDuringPaint = nullptr;

    // A backdrop set by property name, as a QPixmap or a QImage, is drawn under the handler's
    // drawing.
    QPixmap red(8, 8);
    red.fill(Qt::red);
    // Set by the property name "backdrop"; the 8 by 8 red pixmap covers the sampled pixel (2, 2).
    single->setProperty("backdrop", red);
    ASSERT_FALSE(single->backdrop().isNull());
    EXPECT_EQ(single->grab().toImage().pixelColor(2, 2), QColor(Qt::red));
    // An empty QImage clears the backdrop.
    single->setBackdrop(QImage());
    EXPECT_TRUE(single->backdrop().isNull());
}

TEST_F(Events, ListCellActionsAndExpansionsCountShowingRows)
{
    auto *list = make<QTreeWidget>("lbA", "CellAction ExpandRow");
    auto *first = new QTreeWidgetItem(list, {"Chart 1"});
    auto *second = new QTreeWidgetItem(list, {"Chart 2"});
    new QTreeWidgetItem(first, {"Curve 1a"});
    auto *curve = new QTreeWidgetItem(second, {"Curve 2a"});
    first->setExpanded(true);
    second->setExpanded(true);
    // Only rows now showing are counted, in display order: Chart 1 is 0, Curve 1a 1, Chart 2 2 and
    // Curve 2a 3, and row 4 is past the end, so it gives nullptr.
    EXPECT_EQ(ListRows::rowCount(list), 4);
    EXPECT_EQ(ListRows::rowOf(list, curve), 3);
    EXPECT_EQ(ListRows::itemAt(list, 2), second);
    EXPECT_EQ(ListRows::itemAt(list, 4), nullptr);

    handlers.calls.clear();
    // A text change raises nothing, and the check change raises CellAction at row 3, column 0; the
    // collapse raises nothing, and only the expansion raises ExpandRow with row 0.
    curve->setText(0, "renamed"); // not a check box change
    curve->setCheckState(0, Qt::Checked);
    first->setExpanded(false);
    first->setExpanded(true);
    EXPECT_EQ(handlers.calls, (QStringList{"lbA_CellAction 3 0", "lbA_ExpandRow 0"}));
}

TEST_F(Events, TheWindowTimerFiresOnceInModeOne)
{
    WindowTimer timer;
    timer.setObjectName("Timer1");
    timer.setInterval(10);
    events.wireTimer(&timer);
    EXPECT_FALSE(timer.isActive());
    // Wiring alone does not start the timer; enabling it in single mode does.
    timer.setMode(WindowTimer::ModeSingle);
    timer.setEnabled(true);
    EXPECT_TRUE(timer.isActive());
    // Once it has fired it is stopped: it cannot fire again.
    EXPECT_TRUE(waitUntil([&] { return !handlers.calls.isEmpty(); }));
    EXPECT_EQ(handlers.calls, QStringList{"Timer1_Action"});
    // After firing once, the mode returns to 0 and the timer is stopped.
    EXPECT_EQ(timer.mode(), 0);
    EXPECT_FALSE(timer.isActive());
}

} // namespace
