// The main window as designed: its controls by page and kind, a few of them as the user meets
// them, and the state it starts in.
#include "WindowFixture.h"

#include "mainwindow/wMain.h"
#include "model/ErrorReportingProperties.h"
#include "window/ControlArray.h"
#include "window/WindowBuilder.h"
#include "window/WindowEvents.h"
#include "window/WindowGeometry.h"
#include "window/WindowTimer.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace
{

// A few controls as the user meets them: kind, page, rectangle, text and wired events.
struct Designed {
    // Object name as passed to window->control; with an index of 0 or more, it names a control
    // array.
    const char *name;
    int index;        // -1: a single control
    const char *kind; // class name; "QComboBox*" for an editable combo box
    // Page number counted from 1, as WindowBuilder::pageOf reports it.
    int page;
    // The geometry as WindowGeometry::rect gives it, compared as one QRect.
    int left, top, width, height;
    // Compared with textOf, which gives an empty string for kinds it does not read, such as combo
    // boxes, lists and canvases.
    const char *text;
    // Event names separated by spaces, in the exact order eventsOf returns them.
    const char *events;
};

// clang-format off
const Designed kSeen[] = {
    {"lbRecents", -1, "QTreeWidget", 1, 39, 81, 333, 88, "", "Open Change DoubleClick KeyDown"},
    {"rbPressurized", 1, "QRadioButton", 1, 206, 586, 150, 20, "Non-Pressurized", "Action"},
    {"efPumpOff", -1, "QLineEdit", 1, 532, 643, 38, 22, "30", "TextChange LostFocus GotFocus KeyDown"},
    {"stTransLenPreV", -1, "QLabel", 2, 53, 99, 200, 16, "Transport Length Before Valve (feet)", ""},
    {"efTransLenPreV", -1, "QLineEdit", 2, 262, 97, 65, 19, "0.00", "KeyDown TextChange LostFocus"},
    {"cboOrificeSize", -1, "QComboBox*", 2, 262, 545, 65, 19, "", "KeyDown Change LostFocus TextChanged"},
    {"cvAlert", 6, "Canvas", 2, 856, 495, 17, 24, "", "Paint"},
    {"lbCharts", -1, "QTreeWidget", 3, 43, 158, 202, 265, "", "DoubleClick CellAction ExpandRow"},
    {"pbPrintTank", -1, "QPushButton", 4, 597, 653, 80, 20, "Print", "Action"},
};
// clang-format on

QString textOf(QWidget *w)
{
    // Label, line edit, group box and button are tried in turn; any other widget gives an empty
    // string.
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return g->title();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    return QString();
}

// Adds nothing to FreshMainWindow; it only groups these tests under their own name.
class DesignedWindow : public FreshMainWindow
{
};

TEST_F(DesignedWindow, HoldsItsControlsOnTheirPages)
{
    // Every control of the tables, array elements included, by page and by kind.
    QList<QWidget *> controls;
    // tabMain is left out, so the counts cover page contents only; array elements are added
    // through the array names.
    for (const QString &name : window->host().controlNames())
        if (name != QLatin1String("tabMain"))
            controls << window->control(name);
    for (const QString &name : window->host().arrayNames())
        controls << window->controlArray(name)->elements();
    std::map<int, int> perPage;
    std::map<std::string, int> perKind;
    for (QWidget *w : controls) {
        // Kinds are counted by most-derived class name, so a subclass counts under its own name
        // and not under its base.
        ++perPage[WindowBuilder::pageOf(w)];
        ++perKind[w->metaObject()->className()];
    }
    // 263 is the sum of the page counts: 55 + 126 + 25 + 57.
    EXPECT_EQ(controls.size(), 263);
    EXPECT_EQ(perPage, (std::map<int, int>{{1, 55}, {2, 126}, {3, 25}, {4, 57}}));
    EXPECT_EQ(perKind["QLabel"], 127);
    EXPECT_EQ(perKind["QLineEdit"], 43);
    EXPECT_EQ(perKind["QComboBox"], 16);
    EXPECT_EQ(perKind["Canvas"], 24);
    // The cvAlert array holds 17 elements, indices 0 to 16, out of the 24 canvases.
    EXPECT_EQ(window->controlArray(QStringLiteral("cvAlert"))->count(), 17);

    for (const Designed &d : kSeen) {
        SCOPED_TRACE(std::string(d.name) +
                     (d.index >= 0 ? "(" + std::to_string(d.index) + ")" : ""));
        const QString name = QString::fromLatin1(d.name);
        QWidget *w = d.index >= 0 ? window->control(name, d.index) : window->control(name);
        // A trailing '*' marks an editable combo box; it is stripped before the inherits check, so
        // "QComboBox*" is tested as a QComboBox that must be editable.
        QByteArray kind(d.kind);
        const bool editable = kind.endsWith('*');
        kind.replace("*", "");
        EXPECT_TRUE(w->inherits(kind.constData())) << w->metaObject()->className();
        // Only combo boxes have their editability checked; for other kinds the flag is ignored.
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            EXPECT_EQ(combo->isEditable(), editable);
        }
        EXPECT_EQ(WindowBuilder::pageOf(w), d.page);
        EXPECT_EQ(WindowGeometry::rect(w), QRect(d.left, d.top, d.width, d.height));
        EXPECT_EQ(textOf(w), QString::fromUtf8(d.text));
        EXPECT_EQ(WindowEvents::eventsOf(w).join(QLatin1Char(' ')), QString::fromLatin1(d.events));
    }
}

