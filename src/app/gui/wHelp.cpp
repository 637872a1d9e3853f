/*
 * Shows help pages in one shared window. HelpView reads images and style sheets only from local
 * files inside the help folder, and sends every change of page through HelpNavigation::decide, so
 * only a Load decision ever replaces the shown page. wHelp is held by a guarded pointer, made and
 * shown on demand, and deleted when closed. Its constructor runs Layout, which installs the shared
 * MB_Help bar, then CreateControls, AddMenuHandlers and Event_Open, in that order. A clicked link
 * goes first through HTMLViewer1_CancelLoad, which may hand the address to the desktop, and only
 * then to setSource.
 */
#include "app/gui/wHelp.h"

#include "app/HelpIndex.h"
#include "app/HelpNavigation.h"
#include "app/gui/HelpMenu.h"
#include "app/gui/MenuBars.h"
#include "model/ErrorReportingProperties.h"
#include "model/Presenter.h"

#include <QDesktopServices>
#include <QFile>
#include <QPointer>
#include <QVBoxLayout>

namespace
{
// Nulls itself when the window is deleted on close, so instance() then builds a new one.
QPointer<wHelp> g_help;
} // namespace

// ---- HelpView ----

HelpView::HelpView(QWidget *parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("HTMLViewer1"));
    // Links are judged by the window; the view never follows one on its own.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant HelpView::loadResource(int type, const QUrl &name)
{
    // A relative name, such as a style sheet of the page, is resolved against the page now shown.
    QUrl url = name;
    if (url.isRelative())
        url = source().resolved(name);
    // Anything that is not a local file, or a file URL naming a host, loads nothing.
    if (!url.isLocalFile() || !url.host().isEmpty())
        return {};
    const QString path = url.toLocalFile();
    if (!HelpNavigation::isInsideFolder(path, HelpIndex::helpFolder()))
        return {};
    // The request is rebuilt from the checked local path, so only that path reaches the base
    // class.
    return QTextBrowser::loadResource(type, QUrl::fromLocalFile(path));
}

void HelpView::doSetSource(const QUrl &name, QTextDocument::ResourceType type)
{
    // Every way into the view (history, reload, links) passes the same rule.
    const HelpNavigation::Decision d =
        HelpNavigation::decide(name, source(), HelpIndex::helpFolder());
    // Any other decision leaves the current page in place; nothing is opened externally from here.
    if (d.action != HelpNavigation::Action::Load)
        return;
    QTextBrowser::doSetSource(d.url, type);
}

// ---- wHelp ----

wHelp *wHelp::instance()
{
    if (!g_help) {
        g_help = new wHelp;
        // Shown only when created; a later call hands back the existing window as it is.
        g_help->show();
    }
    return g_help;
}

bool wHelp::exists()
{
    return !g_help.isNull();
}

wHelp::wHelp()
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("wHelp"));
    Layout();
    CreateControls();
    AddMenuHandlers();
    Event_Open();
}

wHelp::~wHelp()
{
    // The bar outlives the window: the next help window takes the same one.
    if (QWidget *bar = menuWidget(); bar && bar == MB_Help::instance()) {
        bar->hide();
        bar->setParent(nullptr);
    }
}

void wHelp::Layout()
{
    setWindowTitle(QStringLiteral("Untitled"));
    resize(763, 583);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setMenuBar(MB_Help::instance());
}

void wHelp::CreateControls()
{
    _CreateControls0();
}

void wHelp::_CreateControls0()
{
    auto *content = new QWidget(this);
    auto *layout = new QVBoxLayout(content);
    // The view keeps 20 pixels to the left, right and bottom and 14 at the top.
    layout->setContentsMargins(20, 14, 20, 20);
    m_view = new HelpView(content);
    layout->addWidget(m_view);
    setCentralWidget(content);
    // For a web link, HTMLViewer1_CancelLoad opens it on the desktop and returns true, so the view
    // keeps its page. For a help page, setSource then passes through doSetSource and its decision
    // a second time.
    connect(m_view, &QTextBrowser::anchorClicked, this, [this](const QUrl &link) {
        QUrl target = link;
        if (link.isRelative() && m_view->source().isValid())
            target = m_view->source().resolved(link);
        if (!HTMLViewer1_CancelLoad(target.toString()))
            m_view->setSource(target);
    });
    m_view->setFocus();
}

