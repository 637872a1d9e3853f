#include "prefswindow/Preferences.h"

#include "mainwindow/wMain.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "prefs/PrefsFileReader.h"
#include "prefs/PrefsFileWriter.h"
#include "prefs/TankFile.h"
#include "prefswindow/PrefsControls.h"
#include "window/Window.h"
#include "window/WindowGeometry.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QTabBar>
#include <QTreeWidget>

using namespace PrefsEditing;

QPointer<Preferences> Preferences::s_current;

namespace
{

const WindowFrame &frame()
{
    static const WindowFrame f = [] {
        WindowFrame w;
        w.content = QSize(702, 496);
        w.tabName = "TabPanel1";
        w.tabPanel = QRect(20, 14, 662, 430);
        w.pages = {{"General", &PrefsControls::general},
                   {"Settings", &PrefsControls::settings},
                   {"Pressurized", &PrefsControls::pressurized},
                   {"Non-Pressurized", &PrefsControls::nonPressurized},
                   {"Pipes", &PrefsControls::pipes},
                   {"Tanks", &PrefsControls::tanks}};
        // The buttons under the tab panel belong to the window, not to a page: they stay on
        // every tab.
        w.fixed = &PrefsControls::buttons;
        return w;
    }();
    return f;
}

} // namespace

Preferences *Preferences::instance()
{
    if (!s_current) {
        auto *window = new Preferences(wMain::exists() ? &wMain::instance() : nullptr);
        s_current = window;
        window->Event_Open();
    }
    return s_current;
}

Preferences *Preferences::current()
{
    return s_current;
}

Preferences::Preferences(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    buildWindow();
}

Preferences::~Preferences()
{
    // The wiring goes first, so that no handler runs while the controls are destroyed.
    m_host.reset();
}

void Preferences::buildWindow()
{
    setObjectName(QStringLiteral("Preferences"));
    setWindowTitle(QStringLiteral("Preferences"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(frame().content);

    m_host =
        std::make_unique<WindowHost>(this, frame(), bindEvents(*this, PrefsControls::events()));
    QWidget *content = WindowBuilder::build(*m_host);
    content->move(0, 0);
    QWidget::setTabOrder(control("pbOK"), control("pbCancel"));

    // The columns of a list share its width equally; nothing scrolls sideways.
    for (const char *name : {"lbPipeType", "lbPipeSize", "lbPipeCoeff", "lbTanks"}) {
        auto *list = control<QTreeWidget>(name);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        const int columns = list->columnCount();
        const int width = list->width() - 2;
        for (int col = 0; col < columns; ++col)
            list->setColumnWidth(col, width / columns);
        list->header()->setStretchLastSection(true);
    }

    if (QTabBar *tabs = m_host->tabBar())
        connect(tabs, &QTabBar::currentChanged, this, [this] { TabPanel1_Change(); });

    // Return or Enter typed into a field or a list stays there: it never reaches a button.
    for (QWidget *w : content->findChildren<QWidget *>())
        if (!qobject_cast<QAbstractButton *>(w))
            w->installEventFilter(this);

    installListEditors();
    guardNumberFields();

    // Centred on the screen of the main window.
    QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect r(QPoint(0, 0), frame().content);
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}

bool Preferences::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Opening ----

void Preferences::Event_Open()
{
    try {
        SetHelpTags();
        startWorkingSet(*this);
        Prefs_ReadFile();
        SetMetricButtons();
        Tanks_ReadFile();
        PopulateTanks();
        m_host->events()->raiseOpenEvents();
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "Prefs-Open");
    }
}

void Preferences::Prefs_ReadFile()
{
    // The reader takes the factory values itself when the file is missing or damaged; the
    // coefficient list has no rows yet, so there is no first row to select.
    const PrefsFile::ReadResult result = PrefsFile::readForPreferencesWindow(PrefsTemp, this);
    Prefs_Load();
    if (result == PrefsFile::ReadResult::NotWellFormed)
        Prefs_WriteFile();
}

void Preferences::Prefs_WriteFile()
{
    PrefsFile::writeFromPreferencesWindow(Globals::PrefValues, PrefsTemp.at(0),
                                          TempPipeData.PipeCoeff_Names,
                                          TempPipeData.PipeCoeff_Values, MaxDefaultCoeffs, this);
}

void Preferences::Tanks_ReadFile()
{
    TankFile::Tanks_ReadFile(TempTanks, this);
}

void Preferences::Tanks_WriteFile()
{
    TankFile::Tanks_WriteFile(TempTanks, this);
}

// ---- Restore Defaults ----

void Preferences::pbDefaults_Action()
{
    SetDefaults(m_host->tabBar()->currentIndex());
    Prefs_Load();
}

void Preferences::SetDefaults(int32_t tab)
{
    try {
        int32_t answer = AnswerBoth;
        if (restoreAsks(tab)) {
            const Dialogs::MessageRequest q = restoreQuestion(*this, tab);
            answer = Globals::DisplayMessage(q.message, q.explanation, q.actionCaption,
                                             q.cancelCaption, q.alternateCaption, q.icon, this);
        }
        restoreDefaults(*this, tab, answer);
        if (tab == TabAll || tab == TabPipes)
            selectCoeffRow(0);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "Prefs-SetDefaults");
    }
}

// ---- OK, Cancel, closing ----

void Preferences::pbOK_Action()
{
    if (!entriesAccepted())
        return;
    int32_t step = 0;
    OkResult result = OkResult::Saved;
    try {
        result = commitAndWrite(*this, Globals::PrefValues, this, &step);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(step, "Prefs-Prefs_TempToPerm");
        return;
    }
    // A file that could not be written has shown its message; the window stays open so that
    // nothing typed is lost.
    if (result == OkResult::Saved)
        close();
}

void Preferences::pbCancel_Action()
{
    close();
}

void Preferences::closeEvent(QCloseEvent *event)
{
    if (!m_closing) {
        m_closing = true;
        Event_Close();
    }
    // A window on its way out is not the open one: the next choice of Preferences makes a new
    // window and reads the files again.
    if (s_current == this)
        s_current = nullptr;
    QWidget::closeEvent(event);
}

void Preferences::Event_Close()
{
    // The main window takes the tank list as the file now holds it, keeping the project's tank
    // while the list still has it.
    if (wMain::exists())
        wMain::instance().QV_ReloadTanks();
}