TEST_F(DesignedWindow, HasItsTabPanelTimerAndSize)
{
    auto *tabs = window->control<QTabBar>(QStringLiteral("tabMain"));
    EXPECT_EQ(WindowGeometry::left(tabs), 20);
    EXPECT_EQ(WindowGeometry::top(tabs), 15);
    EXPECT_EQ(tabs->width(), 984);
    // The panel height is the window's own figure, checked apart from the bar's width and place.
    EXPECT_EQ(window->tabPanelHeight(), 685);
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(0), "Start");
    EXPECT_EQ(tabs->tabText(1), "Parameters");
    EXPECT_EQ(tabs->tabText(2), "Chart");
    EXPECT_EQ(tabs->tabText(3), "Tank Volumes");
    EXPECT_EQ(tabs->currentIndex(), 0);

    // The timer is found as a child by object name, and it must be the same object that timer1()
    // returns.
    WindowTimer *timer = window->findChild<WindowTimer *>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer, window->timer1());
    // It starts idle: mode 0, an interval of 1000 ms, and not running.
    EXPECT_EQ(timer->mode(), 0);
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_FALSE(timer->isActive());

    // An unknown name throws RuntimeError instead of returning null.
    EXPECT_THROW(window->control(QStringLiteral("NoSuchControl")),
                 ErrorReportingProperties::RuntimeError);
    EXPECT_EQ(window->windowTitle(), "Untitled");
    EXPECT_EQ(window->centralWidget()->size(), QSize(1024, 719));
    // The window is built without a maximize button.
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(DesignedWindow, StartsInTheDesignedState)
{
    auto *valves = window->control<QComboBox>(QStringLiteral("pmValveModel"));
    QStringList rows;
    for (int i = 0; i < valves->count(); ++i)
        rows << valves->itemText(i);
    EXPECT_EQ(rows.join(','), "None,VX-01,VX-02,VX-03,VX-07,VX-08,VX-11,VX-12,VX-13,VX-14,VX-15");
    // The valve list is filled, but nothing is selected yet.
    EXPECT_EQ(valves->currentIndex(), -1);

    // Every other list of the Parameters page is empty until the unit setup fills it.
    for (QComboBox *combo : window->findChildren<QComboBox *>()) {
        // Only page 2 combos other than the valve list are expected to be empty.
        if (WindowBuilder::pageOf(combo) == 2 && combo != valves) {
            EXPECT_EQ(combo->count(), 0) << combo->objectName().toStdString();
        }
    }

    auto *doses = window->control<QComboBox>(QStringLiteral("pmTimerDose"));
    EXPECT_EQ(doses->count(), 15);
    EXPECT_EQ(doses->currentText(), "4");

    EXPECT_TRUE(window->control(QStringLiteral("efDesignFlowRate"))->isHidden());
    EXPECT_TRUE(window->control(QStringLiteral("stDesignFlowRate"))->isHidden());
    // Element 0 of cvAlert is visible from the start, while elements 1 to 16 are hidden.
    EXPECT_FALSE(window->control(QStringLiteral("cvAlert"), 0)->isHidden());
    for (int i = 1; i <= 16; ++i)
        EXPECT_TRUE(window->control(QStringLiteral("cvAlert"), i)->isHidden());

    // Casts the named array element to a button to read its checked state.
    auto checked = [&](const char *name, int index) {
        return qobject_cast<QAbstractButton *>(window->control(QString::fromLatin1(name), index))
            ->isChecked();
    };
    // Neither pressurized button starts checked, while element 0 of dosing and of cold weather
    // does, and cold weather is disabled.
    EXPECT_FALSE(checked("rbPressurized", 0));
    EXPECT_FALSE(checked("rbPressurized", 1));
    EXPECT_TRUE(checked("rbDosing", 0));
    EXPECT_TRUE(checked("rbColdWeather", 0));
    EXPECT_FALSE(window->control(QStringLiteral("rbColdWeather"), 0)->isEnabled());
    EXPECT_FALSE(window->control(QStringLiteral("cbWOOverride"))->isEnabled());
    EXPECT_FALSE(window->control(QStringLiteral("cbAnalogTimer"))->isEnabled());
    EXPECT_TRUE(window->control(QStringLiteral("pbOpen"))->isEnabled());

    // Result fields are read-only; the add-on caption and the inputs are not.
    EXPECT_TRUE(window->control<QLineEdit>(QStringLiteral("efTDH"))->isReadOnly());
    EXPECT_FALSE(window->control<QLineEdit>(QStringLiteral("efAddonLbl"))->isReadOnly());
    // The trailing space is part of the designed text.
    EXPECT_EQ(window->control<QLineEdit>(QStringLiteral("efManifoldLift2"))->text(), "0.0 ");
    // At start, no widget in the window carries a tooltip.
    for (QWidget *w : window->findChildren<QWidget *>())
        EXPECT_TRUE(w->toolTip().isEmpty());
}

} // namespace