void wHelp::AddMenuHandlers()
{
    // Items missing from the bar come back null and are left unbound.
    if (QAction *close = FileClose())
        connect(close, &QAction::triggered, this, [this] { _FileClose_Action(); });
    // The help window has no Preferences command of its own.
    if (QAction *prefs = Prefs())
        prefs->setEnabled(false);
}

void wHelp::Event_Open()
{
    MB_Help *bar = MB_Help::instance();
    bar->setObjectName(QStringLiteral("MB_Help"));
    Globals::Setup_HelpMenu(bar);
}

bool wHelp::_FileClose_Action()
{
    close();
    return true;
}

void wHelp::GotoURL(const QString &fileName)
{
    // Any exception from the lookup or load is reported under the tag "Help-GotoURL", and the view
    // keeps its page.
    try {
        const HelpNavigation::Page page =
            HelpNavigation::findPage(HelpIndex::helpFolder(), fileName);
        // A page too large or too deeply nested to lay out is refused like one that cannot be
        // formed.
        if (page.result == HelpNavigation::PageLookup::CannotForm ||
            page.result == HelpNavigation::PageLookup::Unfit) {
            Dialogs::presenter().messageBox(QStringLiteral("F Nil"), this);
            return;
        }
        if (page.result == HelpNavigation::PageLookup::Missing) {
            Dialogs::presenter().messageBox(QStringLiteral("F no exists"), this);
            return;
        }
        QUrl url = QUrl::fromLocalFile(page.path);
        // Kept apart from the path, so the view goes to that anchor once the page is loaded.
        if (!page.fragment.isEmpty())
            url.setFragment(page.fragment);
        m_view->setSource(url);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("Help-GotoURL"));
    }
}

bool wHelp::HTMLViewer1_CancelLoad(const QString &url)
{
    const HelpNavigation::Decision d =
        HelpNavigation::decide(QUrl(url), m_view->source(), HelpIndex::helpFolder());
    switch (d.action) {
    case HelpNavigation::Action::Load:
        return false;
    case HelpNavigation::Action::OpenExternally:
        QDesktopServices::openUrl(d.url);
        return true;
    case HelpNavigation::Action::Refuse:
        return true;
    case HelpNavigation::Action::Unfit:
        Dialogs::presenter().messageBox(QStringLiteral("F Nil"), this);
        return true;
    }
    // Reached only for a value outside the listed actions, which is refused.
    return true;
}

QAction *wHelp::barItem(const char *name) const
{
    // The item is looked up by name in the shared bar on every call; the result is null when the
    // bar has no such item.
    return MB_Help::instance()->item(QString::fromLatin1(name));
}

QAction *wHelp::HelpMenu() const
{
    return barItem("HelpMenu");
}
QAction *wHelp::EditMenu() const
{
    return barItem("EditMenu");
}
QAction *wHelp::Prefs() const
{
    return barItem("Prefs");
}
QAction *wHelp::EditClear() const
{
    return barItem("EditClear");
}
QAction *wHelp::EditPaste() const
{
    return barItem("EditPaste");
}
QAction *wHelp::EditCopy() const
{
    return barItem("EditCopy");
}
QAction *wHelp::EditCut() const
{
    return barItem("EditCut");
}
QAction *wHelp::UntitledMenu0() const
{
    return barItem("UntitledMenu0");
}
QAction *wHelp::FileMenu() const
{
    return barItem("FileMenu");
}
QAction *wHelp::FileClose() const
{
    return barItem("FileClose");
}
