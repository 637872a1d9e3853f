/*
 * Runs the single main window. The constructor records itself as the instance, builds the host
 * from the frame and event tables, lays out the frame, makes the controls run by run, guards the
 * input fields and adds the menu handlers. instance() creates the window on first use, then raises
 * the open events, runs Event_Open and shows it. Closing asks Event_CancelClose before accepting,
 * and runs Event_Close only once the close is accepted.
 */
#include "mainwindow/wMain.h"

#include "app/gui/MenuBars.h"

#include "mainwindow/MainWindowTables.h"
#include "window/ControlArray.h"
#include "window/WindowBuilder.h"
#include "window/WindowEvents.h"
#include "window/WindowTimer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabBar>

wMain *wMain::s_instance = nullptr;

wMain &wMain::instance()
{
    // Later calls return the same window without opening it again; exists() answers without
    // creating one.
    if (!s_instance) {
        auto *window = new wMain;
        // Every control and menu binding is in place; the window's controls and the window
        // itself now open, the start-up sequence runs, and the window, designed visible, shows.
        window->m_host->events()->raiseOpenEvents();
        window->Event_Open();
        window->show();
    }
    return *s_instance;
}

bool wMain::exists()
{
    return s_instance != nullptr;
}

wMain::wMain(QWidget *parent) : QMainWindow(parent)
{
    // Set before anything else, so that code running during construction that calls instance()
    // finds this window rather than making a second one.
    s_instance = this;
    m_host = std::make_unique<WindowHost>(this, MainWindowTables::frame(),
                                          bindEvents(*this, MainWindowTables::events()));
    Layout();
    CreateControls();
    guardParamsFields();
    guardPackageFields();
    AddMenuHandlers(this);
}

wMain::~wMain()
{
    // Clears the instance only when it is this window.
    if (s_instance == this)
        s_instance = nullptr;
}

void wMain::Layout()
{
    setObjectName(QStringLiteral("wMain"));
    installMainMenuBar(this);
    setWindowTitle(QStringLiteral("Untitled"));
    // A document window of fixed size: close and minimise buttons, no zoom.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setCentralWidget(WindowBuilder::buildFrame(*m_host));
    // The window's size follows the content's fixed size and cannot be changed by the user.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void wMain::CreateControls()
{
    // The runs cover creation orders 0-1, 2-4, 5-7, 8, 9-11 and 12 with no gap or overlap, so each
    // row is built once; finish runs after the last of them.
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    _CreateControls4();
    _CreateControls5();
    WindowBuilder::finish(*m_host);
}

// The tab panel itself is made by Layout; these make the pages' controls and the timer.
void wMain::_CreateControls0()
{
    WindowBuilder::buildRuns(*m_host, 0, 1);
}
void wMain::_CreateControls1()
{
    WindowBuilder::buildRuns(*m_host, 2, 4);
}
void wMain::_CreateControls2()
{
    WindowBuilder::buildRuns(*m_host, 5, 7);
}
void wMain::_CreateControls3()
{
    WindowBuilder::buildRuns(*m_host, 8, 8);
}
void wMain::_CreateControls4()
{
    WindowBuilder::buildRuns(*m_host, 9, 11);
}
void wMain::_CreateControls5()
{
    WindowBuilder::buildRuns(*m_host, 12, 12);
}

ControlArray *wMain::controlArray(const QString &name) const
{
    return m_host->controlArray(name);
}

QTabBar *wMain::tabBar() const
{
    return m_host->tabBar();
}

QStackedWidget *wMain::pages() const
{
    return m_host->pages();
}

WindowTimer *wMain::timer1() const
{
    return m_host->timer();
}

void wMain::setContentHeight(int height)
{
    WindowBuilder::setContentHeight(*m_host, height);
}

int wMain::tabPanelHeight() const
{
    return WindowBuilder::tabPanelHeight(*m_host);
}

void wMain::setTabPanelHeight(int height)
{
    WindowBuilder::setTabPanelHeight(*m_host, height);
}

void wMain::closeEvent(QCloseEvent *event)
{
    // A true answer cancels the close and the window stays open; Event_Close runs only after the
    // close is accepted.
    if (Event_CancelClose(false)) {
        event->ignore();
        return;
    }
    event->accept();
    Event_Close();
}
