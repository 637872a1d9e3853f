#include "mainwindow/wMain.h"

#include "app/MenuBars.h"

#include "mainwindow/ControlArray.h"
#include "mainwindow/ControlTable.h"
#include "mainwindow/WindowBuilder.h"
#include "mainwindow/WindowEvents.h"
#include "mainwindow/WindowTimer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabBar>

wMain *wMain::s_instance = nullptr;

wMain &wMain::instance()
{
    if (!s_instance) {
        auto *window = new wMain;
        // Every control and menu binding is in place; the window's controls and the window
        // itself now open, the start-up sequence runs, and the window, designed visible, shows.
        window->m_events->raiseOpenEvents();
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
    s_instance = this;
    m_events = new WindowEvents(this, this);
    Layout();
    CreateControls();
    AddMenuHandlers(this);
}

wMain::~wMain()
{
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
    WindowBuilder::buildFrame(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void wMain::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    _CreateControls4();
    _CreateControls5();
    WindowBuilder::applyFocusOrder(this);
}

namespace
{
// The window-wide creation sequence, in six parts.
void buildRuns(wMain *window, int first, int last)
{
    const auto &runs = ControlTable::creationSequence();
    for (int i = first; i <= last && i < runs.size(); ++i)
        WindowBuilder::buildRun(window, runs[i].page, runs[i].from, runs[i].to);
}
} // namespace

// The tab panel itself is made by Layout; these make the pages' controls and the timer.
void wMain::_CreateControls0()
{
    buildRuns(this, 0, 1);
}
void wMain::_CreateControls1()
{
    buildRuns(this, 2, 4);
}
void wMain::_CreateControls2()
{
    buildRuns(this, 5, 7);
}
void wMain::_CreateControls3()
{
    buildRuns(this, 8, 8);
}
void wMain::_CreateControls4()
{
    buildRuns(this, 9, 11);
}
void wMain::_CreateControls5()
{
    buildRuns(this, 12, 12);
}

void wMain::registerControl(QWidget *control)
{
    if (control)
        m_controls.insert(control->objectName(), control);
}

QWidget *wMain::control(const QString &name) const
{
    if (QWidget *w = m_controls.value(name).data())
        return w;
    if (ControlArray *array = m_arrays.value(name))
        return array->element(0);
    return nullptr;
}

QWidget *wMain::control(const QString &name, int index) const
{
    ControlArray *array = m_arrays.value(name);
    return array ? array->element(index) : nullptr;
}

ControlArray *wMain::controlArray(const QString &name) const
{
    return m_arrays.value(name);
}

void wMain::setContentHeight(int height)
{
    centralWidget()->setFixedHeight(height);
    m_pages->setFixedHeight(height);
    for (int i = 0; i < m_pages->count(); ++i)
        m_pages->widget(i)->resize(m_pages->width(), height);
}

int wMain::tabPanelHeight() const
{
    return m_tabMain->property("qvPanelHeight").toInt();
}

void wMain::setTabPanelHeight(int height)
{
    WindowBuilder::setTabPanelHeight(this, height);
}

void wMain::closeEvent(QCloseEvent *event)
{
    if (Event_CancelClose(false)) {
        event->ignore();
        return;
    }
    event->accept();
    Event_Close();
}
