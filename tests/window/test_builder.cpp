// The builder makes any window from a small frame description, and its host finds the controls.
#include "window/Window.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace
{

using namespace ControlTable;

// Each row gives the control's creation place, name, array index (-1 for none), kind, parent, x,
// y, width, height and text. It ends with the events the control wires, and every one of those
// needs a matching handler in the binding table.
const QList<Row> &firstPage()
{
    static const QList<Row> rows = {
        {1, "stName", -1, Kind::Label, nullptr, 10, 40, 80, 16, "Name", -1, 0, ""},
        {2, "efName", -1, Kind::Edit, nullptr, 100, 40, 120, 20, "", 0, 0, "KeyDown TextChange"},
    };
    return rows;
}

const QList<Row> &secondPage()
{
    // The two rbChoice rows form one array inside GroupBox1. Element 0 starts Checked, and both
    // elements wire Action to one handler that receives the element's index.
    static const QList<Row> rows = {
        {1, "GroupBox1", -1, Kind::Group, nullptr, 10, 40, 200, 80, "Choice", 0, 0, ""},
        {2, "rbChoice", 0, Kind::Radio, "GroupBox1", 20, 60, 80, 20, "One", 0, Checked, "Action"},
        {3, "rbChoice", 1, Kind::Radio, "GroupBox1", 20, 85, 80, 20, "Two", 1, 0, "Action"},
    };
    return rows;
}

const WindowFrame &smallFrame()
{
    // Holds the content size, tab bar name and rect, the pages with their row tables, the creation
    // runs and the timer name. Even with an empty run list, the first test finds every control of
    // both pages built.
    static const WindowFrame frame = {
        QSize(300, 200),
        "tabSmall",
        QRect(5, 5, 290, 190),
        {{"First", &firstPage}, {"Second", &secondPage}},
        {},
        "TimerSmall",
    };
    return frame;
}

class SmallWindow : public QWidget
{
public:
    // The table can be passed in, so tests can build the window with altered bindings. A table
    // that does not match the controls makes this constructor throw BindingError.
    explicit SmallWindow(const QList<ControlEvent<SmallWindow>> &table = bindings())
        : host(this, smallFrame(), bindEvents(*this, table))
    {
        WindowBuilder::build(host);
    }

    // Records each key. Returning true for "x" swallows it: the events test sees "x" in `keys` but
    // not in the edit's text.
    bool efName_KeyDown(const QString &key)
    {
        keys += key;
        return key == QLatin1String("x");
    }
    void efName_TextChange() { ++textChanges; }
    void rbChoice_Action(int index) { chosen = index; }
    // Empty, yet required: dropping its binding makes construction fail.
    void TimerSmall_Action() {}

    // A static table, so the refusal test can copy it and alter one entry at a time. Entry 2 is
    // the rbChoice binding that the refusal test replaces.
    static const QList<ControlEvent<SmallWindow>> &bindings()
    {
        static const QList<ControlEvent<SmallWindow>> table = {
            {"efName", On::KeyDown, &SmallWindow::efName_KeyDown},
            {"efName", On::TextChange, &SmallWindow::efName_TextChange},
            {"rbChoice", On::Action, &SmallWindow::rbChoice_Action},
            {"TimerSmall", On::Action, &SmallWindow::TimerSmall_Action},
        };
        return table;
    }

    WindowHost host;
    QString keys;
    int textChanges = 0;
    int chosen = -1;
};

TEST(WindowBuilderTest, BuildsFrameControlsAndArraysFromTheTables)
{
    SmallWindow w;
    ASSERT_NE(w.host.tabBar(), nullptr);
    EXPECT_EQ(w.host.tabBar()->count(), 2);
    EXPECT_EQ(w.host.tabBar()->tabText(1), "Second");
    EXPECT_EQ(w.host.pages()->count(), 2);
    EXPECT_EQ(w.host.content()->size(), QSize(300, 200));
    EXPECT_EQ(w.host.control<QLabel>("stName")->text(), "Name");
    // Pages are numbered from 1: rbChoice[1] lies on the second page, so the result is 2.
    EXPECT_EQ(WindowBuilder::pageOf(w.host.control("rbChoice", 1)), 2);
    // Positions are content coordinates, whatever the parent.
    EXPECT_EQ(WindowGeometry::rect(w.host.control("rbChoice", 1)), QRect(20, 85, 80, 20));
    // The Checked flag in the row is applied when the control is built.
    EXPECT_TRUE(w.host.control<QRadioButton>("rbChoice", 0)->isChecked());
    ASSERT_NE(w.host.timer(), nullptr);
    EXPECT_EQ(w.host.timer()->objectName(), "TimerSmall");
}

// A failed comparison of widgets names them: class, object name and array index, not addresses.
TEST(WindowBuilderTest, AFailedComparisonOfWidgetsNamesThem)
{
    SmallWindow w;
    QLineEdit *name = w.host.control<QLineEdit>("efName");
    QWidget *second = w.host.control("rbChoice", 1);
    // EXPECT_NONFATAL_FAILURE passes when the inner failure's message contains the given text.
    // Widget pointers print as class, quoted object name, and [index] for array elements.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(name, w.host.control("stName")),
                            "Which is: QLineEdit \"efName\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(second, w.host.control("rbChoice", 0)),
                            "Which is: QRadioButton \"rbChoice\"[1]");
    const QWidget *none = nullptr;
    // A null widget pointer prints as NULL.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(none, second), "Which is: NULL");
    using testing::PrintToString;
    EXPECT_EQ(PrintToString(w.host.control<QLabel>("stName")), "QLabel \"stName\"");
    QWidget unnamed;
    // An unnamed widget prints "(no name)" and its address. rfind at 0 checks only that prefix,
    // and the full printout is streamed on failure.
    EXPECT_EQ(PrintToString(&unnamed).rfind("QWidget (no name) at 0x", 0), 0u)
        << PrintToString(&unnamed);
}

TEST(WindowBuilderTest, MissingOrMistypedControlsThrow)
{
    SmallWindow w;
    // Each lookup error throws RuntimeError: an unknown name, index 2 of a two-element array, a
    // label requested as QLineEdit, and an unknown array.
    EXPECT_THROW(w.host.control("efNothing"), ErrorReportingProperties::RuntimeError);
    EXPECT_THROW(w.host.control("rbChoice", 2), ErrorReportingProperties::RuntimeError);
    EXPECT_THROW(w.host.control<QLineEdit>("stName"), ErrorReportingProperties::RuntimeError);
    EXPECT_THROW(w.host.controlArray("rbNothing"), ErrorReportingProperties::RuntimeError);
}

TEST(WindowBuilderTest, EventsReachTheBoundHandlers)
{
    SmallWindow w;
    // The window is shown before focus is set, so the key clicks reach the edit.
    w.show();
    QLineEdit *name = w.host.control<QLineEdit>("efName");
    name->setFocus();
    QTest::keyClicks(name, "abx");
    EXPECT_EQ(w.keys, "abx");
    EXPECT_EQ(name->text(), "ab"); // the handler swallowed "x"
    // Two changes, one for each key the handler let through.
    EXPECT_EQ(w.textChanges, 2);
    w.host.control<QRadioButton>("rbChoice", 1)->click();
    // The click passes element index 1 to the handler.
    EXPECT_EQ(w.chosen, 1);
}

// A window whose binding table does not match its controls is not built.
TEST(WindowBuilderTest, RefusesAWindowWhoseBindingsDoNotMatchItsControls)
{
    const QList<ControlEvent<SmallWindow>> all = SmallWindow::bindings();
    struct Case {
        const char *what;
        QList<ControlEvent<SmallWindow>> table;
    };
    QList<Case> cases;
    // A wired event without its handler, each in turn.
    for (int i = 0; i < all.size(); ++i) {
        QList<ControlEvent<SmallWindow>> table = all;
        table.removeAt(i);
        // Each case drops one binding, and all[i].event labels it in the trace.
        cases.append({all[i].event, table});
    }
    QList<ControlEvent<SmallWindow>> extra = all;
    extra.append({"efNothing", On::TextChange, &SmallWindow::efName_TextChange});
    cases.append({"a handler of a control the window does not have", extra});
    extra = all;
    // efName's row does not list LostFocus.
    extra.append({"efName", On::LostFocus, &SmallWindow::efName_TextChange});
    cases.append({"a handler of an event the control does not wire", extra});
    extra = all;
    // Array elements need a handler that takes the index, and efName_TextChange takes none.
    extra.replace(2, {"rbChoice", On::Action, &SmallWindow::efName_TextChange});
    cases.append({"an array element's handler that takes no index", extra});

    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(SmallWindow w(c.table), BindingError);
    }
    // The unaltered table still builds, so each throw above comes from its one alteration.
    EXPECT_NO_THROW(SmallWindow w(all));
}

const QList<Row> &threeLabels()
{
    // The three controls take creation places 1, 2 and 3 and wire no events. rbSecond is array
    // element 0, which the messages print as rbSecond(0).
    static const QList<Row> rows = {
        {1, "stFirst", -1, Kind::Label, nullptr, 10, 10, 80, 16, "", -1, 0, ""},
        {2, "rbSecond", 0, Kind::Radio, nullptr, 10, 30, 80, 16, "", -1, 0, ""},
        {3, "stThird", -1, Kind::Label, nullptr, 10, 50, 80, 16, "", -1, 0, ""},
    };
    return rows;
}

// A control whose creation place no run of its page takes would never be made, and the window
// would fail on its first binding with no word of the cause: building names the control and
// the runs instead, and refuses a control two runs would make twice.
TEST(WindowBuilderTest, AControlOutsideItsPagesCreationRunsIsNamed)
{
    struct Case {
        QList<ControlTable::Run> runs;
        const char *message;
    };
    // A run's last two numbers are the first and last creation places it takes, as the messages
    // print them. {1,1,1},{1,3,3} leave place 2 untaken, {1,1,2} leaves 3, and {1,1,2},{1,2,3}
    // both take 2.
    const Case cases[] = {
        {{{1, 1, 1}, {1, 3, 3}},
         "wSmall: the control rbSecond(0) of page 1 (\"Only\") has the creation place 2, which "
         "none of the page's creation runs (1-1, 3-3) takes: give the place to a run in the "
         "window's frame."},
        {{{1, 1, 2}},
         "wSmall: the control stThird of page 1 (\"Only\") has the creation place 3, which none "
         "of the page's creation runs (1-2) takes: give the place to a run in the window's "
         "frame."},
        {{{1, 1, 2}, {1, 2, 3}},
         "wSmall: the control rbSecond(0) of page 1 (\"Only\") has the creation place 2, which "
         "the creation runs 1-2 and 2-3 each take: it would be made twice."},
    };
    for (const Case &c : cases) {
        // There is no tab bar name and the rect is empty, with one page, "Only".
        const WindowFrame frame{QSize(100, 80), nullptr, QRect(), {{"Only", &threeLabels}}, c.runs};
        QWidget window;
        // Every error message begins with this object name.
        window.setObjectName(QStringLiteral("wSmall"));
        WindowHost host(&window, frame, BoundEvents());
        try {
            WindowBuilder::build(host);
            // Reaching this line means build accepted runs it should have refused.
            ADD_FAILURE() << "built with the runs of: " << c.message;
        } catch (const FrameError &e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // Built in parts, a window that leaves a run out is refused once it is done.
    const WindowFrame parts{
        QSize(100, 80), nullptr, QRect(), {{"Only", &threeLabels}}, {{1, 1, 1}, {1, 2, 3}}};
    QWidget window;
    window.setObjectName(QStringLiteral("wSmall"));
    WindowHost host(&window, parts, BoundEvents());
    // A staged build: buildFrame, then buildRuns over a range of run indices counted from 0, then
    // finish, which checks that every control was made.
    WindowBuilder::buildFrame(host);
    WindowBuilder::buildRuns(host, 0, 0);
    try {
        // Only run 0 (place 1) has been built, so finish names rbSecond at place 2.
        WindowBuilder::finish(host);
        ADD_FAILURE() << "finished without its second run";
    } catch (const FrameError &e) {
        EXPECT_EQ(std::string(e.what()),
                  "wSmall: the control rbSecond(0) of page 1 (\"Only\") (creation place 2) was "
                  "never made: the window did not build the run that takes it.");
    }
    // Run index 1 covers places 2 and 3, so finish now succeeds.
    WindowBuilder::buildRuns(host, 1, 1);
    EXPECT_NO_THROW(WindowBuilder::finish(host));
}

} // namespace
